// From random reachable states of every demonstration window, reached by the soak's own events,
// a program with "Проверь себя" on in every window it shows, answering every question at random,
// stays in step with a program that never turns it on: after every event and every answer each
// window shows exactly what the other program's window shows, apart from the check panel. While
// a question is open, its markers already stand where the other program's step put them.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "program/program.h"
#include "tests/soak/soak_run.h"
#include "tests/soak/soak_session.h"

namespace {

// The mode's own controls: the only ones allowed to differ.
bool IsCheckControl(std::string_view name) {
  static const std::set<std::string_view> kCheck = {"PanelCheck", "LQuestion", "LScore",
                                                    "BYes",       "BNo",       "NCheck"};
  return kCheck.contains(name);
}

std::string Shown(const ControlRecord& c) {
  return c.name + " caption=" + c.caption + " enabled=" + std::to_string(c.enabled) +
         " visible=" + std::to_string(c.visible) + " left=" + std::to_string(c.left) +
         " top=" + std::to_string(c.top) + " picture=" + c.picture.value_or("none") +
         " color=" + std::to_string(c.color.r) + "," + std::to_string(c.color.g) + "," +
         std::to_string(c.color.b) + " running=" + std::to_string(c.running);
}

// Everything the headless host shows of the window apart from the check panel.
std::vector<std::string> StateApartFromCheck(const HeadlessHost& host, WindowId window) {
  std::vector<std::string> state;
  if (!host.IsRealized(window)) return state;
  state.push_back(Shown(*host.Find(window, WindowName(window))) +
                  " shown=" + std::to_string(host.IsShown(window)));
  for (const LayoutRow& row : host.WindowOf(window)->Layout().controls)
    if (!IsCheckControl(row.name)) state.push_back(Shown(*host.Find(window, row.name)));
  std::string values = "A";
  for (int v : host.WindowOf(window)->Values()) values += " " + std::to_string(v);
  state.push_back(values);
  return state;
}

class CheckModeProperty : public ::testing::TestWithParam<WindowId> {};

TEST_P(CheckModeProperty,
       theQuestionShowsTheStepsMarkersAndAnsweringLeavesTheWindowAsTheNormalModesClick) {
  const WindowId focus = GetParam();
  int answered = 0;
  for (std::uint32_t seed : {21u, 22u, 23u}) {
    const SoakReport run =
        RunSoak({.window = focus, .seed = seed, .events = 1500, .learnerEvery = 0});
    ASSERT_FALSE(run.failure) << *run.failure;
    SoakSession normal;
    SoakSession checked;
    std::set<WindowId> modeOn;
    std::mt19937 random(seed);
    for (const std::string& line : run.trace) {
      const SoakLine event = ParseSoakLine(line);
      normal.Run(event);
      checked.Run(event);
      HeadlessHost& host = checked.Host();
      if (event.command.action == Action::Start) modeOn.clear();
      for (WindowId w : kDemoWindows) {
        if (host.IsRealized(w) && host.TakesInput(w) && !modeOn.contains(w)) {
          host.Menu(w, "NCheck");
          modeOn.insert(w);
        }
        if (!host.IsRealized(w) || !host.TakesInput(w, "BYes")) continue;
        // The question stands in for the step: every step button waits for the answer.
        for (const StepButton& button : ParamsOf(w).stepButtons)
          ASSERT_FALSE(host.Find(w, button.name)->enabled) << button.name;
        // The other program made the step the question stands in for.
        for (const std::string_view marker : {"LabelKrug", "LabelKrugK", "LLeft", "LRight"}) {
          const ControlRecord* asked = host.Find(w, marker);
          if (asked == nullptr) continue;
          ASSERT_EQ(Shown(*asked), Shown(*normal.Host().Find(w, marker)))
              << WindowName(w) << ", seed " << seed << ", the question after " << line;
        }
        host.Click(w, random() % 2 == 0 ? "BYes" : "BNo");
        ++answered;
      }
      for (WindowId w : kDemoWindows) {
        ASSERT_EQ(StateApartFromCheck(host, w), StateApartFromCheck(normal.Host(), w))
            << WindowName(w) << ", seed " << seed << ", after " << line;
      }
      ASSERT_EQ(host.Messages(), normal.Host().Messages());
    }
  }
  // The runs must ask many questions, or the property says little.
  EXPECT_GT(answered, 50) << "answered " << answered;
}

INSTANTIATE_TEST_SUITE_P(EveryDemonstrationWindow, CheckModeProperty,
                         ::testing::ValuesIn(kDemoWindows),
                         [](const ::testing::TestParamInfo<WindowId>& info) {
                           return std::string(WindowName(info.param));
                         });

}  // namespace
