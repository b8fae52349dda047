// The soak's learner finds its way back to its window from wherever a run left the program, as
// a run of TForm1 (seed 133164) left it with another method window opened from the main menu.

#include "tests/soak/soak_learner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "board/window_registry.h"
#include "tests/soak/soak_session.h"
#include "tests/soak/soak_watch.h"

namespace {

struct Whereabouts {
  const char* name;
  std::vector<std::string> lines;  // from TForm1 with an array drawn
  std::vector<WindowId> shown;     // the windows shown when the learner sets out
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name; without it
// the parameter would appear as raw bytes.
void PrintTo(const Whereabouts& whereabouts, std::ostream* out) {
  *out << whereabouts.name;
}

// Each case gets a session of its own, started afresh and brought to TForm1 with an array drawn,
// which is where the lines of Whereabouts set out from.
class LearnerComesBack : public ::testing::TestWithParam<Whereabouts> {
 protected:
  void SetUp() override {
    Run("start");
    for (WindowId window : kDemoWindows) {
      // The row is a fixed permutation of 1 to 15, so the sorted result can be compared value by
      // value at the end of the test.
      Run("values " + std::string(WindowName(window)) + " 9 4 12 7 1 15 3 11 8 2 14 6 10 5 13");
    }
    Run("click TMainForm BVibor");
    Run("menu TForm1 N2");
  }

  // A failed ASSERT leaves only this function, so the test body wraps its calls in
  // ASSERT_NO_FATAL_FAILURE to stop there too.
  void Run(const std::string& line) {
    const std::optional<SoakFault> fault = RunWatched(session, watch, line);
    ASSERT_FALSE(fault) << fault->what;
  }

  SoakSession session;
  SoakWatch watch;
};

TEST_P(LearnerComesBack, toItsWindowAndSortsItToTheBanner) {
  for (const std::string& line : GetParam().lines) ASSERT_NO_FATAL_FAILURE(Run(line));
  const HeadlessHost& host = session.Host();
  // Proves that the case really starts where its name says: the listed windows are shown and no
  // others, for example TForm2 together with TFromN when the dialog is open.
  for (WindowId window : kCreationOrder) {
    const bool expected = std::ranges::find(GetParam().shown, window) != GetParam().shown.end();
    ASSERT_EQ(host.IsShown(window), expected) << WindowName(window);
  }

  // A fixed seed makes the learner choose the same buttons in every run of the test.
  std::mt19937 random(7);
  const std::optional<SoakFault> fault =
      DriveToBanner(session, watch, WindowId::TForm1, random, 4000);
  ASSERT_FALSE(fault) << fault->what;
  // The windows passed on the way must be gone as well, not merely covered by TForm1.
  for (WindowId window : kCreationOrder)
    EXPECT_EQ(host.IsShown(window), window == WindowId::TForm1) << WindowName(window);
  EXPECT_TRUE(host.Find(WindowId::TForm1, "LRezultVibor")->visible);
  EXPECT_EQ(host.WindowOf(WindowId::TForm1)->Values(),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
}

// The name of each case becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    FromEveryKindOfWindow, LearnerComesBack,
    ::testing::Values(
        Whereabouts{"itsOwnWindowMidStep", {"click TForm1 BBegin"}, {WindowId::TForm1}},
        Whereabouts{"theMainMenu", {"menu TForm1 N3"}, {WindowId::TMainForm}},
        Whereabouts{"anotherMethodWindowOpenedFromTheMainMenu",
                    {"menu TForm1 N3", "click TMainForm BitBtn4"},
                    {WindowId::TForm5}},
        Whereabouts{"theComparisonWindow",
                    {"menu TForm1 N3", "click TMainForm BitBtn1"},
                    {WindowId::TForm4}},
        Whereabouts{"theCountDialogOverAnotherMethodWindow",
                    {"menu TForm1 N3", "click TMainForm BitBtn3", "menu TForm2 N8"},
                    {WindowId::TForm2, WindowId::TFromN}},
        Whereabouts{"theCountDialogOverItsOwnWindow",
                    {"menu TForm1 N8"},
                    {WindowId::TForm1, WindowId::TFromN}}),
    [](const ::testing::TestParamInfo<Whereabouts>& info) { return std::string(info.param.name); });

}  // namespace
