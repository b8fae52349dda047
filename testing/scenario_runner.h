#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "testing/headless_host.h"
#include "testing/scenario_host.h"

// The program a scenario drives; its windows live on the host it was made for.
class ScenarioProgram {
 public:
  virtual ~ScenarioProgram() = default;
  // Start-up: realizes the windows on the host, runs their creation handlers, shows the first.
  virtual void Start() = 0;
};

// Where a scenario runs: a fresh host for every file (and every restart), and the program on it.
struct ScenarioTarget {
  std::function<std::unique_ptr<ScenarioHost>()> makeHost;
  std::function<std::unique_ptr<ScenarioProgram>(ScenarioHost&)> makeProgram;
  // A language sweep: every file runs in this language with its expectations left out (they are
  // written for the program's own language; a message box is taken as its expectation would),
  // and the run fails when any text shown, or said to a screen reader, still has a Cyrillic
  // letter.
  std::optional<Language> sweep;
};

// A program on the headless host.
using ProgramFactory = std::function<std::unique_ptr<ScenarioProgram>(HeadlessHost&)>;
ScenarioTarget OnHeadlessHost(ProgramFactory makeProgram);

// Runs one scenario on a fresh host and program. At the first line that does not hold it writes
// "NAME:LINE: expected ..., found ..." to `report`, stops and returns false.
bool RunScenario(std::istream& lines, std::string_view name, const ScenarioTarget& target,
                 std::ostream& report);
bool RunScenario(std::istream& lines, std::string_view name, const ProgramFactory& makeProgram,
                 std::ostream& report);

// Runs every file, then writes "N passed, N failed" as the last line. Returns the exit status:
// 0 when all passed, 1 when some failed, 2 when no file was given or a file could not be read.
int RunScenarioFiles(std::span<const std::string> paths, const ScenarioTarget& target,
                     std::ostream& report);
int RunScenarioFiles(std::span<const std::string> paths, const ProgramFactory& makeProgram,
                     std::ostream& report);

// The closing line of a run.
std::string ScenarioSummary(int passed, int failed);
