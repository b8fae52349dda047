/*
 * Puts the soak on top of the scenario runner's session and turns what goes wrong into SoakFault
 * values. A line is parsed, shown to the watch, recorded, executed and shown to the watch again;
 * exceptions mark a stop that a replay shares, while the watch's findings leave runnerStops false.
 */
#include "tests/soak/soak_session.h"

#include <memory>
#include <stdexcept>

#include "testing/real_program.h"
#include "testing/scenario_runner.h"
#include "tests/soak/soak_watch.h"

SoakLine ParseSoakLine(std::string text) {
  std::optional<ScenarioCommand> command = ParseScenarioLine(text);
  if (!command) throw ScenarioError("a command", "a blank or comment line: " + text);
  return {.text = std::move(text), .command = std::move(*command)};
}

// The session owns the host and host_ only points at the latest one. host_ must stay declared
// before session_: its nullptr initializer would otherwise wipe a pointer set while the session is
// being constructed.
SoakSession::SoakSession()
    : session_(ScenarioTarget{
          .makeHost =
              [this] {
                auto host = std::make_unique<HeadlessHost>();
                host_ = host.get();
                return host;
              },
          .makeProgram = [](ScenarioHost& host) { return MakeRealProgram(host.Host()); }}) {}

void SoakSession::Run(const SoakLine& line) {
  // Recording comes first so that a line that throws or crashes is still the last one in the
  // trace.
  if (record_) record_(line.text);
  session_.Execute(line.command);
}

std::optional<SoakFault> RunWatched(SoakSession& session, SoakWatch& watch, const SoakLine& line) {
  watch.Before(session.Host(), line.command);
  try {
    session.Run(line);
  } catch (const ScenarioError& error) {
    return SoakFault{.what = std::string(error.what()) + " (at " + line.text + ")",
                     .runnerStops = true};
  } catch (const std::exception& error) {
    // The runner reports the host refusing a line this way.
    return SoakFault{.what = std::string("expected the line to run, found error: ") + error.what() +
                             " (at " + line.text + ")",
                     .runnerStops = true};
  }
  if (std::optional<std::string> broken = watch.After(session.Host(), line.command)) {
    return SoakFault{.what = *broken + " (at " + line.text + ")"};
  }
  return std::nullopt;
}

std::optional<SoakFault> RunWatched(SoakSession& session, SoakWatch& watch,
                                    const std::string& text) {
  SoakLine line;
  try {
    line = ParseSoakLine(text);
  } catch (const ScenarioError& error) {
    // A line refused here never reaches Run and so is not recorded; the fault text carries it.
    return SoakFault{.what = std::string(error.what()) + " (at " + text + ")", .runnerStops = true};
  }
  return RunWatched(session, watch, line);
}
