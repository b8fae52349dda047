#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/window_id.h"

struct SoakOptions {
  WindowId window =
      WindowId::TForm1;  // the window the run is about (TMainForm, TFromN: navigation)
  std::uint32_t seed = 1;
  int events = 6000;
  // Every so many events a learner is sent to the banner, in a copy of the run as it stands;
  // 0: never.
  int learnerEvery = 1500;
  int learnerClickLimit = 4000;
};

struct SoakReport {
  std::optional<std::string> failure;
  // The run's scenario lines, up to and including the failing one (when the learner failed,
  // then a comment and the lines of the learner's side trip).
  std::vector<std::string> trace;
  // Where the failure was found by a check of the soak's own: the windows as `expect` lines,
  // which a replay of the trace reaches exactly. Empty when the failing line itself is one the
  // scenario runner stops at.
  std::vector<std::string> stateFound;
  // Step button and dialog clicks that were delivered, by "window control".
  std::map<std::string, int> delivered;
  // How often each visible state of the run's window was reached: enabled step buttons,
  // running timers, the first button's caption and the banner.
  std::map<std::string, int> states;
  int banners = 0;
  int learnerRuns = 0;
  int messages = 0;
};

// The windows a run can be about, in creation order: the main menu window, every window it
// opens, and the element count dialog, into which the runs type counts.
std::vector<WindowId> SoakWindows();

// One seeded run: the same options give the same lines and the same outcome.
SoakReport RunSoak(const SoakOptions& options);

// A failed run as a scenario file: the failure as a comment, the lines, then the state found.
std::string ReplayScenario(const SoakReport& report);
