#include "testing/scenario_runner.h"

#include <fstream>
#include <istream>
#include <ostream>

#include "testing/scenario_line.h"
#include "testing/scenario_session.h"

namespace {

void StripByteOrderMark(std::string& line) {
  if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
}

}  // namespace

ScenarioTarget OnHeadlessHost(ProgramFactory makeProgram) {
  return ScenarioTarget{.makeHost = [] { return std::make_unique<HeadlessHost>(); },
                        .makeProgram =
                            [makeProgram = std::move(makeProgram)](ScenarioHost& host) {
                              return makeProgram(static_cast<HeadlessHost&>(host));
                            }};
}

std::string ScenarioSummary(int passed, int failed) {
  return std::to_string(passed) + " passed, " + std::to_string(failed) + " failed";
}

bool RunScenario(std::istream& lines, std::string_view name, const ProgramFactory& makeProgram,
                 std::ostream& report) {
  return RunScenario(lines, name, OnHeadlessHost(makeProgram), report);
}

int RunScenarioFiles(std::span<const std::string> paths, const ProgramFactory& makeProgram,
                     std::ostream& report) {
  return RunScenarioFiles(paths, OnHeadlessHost(makeProgram), report);
}

bool RunScenario(std::istream& lines, std::string_view name, const ScenarioTarget& target,
                 std::ostream& report) {
  ScenarioSession session(target);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (number == 1) StripByteOrderMark(line);
    try {
      if (std::optional<ScenarioCommand> command = ParseScenarioLine(line)) {
        session.Execute(*command);
      }
    } catch (const ScenarioError& error) {
      report << name << ":" << number << ": " << error.what() << "\n";
      return false;
    } catch (const std::exception& error) {
      // The host refusing a call, or start-up failing, outside any handler.
      report << name << ":" << number << ": expected the line to run, found error: " << error.what()
             << "\n";
      return false;
    }
  }
  return true;
}

int RunScenarioFiles(std::span<const std::string> paths, const ScenarioTarget& target,
                     std::ostream& report) {
  if (paths.empty()) {
    report << "usage: scenario FILE...\n";
    return 2;
  }
  int passed = 0;
  int failed = 0;
  bool unreadable = false;
  for (const std::string& path : paths) {
    std::ifstream file(path);
    if (!file) {
      report << path << ": expected a readable scenario file, found none\n";
      unreadable = true;
      ++failed;
      continue;
    }
    RunScenario(file, path, target, report) ? ++passed : ++failed;
  }
  report << ScenarioSummary(passed, failed) << "\n";
  if (unreadable) return 2;
  return failed == 0 ? 0 : 1;
}
