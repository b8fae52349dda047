// "Сортирую сам" over random rows of every method window. The right click of each decision comes
// from a plain textbook sort of the row, written here apart from the windows; clicking it every
// time ends the sort with the same row, counters and comment line as clicking the step buttons
// in the normal mode, and a score of T out of T. A wrong click changes nothing of the row or the
// counters, and a decision made again after "Шаг назад" is not graded again.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "board/window_id.h"
#include "program/program.h"
#include "tests/soak/soak_session.h"

namespace {

struct MethodWindow {
  WindowId id;
  std::string_view menuButton;  // the main menu's button that opens it
};

const MethodWindow kMethodWindows[] = {
    {WindowId::TForm1, "BVibor"},  {WindowId::TForm2, "BitBtn3"}, {WindowId::TForm3, "BitBtn2"},
    {WindowId::TForm5, "BitBtn4"}, {WindowId::TForm6, "BitBtn5"}, {WindowId::TForm7, "BitBtn6"},
};

std::string Tile(int k) {
  return "Image" + std::to_string(k);
}

// The decisions of each method on the row, in the order the learner meets them, as the control
// that answers each: the tile at the position of the answer, or the counting window's place.
// Positions are 1-based, as the windows number them.
std::vector<std::string> RightClicks(WindowId window, std::vector<int> row) {
  std::vector<int> a(1, 0);
  a.insert(a.end(), row.begin(), row.end());
  const int n = static_cast<int>(row.size());
  std::vector<std::string> clicks;
  const auto insertion = [&](int i, int h) {
    const int x = a[i];
    int l = i - h;
    while (l >= 1 && a[l] > x) {
      a[l + h] = a[l];
      l -= h;
    }
    a[l + h] = x;
    clicks.push_back(Tile(l + h));
  };
  switch (window) {
    case WindowId::TForm1:
      for (int i = 1; i < n; ++i) {
        int k = i;
        for (int j = i + 1; j <= n; ++j)
          if (a[j] < a[k]) k = j;
        clicks.push_back(Tile(k));
        std::swap(a[i], a[k]);
      }
      break;
    case WindowId::TForm5:
      for (int i = 1; i < n; ++i) {
        for (int j = n - 1; j >= i; --j) {
          if (a[j + 1] < a[j]) {
            clicks.push_back(Tile(j));
            std::swap(a[j], a[j + 1]);
          }
        }
      }
      break;
    case WindowId::TForm6:
    case WindowId::TForm2:
      for (int i = 2; i <= n; ++i) insertion(i, 1);
      break;
    case WindowId::TForm3:
      for (int s = std::bit_width(static_cast<unsigned>(n)) - 1; s >= 1; --s) {
        const int h = (1 << s) - 1;
        for (int p = 1; p <= h; ++p)
          for (int i = p + h; i <= n; i += h) insertion(i, h);
      }
      break;
    case WindowId::TForm7: {
      for (int j = n; j >= 2; --j)
        for (int i = 1; i < j; ++i) clicks.push_back(Tile(a[i] > a[j] ? i : j));
      for (int p = 1; p <= n; ++p) {
        int before = 0;
        for (int k = 1; k <= n; ++k)
          if (a[k] < a[p] || (a[k] == a[p] && k < p)) ++before;
        clicks.push_back("Label" + std::to_string(5 + before + 1));
      }
      break;
    }
    default:
      break;
  }
  return clicks;
}

// A random row for the window: few distinct values now and then, so that equal values meet.
std::vector<int> RandomRow(WindowId window, std::mt19937& random) {
  const int n = window == WindowId::TForm3 ? 19 : 2 + static_cast<int>(random() % 14);
  const int top = random() % 3 == 0 ? 4 : 50;
  std::vector<int> row;
  for (int k = 0; k < n; ++k) row.push_back(1 + static_cast<int>(random() % top));
  return row;
}

std::string Joined(const std::vector<int>& row) {
  std::string text;
  for (int v : row) text += " " + std::to_string(v);
  return text;
}

// The program with the method's window showing the row.
void OpenWithRow(SoakSession& session, const MethodWindow& method, const std::vector<int>& row) {
  const std::string w(WindowName(method.id));
  session.Run("start");
  session.Run("click TMainForm " + std::string(method.menuButton));
  if (method.id != WindowId::TForm3) {
    session.Run("menu " + w + " N8");
    session.Run("type TFromN Edit1 \"" + std::to_string(row.size()) + "\"");
    session.Run("click TFromN Button1");
  }
  session.Run("values " + w + Joined(row));
  session.Run("menu " + w + " N2");
}

// The counting window has no exchange counter: its caption reads as empty.
std::string Caption(HeadlessHost& host, WindowId window, std::string_view name) {
  const ControlRecord* control = host.Find(window, name);
  return control != nullptr ? control->caption : std::string();
}

// What the end of a sort shows, in either mode.
std::vector<std::string> EndOfSort(HeadlessHost& host, WindowId window) {
  std::vector<int> values = host.WindowOf(window)->Values();
  return {Joined(values), Caption(host, window, "LSrav"), Caption(host, window, "LPeres"),
          Caption(host, window, "LComment"),
          std::to_string(host.Find(window, "LRezultVibor")->visible)};
}

// The sort made by clicking the step buttons, each animation played out.
std::vector<std::string> WatchedSort(const MethodWindow& method, const std::vector<int>& row) {
  SoakSession session;
  OpenWithRow(session, method, row);
  HeadlessHost& host = session.Host();
  for (int steps = 0; steps < 100000; ++steps) {
    std::optional<std::string> next;
    for (const StepButton& button : ParamsOf(method.id).stepButtons)
      if (host.TakesInput(method.id, button.name)) next = std::string(button.name);
    if (!next) break;
    host.Click(method.id, *next);
    host.Settle();
  }
  return EndOfSort(host, method.id);
}

// Another control of the same kind as the right one, which answers nothing.
std::string WrongClick(const std::string& right, int n, std::mt19937& random) {
  const bool place = right.starts_with("Label");
  const int count = place ? 15 : n;
  const int first = place ? 6 : 1;
  const std::string stem = place ? "Label" : "Image";
  for (;;) {
    const std::string wrong = stem + std::to_string(first + static_cast<int>(random() % count));
    if (wrong != right) return wrong;
  }
}

class SelfModeProperty : public ::testing::TestWithParam<MethodWindow> {};

TEST_P(SelfModeProperty, rightClicksSortAsTheStepButtonsDoAndScoreEveryDecision) {
  const MethodWindow method = GetParam();
  const WindowId w = method.id;
  std::mt19937 random(20270104u + static_cast<unsigned>(w));
  // Shell's method always sorts 19 elements, with long animations: fewer rows say as much.
  const int trials = w == WindowId::TForm3 ? 10 : 25;
  for (int trial = 0; trial < trials; ++trial) {
    const std::vector<int> row = RandomRow(w, random);
    const std::vector<std::string> clicks = RightClicks(w, row);
    SoakSession session;
    OpenWithRow(session, method, row);
    HeadlessHost& host = session.Host();
    host.Menu(w, "NSelf");
    for (std::size_t d = 0; d < clicks.size(); ++d) {
      host.Settle();
      ASSERT_FALSE(host.Find(w, "LTask")->caption.starts_with("Сортировка выполнена"))
          << "row" << Joined(row) << ": the sort ended before decision " << d + 1;
      host.Click(w, clicks[d]);
      ASSERT_EQ(Caption(host, w, "LVerdict"), "Верно.")
          << "row" << Joined(row) << ", decision " << d + 1 << " answered with " << clicks[d]
          << ", asked: " << Caption(host, w, "LTask");
    }
    host.Settle();
    const std::string t = std::to_string(clicks.size());
    EXPECT_EQ(Caption(host, w, "LTask"), "Сортировка выполнена. Верных ходов: " + t + " из " + t)
        << "row" << Joined(row);
    EXPECT_EQ(EndOfSort(host, w), WatchedSort(method, row)) << "row" << Joined(row);
  }
}

TEST_P(SelfModeProperty, wrongClicksChangeNothingAndAStepBackIsNotGradedAgain) {
  const MethodWindow method = GetParam();
  const WindowId w = method.id;
  std::mt19937 random(4242u + static_cast<unsigned>(w));
  int wrongClicks = 0;
  int stepsBack = 0;
  for (int trial = 0; trial < 15; ++trial) {
    const std::vector<int> row = RandomRow(w, random);
    const std::vector<std::string> clicks = RightClicks(w, row);
    SoakSession session;
    OpenWithRow(session, method, row);
    HeadlessHost& host = session.Host();
    host.Menu(w, "NSelf");
    int missed = 0;
    for (std::size_t d = 0; d < clicks.size(); ++d) {
      host.Settle();
      if (random() % 3 == 0) {
        const std::vector<std::string> before = EndOfSort(host, w);
        const std::string score = Caption(host, w, "LSelfScore");
        host.Click(w, WrongClick(clicks[d], static_cast<int>(row.size()), random));
        ASSERT_TRUE(Caption(host, w, "LVerdict").starts_with("Не так. "))
            << "row" << Joined(row) << ", decision " << d + 1;
        ASSERT_EQ(EndOfSort(host, w), before) << "row" << Joined(row) << ", decision " << d + 1;
        ASSERT_EQ(Caption(host, w, "LSelfScore"), score);
        ++missed;
        ++wrongClicks;
      }
      host.Click(w, clicks[d]);
      ASSERT_EQ(Caption(host, w, "LVerdict"), "Верно.") << "row" << Joined(row);
      if (d + 1 < clicks.size() && random() % 4 == 0) {
        // The decision just made, taken back and made again: the score keeps it once.
        host.Settle();
        const std::string score = Caption(host, w, "LSelfScore");
        host.Menu(w, "NStepBack");
        ASSERT_EQ(Caption(host, w, "LSelfScore"), score);
        host.Click(w, clicks[d]);
        ASSERT_EQ(Caption(host, w, "LVerdict"), "Верно.") << "row" << Joined(row);
        host.Settle();
        ASSERT_EQ(Caption(host, w, "LSelfScore"), score);
        ++stepsBack;
      }
    }
    host.Settle();
    const int t = static_cast<int>(clicks.size());
    EXPECT_EQ(Caption(host, w, "LTask"),
              "Сортировка выполнена. Верных ходов: " + std::to_string(t - missed) + " из " +
                  std::to_string(t))
        << "row" << Joined(row);
  }
  // The runs must click wrong and step back often, or the property says little.
  EXPECT_GT(wrongClicks, 10);
  EXPECT_GT(stepsBack, 5);
}

INSTANTIATE_TEST_SUITE_P(EveryMethodWindow, SelfModeProperty, ::testing::ValuesIn(kMethodWindows),
                         [](const ::testing::TestParamInfo<MethodWindow>& info) {
                           return std::string(WindowName(info.param.id));
                         });

}  // namespace
