// soak --window W --seed S [--seed S ...] [--events N] [--verbose]: randomized runs of the
// program on the headless host. A failing run prints its seed, the broken invariant and its
// events as scenario lines; the same command with that seed replays it.

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "testing/soak_run.h"

namespace {

int Usage() {
  std::cerr << "usage: soak --window W --seed S [--seed S ...] [--events N] [--verbose]\n";
  return 2;
}

void PrintCoverage(const SoakReport& report) {
  std::cout << "  banners " << report.banners << ", learners " << report.learnerRuns
            << ", message boxes " << report.messages << "\n";
  for (const auto& [control, count] : report.delivered)
    std::cout << "  delivered " << control << ": " << count << "\n";
  for (const auto& [state, count] : report.states)
    std::cout << "  state " << state << ": " << count << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  std::vector<std::uint32_t> seeds;
  std::string windowName;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--window" && hasValue) {
      windowName = argv[++i];
    } else if (arg == "--seed" && hasValue) {
      seeds.push_back(static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10)));
    } else if (arg == "--events" && hasValue) {
      options.events = std::atoi(argv[++i]);
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      return Usage();
    }
  }
  const std::optional<WindowId> window = WindowByName(windowName);
  if (!window || seeds.empty()) return Usage();
  options.window = *window;

  int failed = 0;
  for (std::uint32_t seed : seeds) {
    options.seed = seed;
    const SoakReport report = RunSoak(options);
    if (!report.failure) {
      std::cout << "soak --window " << windowName << " --seed " << seed << ": "
                << report.trace.size() << " events held\n";
      if (verbose) PrintCoverage(report);
      continue;
    }
    ++failed;
    std::cout << "FAILED: soak --window " << windowName << " --seed " << seed << "\n  "
              << *report.failure << "\n# the events, as a scenario:\n";
    for (const SoakEvent& event : report.trace) std::cout << ScenarioLine(event) << "\n";
  }
  std::cout << seeds.size() - failed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
