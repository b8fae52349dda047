#pragma once

#include <functional>
#include <optional>
#include <string>

#include "testing/headless_host.h"
#include "testing/scenario_line.h"
#include "testing/scenario_session.h"

class SoakWatch;

// One line of a soak run: its text and the command the scenario runner's parser read from it.
struct SoakLine {
  std::string text;
  ScenarioCommand command;
};

// Parses the line as a scenario file's line; raises ScenarioError when the runner would refuse it.
SoakLine ParseSoakLine(std::string text);

// The program on a fresh headless host, driven the way the `scenario` runner drives it: every
// line goes through the runner's own session, so a run's lines replay as a scenario file.
class SoakSession {
 public:
  SoakSession();
  // The session's callbacks hold its address.
  SoakSession(const SoakSession&) = delete;
  SoakSession& operator=(const SoakSession&) = delete;

  // Where each line goes before it runs (the run's trace); nowhere by default.
  void RecordLines(std::function<void(const std::string&)> record) { record_ = std::move(record); }

  // Records the line, then runs it; raises ScenarioError where the runner would stop, as on a
  // timer that does not settle.
  void Run(const SoakLine& line);
  void Run(const std::string& text) { Run(ParseSoakLine(text)); }

  // The host of the program as it stands (a `start` after the first one makes a fresh one).
  HeadlessHost& Host() { return *host_; }
  const HeadlessHost& Host() const { return *host_; }

 private:
  HeadlessHost* host_ = nullptr;
  std::function<void(const std::string&)> record_;
  ScenarioSession session_;
};

// What went wrong in a run, and whether the `scenario` runner stops at the same line of a
// replay (a timer that will not settle, a line it refuses) or only the soak's checks see it.
struct SoakFault {
  std::string what;
  bool runnerStops = false;
};

// One line run with the watch looking before and after: what went wrong, if anything,
// followed by the line.
std::optional<SoakFault> RunWatched(SoakSession& session, SoakWatch& watch, const SoakLine& line);
std::optional<SoakFault> RunWatched(SoakSession& session, SoakWatch& watch,
                                    const std::string& text);
