#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/window_id.h"
#include "testing/soak_event.h"

struct SoakOptions {
  WindowId window =
      WindowId::TForm1;  // the window the run is about (TMainForm, TFromN: navigation)
  std::uint32_t seed = 1;
  int events = 6000;
  // A learner is sent to the banner from a replayed copy of the run every so many events.
  int learnerEvery = 1500;
  int learnerClickLimit = 4000;
};

struct SoakReport {
  std::optional<std::string> failure;
  std::vector<SoakEvent> trace;  // up to and including the failing event
  // Step button and dialog clicks that were delivered, by "window control".
  std::map<std::string, int> delivered;
  // How often each visible state of the run's window was reached: enabled step buttons,
  // running timers, the first button's caption and the banner.
  std::map<std::string, int> states;
  int banners = 0;
  int learnerRuns = 0;
  int messages = 0;
};

// One seeded run: the same options give the same events and the same outcome.
SoakReport RunSoak(const SoakOptions& options);
