#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "program/program.h"
#include "tests/soak/soak_run.h"
#include "tests/soak/soak_session.h"

// Walks random reachable states of a demonstration window, reached by the soak's own events from
// each seed: at every state in which a step button takes input, `check(host, step, where)` runs
// with one such step chosen at random; `where` names the seed, the step and the trace event for
// a failure message. Stops at the first fatal failure.
template <class Check>
void ForEachReachableStep(WindowId window, std::initializer_list<std::uint32_t> seeds,
                          Check check) {
  for (std::uint32_t seed : seeds) {
    const SoakReport run =
        RunSoak({.window = window, .seed = seed, .events = 700, .learnerEvery = 0});
    ASSERT_FALSE(run.failure) << *run.failure;
    SoakSession session;
    std::mt19937 random(seed);
    for (const std::string& line : run.trace) {
      session.Run(line);
      HeadlessHost& host = session.Host();
      if (host.Ended() || !host.IsRealized(window) || !host.TakesInput(window)) continue;
      std::vector<std::string> steps;
      for (const StepButton& button : ParamsOf(window).stepButtons)
        if (host.TakesInput(window, button.name)) steps.emplace_back(button.name);
      if (steps.empty()) continue;
      const std::string step = steps[random() % steps.size()];
      check(host, step,
            "seed " + std::to_string(seed) + ", step " + step + ", trace event " + line);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}
