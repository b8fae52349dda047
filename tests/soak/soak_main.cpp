// soak --list-windows: the windows a run can be about, one a line.
// soak --window W --seed S [--seed S ...] [--events N] [--learner-every N] [--learner-clicks N]
//      [--verbose]: randomized runs of the program on the headless host. A failing run prints
// its seed, what went wrong and a scenario file of its lines: `scenario FILE` replays it line
// for line, and the `expect` lines at its end hold where the replay reaches the state in which
// the soak found the failure.

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "tests/soak/soak_run.h"

namespace {

int Usage() {
  std::cerr << "usage: soak --list-windows\n"
               "       soak --window W --seed S [--seed S ...] [--events N] [--learner-every N]"
               " [--learner-clicks N] [--verbose]\n";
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
  if (argc == 2 && std::string(argv[1]) == "--list-windows") {
    for (WindowId window : SoakWindows()) std::cout << WindowName(window) << "\n";
    return 0;
  }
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
    } else if (arg == "--learner-every" && hasValue) {
      options.learnerEvery = std::atoi(argv[++i]);
    } else if (arg == "--learner-clicks" && hasValue) {
      options.learnerClickLimit = std::atoi(argv[++i]);
    } else if (arg == "--verbose") {
      verbose = true;
    } else {
      return Usage();
    }
  }
  const std::optional<WindowId> window = WindowByName(windowName);
  const std::vector<WindowId> soaked = SoakWindows();
  if (!window || std::ranges::find(soaked, *window) == soaked.end() || seeds.empty() ||
      options.events < 0 || options.learnerEvery < 0 || options.learnerClickLimit < 0)
    return Usage();
  options.window = *window;

  int failed = 0;
  for (std::uint32_t seed : seeds) {
    options.seed = seed;
    const SoakReport report = RunSoak(options);
    if (!report.failure) {
      std::cout << "soak --window " << windowName << " --seed " << seed << ": "
                << report.trace.size() << " lines held\n";
      if (verbose) PrintCoverage(report);
      continue;
    }
    ++failed;
    std::cout << "FAILED: soak --window " << windowName << " --seed " << seed << " --events "
              << options.events << " --learner-every " << options.learnerEvery
              << " --learner-clicks " << options.learnerClickLimit << "\n  " << *report.failure
              << "\n# the run as a scenario, replayed by `scenario FILE`:\n"
              << ReplayScenario(report) << "# end of the scenario\n";
  }
  std::cout << seeds.size() - failed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}
