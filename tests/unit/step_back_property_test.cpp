// From random reachable states of every demonstration window, reached by the soak's own events,
// a click on an enabled step button, its animation to the end, and "Шаг назад" bring the window
// back to exactly the state it had before the click: the algorithm panel's line and variables
// included.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/demo_window.h"
#include "program/program.h"
#include "tests/unit/reachable_step_states.h"

namespace {

std::string Shown(const ControlRecord& c) {
  return c.name + " caption=" + c.caption + " enabled=" + std::to_string(c.enabled) +
         " visible=" + std::to_string(c.visible) + " left=" + std::to_string(c.left) +
         " top=" + std::to_string(c.top) + " picture=" + c.picture.value_or("none") +
         " color=" + std::to_string(c.color.r) + "," + std::to_string(c.color.g) + "," +
         std::to_string(c.color.b) + " running=" + std::to_string(c.running) +
         " checked=" + std::to_string(c.checked) + " width=" + std::to_string(c.width);
}

// Everything the headless host shows of the window, control by control.
std::vector<std::string> HostState(const HeadlessHost& host, WindowId window) {
  std::vector<std::string> state;
  state.push_back(Shown(*host.Find(window, WindowName(window))));
  for (const LayoutRow& row : host.WindowOf(window)->Layout().controls)
    state.push_back(Shown(*host.Find(window, row.name)));
  std::string values = "A";
  for (int v : host.WindowOf(window)->Values()) values += " " + std::to_string(v);
  state.push_back(values);
  return state;
}

const DemoWindow& Demo(const HeadlessHost& host, WindowId window) {
  return dynamic_cast<const DemoWindow&>(*host.WindowOf(window));
}

class StepBackProperty : public ::testing::TestWithParam<WindowId> {};

TEST_P(StepBackProperty, aStepThenStepBackRestoresTheWholeWindowFromRandomReachableStates) {
  const WindowId window = GetParam();
  int checked = 0;
  int panelSteps = 0;  // steps that changed the algorithm panel's line or variables
  ForEachReachableStep(
      window, {11u, 12u},
      [&](HeadlessHost& host, const std::string& step, const std::string& where) {
        const std::vector<std::string> before = HostState(host, window);
        const WindowSnapshot snapshot = Demo(host, window).Snapshot();
        const std::size_t kept = Demo(host, window).StepsKept();
        const auto panel = [&] {
          return host.Find(window, "LVars")->caption + " @" +
                 std::to_string(host.Find(window, "LAlgorithmMarker")->top);
        };
        const std::string panelBefore = panel();
        host.Click(window, step);
        ASSERT_FALSE(host.Settle());
        if (panel() != panelBefore) ++panelSteps;
        ASSERT_TRUE(host.Find(window, "NStepBack")->enabled) << where;
        ASSERT_EQ(Demo(host, window).StepsKept(), kept + 1);
        host.Menu(window, "NStepBack");
        ASSERT_EQ(HostState(host, window), before) << where;
        ASSERT_TRUE(Demo(host, window).SameState(Demo(host, window).Snapshot(), snapshot)) << where;
        ASSERT_EQ(Demo(host, window).StepsKept(), kept);
        ++checked;
      });
  // The runs must reach many states with a step to take, or the property says little.
  EXPECT_GT(checked, 100);
  EXPECT_GT(panelSteps, 50);
}

INSTANTIATE_TEST_SUITE_P(EveryDemonstrationWindow, StepBackProperty,
                         ::testing::ValuesIn(kDemoWindows),
                         [](const ::testing::TestParamInfo<WindowId>& info) {
                           return std::string(WindowName(info.param));
                         });

}  // namespace
