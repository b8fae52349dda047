#include "testing/scenario_runner.h"

#include <fstream>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>

#include "testing/scenario_line.h"
#include "testing/scenario_session.h"

namespace {

void StripByteOrderMark(std::string& line) {
  if (line.starts_with("\xEF\xBB\xBF")) line.erase(0, 3);
}

// Reads a scenario's lines and applies them to its session. A host whose action is still under
// way while the modal dialog is shown goes on with the following lines from inside that action
// (Run nested in Run); every level reads from the same place in the file.
class LineRunner {
 public:
  LineRunner(std::istream& lines, std::string_view name, std::ostream& report)
      : lines_(lines), name_(name), report_(report) {}

  // Runs lines until the file ends, a line fails or, before a line, `done` holds.
  void Run(ScenarioSession& session, const std::function<bool()>& done) {
    ++depth_;
    while (!failed_ && !(done && done())) {
      std::optional<ScenarioCommand> command = std::move(pending_);
      pending_.reset();
      if (!command && !(command = NextCommand())) break;
      // A restart inside the dialog would destroy the windows under the action still running:
      // the nested run ends, the action finishes, and the outer run restarts.
      if (depth_ > 1 && command->action == Action::Start && started_) {
        pending_ = std::move(command);
        break;
      }
      try {
        if (command->action == Action::Start) started_ = true;
        session.Execute(*command);
      } catch (const ScenarioError& error) {
        Fail(error.what());
      } catch (const std::exception& error) {
        // The host refusing a call, or start-up failing, outside any handler.
        Fail(std::string("expected the line to run, found error: ") + error.what());
      }
    }
    --depth_;
  }

  bool Failed() const { return failed_; }

 private:
  // The next command of the file; nothing at its end or after a malformed line.
  std::optional<ScenarioCommand> NextCommand() {
    std::string line;
    while (std::getline(lines_, line)) {
      if (++number_ == 1) StripByteOrderMark(line);
      try {
        if (std::optional<ScenarioCommand> command = ParseScenarioLine(line)) return command;
      } catch (const ScenarioError& error) {
        Fail(error.what());
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  void Fail(const std::string& what) {
    if (failed_) return;  // an action unwinding from a failed nested line reports nothing more
    report_ << name_ << ":" << number_ << ": " << what << "\n";
    failed_ = true;
  }

  std::istream& lines_;
  std::string name_;
  std::ostream& report_;
  int number_ = 0;
  int depth_ = 0;
  bool failed_ = false;
  bool started_ = false;
  std::optional<ScenarioCommand> pending_;
};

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
  LineRunner runner(lines, name, report);
  ScenarioSession* running = nullptr;
  ScenarioSession session(target, [&](const std::function<bool()>& done) {
    if (running != nullptr) runner.Run(*running, done);
  });
  running = &session;
  runner.Run(session, {});
  if (!session.SweepFindings().empty()) {
    report << name << ": texts shown in Russian:\n";
    for (const std::string& found : session.SweepFindings()) report << "  " << found << "\n";
    return false;
  }
  return !runner.Failed();
}

int RunScenarioFiles(std::span<const std::string> paths, const ScenarioTarget& target,
                     std::ostream& report) {
  if (paths.empty()) {
    report << "usage: scenario [--qt] FILE...\n";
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
