#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "testing/scenario_host.h"
#include "testing/scenario_line.h"
#include "testing/scenario_runner.h"

// One scenario file's run: a fresh host, the program on it, and the commands applied in order.
// A `start` after the first restarts the program from nothing: a fresh host and program, so
// scripted values and picture failures meant for the new run go after that `start`.
class ScenarioSession {
 public:
  explicit ScenarioSession(const ScenarioTarget& target,
                           ScenarioHost::ContinueLines continueLines = {});

  // Applies one command; raises ScenarioError when it does not hold.
  void Execute(const ScenarioCommand& command);
  // In a language sweep: the texts shown in a Cyrillic script so far, one line each
  // ("TForm5 LComment: ..."), in the order first seen.
  const std::vector<std::string>& SweepFindings() const { return findings_; }

 private:
  void Act(const ScenarioCommand& command);
  void Expect(const ScenarioCommand& command);
  void ExpectOfControl(const ScenarioCommand& command);
  void ExpectOfProgram(const ScenarioCommand& command);
  // The named control of a created window, of the given kind when one is asked for.
  ControlRecord Target(WindowId window, const std::string& name,
                       std::optional<ControlKind> kind = std::nullopt);
  void RequireWindow(WindowId window) const;
  // Timers and menu items take no clicks, keys or pointer.
  void RequireInputTarget(WindowId window, const std::string& name);

  void Restart();
  // A sweep's part of a line: expectations are left out, boxes taken, and every text shown is
  // looked at after the line.
  void Sweep(const ScenarioCommand& command);
  void LookAtShownTexts();
  void Found(std::string where, const std::string& text);

  ScenarioTarget target_;
  ScenarioHost::ContinueLines continueLines_;
  // Declared before the program, whose windows hold references to the host.
  std::unique_ptr<ScenarioHost> host_;
  std::unique_ptr<ScenarioProgram> program_;
  bool started_ = false;
  // Kept over a restart: a `language` line holds for the rest of the file.
  Language language_ = Language::Russian;
  std::vector<std::string> findings_;
  std::set<std::string> found_;
};
