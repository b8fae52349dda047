/*
 * Drives one seeded run: the event source proposes a line from the current host, the line is
 * parsed and run under the watch, and the report collects the trace and coverage until the events
 * run out or something fails. At intervals a demonstration window also gets a learner, which plays
 * on in a copy of the process and reports back over a file descriptor as marked lines. The
 * session, watch and source live for the whole run and must see the same lines in the same order,
 * since the watch compares each state with what it remembers.
 */
#include "tests/soak/soak_run.h"

#include <optional>
#include <random>
#include <sstream>

#include "board/window_registry.h"
#include "program/program.h"
#include "tests/soak/process_copy.h"
#include "tests/soak/soak_events.h"
#include "tests/soak/soak_learner.h"
#include "tests/soak/soak_lines.h"
#include "tests/soak/soak_session.h"
#include "tests/soak/soak_state_lines.h"
#include "tests/soak/soak_watch.h"

namespace {

bool IsDemo(WindowId window) {
  return FactsOf(window).demonstration;
}

// Makes the key under which RunSoak counts a state. Other windows than the demonstration ones give
// the shown windows' names joined by "+", in creation order. A demonstration window gives its
// enabled step buttons, its running timers, BBegin's caption in quotes and, if visible, the word
// banner; it must be realized, as the lookups are dereferenced unchecked.
std::string StateOf(const HeadlessHost& host, WindowId window) {
  if (!IsDemo(window)) {
    std::string shown;
    for (WindowId w : kCreationOrder)
      if (host.IsShown(w))
        shown += std::string(shown.empty() ? "" : "+") + std::string(WindowName(w));
    return shown;
  }
  const BoardParams& params = ParamsOf(window);
  std::string state;
  for (const StepButton& button : params.stepButtons) {
    const ControlRecord* c = host.Find(window, std::string(button.name));
    if (c->enabled) state += std::string(button.name) + " ";
  }
  for (const TimerParams& timer : params.timers) {
    if (host.Find(window, std::string(timer.name))->running) state += std::string(timer.name) + " ";
  }
  state += "\"" + host.Find(window, "BBegin")->caption + "\"";
  if (host.Find(window, "LRezultVibor")->visible) state += " banner";
  return state;
}

// What the learner's copy of the run hands back, a line at a time, each marked by its first
// character: a scenario line it ran, an `expect` line of the state it failed in, its failure.
constexpr char kRanMark = 'L';
constexpr char kStateMark = 'E';
constexpr char kFailureMark = 'F';

// The reader splits the output at newlines and takes the first character as the mark, so a newline
// inside the text becomes a blank; otherwise the rest of a message would be read under a false
// mark.
void Send(int fd, char mark, std::string_view text) {
  std::string line(1, mark);
  for (char c : text) line += c == '\n' ? ' ' : c;
  WriteAll(fd, line + "\n");
}

struct LearnerTrip {
  std::vector<std::string> lines;
  std::vector<std::string> stateFound;
  std::optional<std::string> failure;
};

// Sends a learner to the banner in a copy of the process, so the run goes on from where it
// stands whatever the learner did. Every line the learner runs comes back as it runs, so a copy
// that crashes still hands back the lines that led there.
LearnerTrip LearnerInCopy(SoakSession& session, SoakWatch& watch, WindowId window,
                          std::uint32_t seed, int clickLimit) {
  // The recorder is replaced inside the copy only: there the lines go to the descriptor, while the
  // parent's session keeps writing to the report's trace.
  const CopyOutcome outcome = RunInProcessCopy([&](int fd) {
    session.RecordLines([fd](const std::string& line) { Send(fd, kRanMark, line); });
    std::mt19937 random(seed);
    if (std::optional<SoakFault> stuck =
            DriveToBanner(session, watch, window, random, clickLimit)) {
      // State lines are worth sending only when a replay gets past the failing line.
      if (!stuck->runnerStops) {
        for (const std::string& line : StateExpectLines(session.Host(), window))
          Send(fd, kStateMark, line);
      }
      Send(fd, kFailureMark, stuck->what);
    }
  });
  LearnerTrip trip;
  std::istringstream output(outcome.output);
  std::string line;
  while (std::getline(output, line)) {
    // An empty line has no mark to read, and substr(1) would throw on it.
    if (line.empty()) continue;
    const std::string text = line.substr(1);
    if (line.front() == kRanMark) trip.lines.push_back(text);
    if (line.front() == kStateMark) trip.stateFound.push_back(text);
    if (line.front() == kFailureMark) trip.failure = text;
  }
  // A copy that ended early may have sent no failure or only part of its state, so its ending
  // becomes the failure and the state is dropped. The lines it ran are kept, as they lead to the
  // crash.
  if (!outcome.finished) {
    trip.failure = "the learner's copy of the run ended (" + outcome.ending + ")";
    trip.stateFound.clear();
  }
  return trip;
}

}  // namespace

std::vector<WindowId> SoakWindows() {
  std::vector<WindowId> windows;
  for (const WindowFacts& facts : kWindowRegistry) {
    // A mainMenuRow of 0 does not qualify a window, so the main menu and the count dialog are
    // named outright.
    if (facts.id == WindowId::TMainForm || facts.mainMenuRow != 0 || facts.id == WindowId::TFromN)
      windows.push_back(facts.id);
  }
  return windows;
}

SoakReport RunSoak(const SoakOptions& options) {
  SoakReport report;
  SoakSession session;
  session.RecordLines([&report](const std::string& line) { report.trace.push_back(line); });
  SoakWatch watch;
  SoakEventSource source(options.window, options.seed);
  const WindowId focus = options.window;
  bool bannerShown = false;

  // Runs one line and books its coverage; false means report.failure is set and the run must stop.
  auto apply = [&](const std::string& text) -> bool {
    const SoakLine line = ParseSoakLine(text);
    const ScenarioCommand& command = line.command;
    const HeadlessHost& host = session.Host();
    // Whether the input can arrive has to be asked before the line runs, because the line itself
    // may close the window or disable the control.
    const bool delivered = (command.action == Action::Click || command.action == Action::Key) &&
                           host.IsRealized(command.window) &&
                           host.TakesInput(command.window, command.name);
    if (std::optional<SoakFault> broken = RunWatched(session, watch, line)) {
      report.failure = broken->what;
      // A line the runner stops at fails the replay by itself; a broken invariant is shown by
      // the state it was found in.
      if (!broken->runnerStops) report.stateFound = StateExpectLines(session.Host(), focus);
      return false;
    }
    if (delivered) ++report.delivered[std::string(WindowName(command.window)) + " " + command.name];
    // The host is fetched again because a start line replaces it, and the reference taken above
    // would then belong to the old program.
    const HeadlessHost& after = session.Host();
    if (after.Ended() || !after.IsRealized(focus)) return true;
    ++report.states[StateOf(after, focus)];
    if (IsDemo(focus)) {
      const bool banner = after.Find(focus, "LRezultVibor")->visible;
      // Only the change from hidden to shown counts: hidden, shown, shown, hidden, shown makes two
      // banners.
      if (banner && !bannerShown) ++report.banners;
      bannerShown = banner;
    }
    return true;
  };

  // The values lines that follow a start are not counted as events, so the trace can grow longer
  // than options.events.
  for (int n = 0; n < options.events; ++n) {
    const std::string line = source.Next(session.Host());
    const bool restart = line == soak_line::Start();
    if (!apply(line)) break;
    if (restart) {
      // Every run of the program draws its arrays from this seed.
      for (WindowId window : kDemoWindows) {
        // This break leaves only the loop over the windows; the check of report.failure after it
        // ends the run.
        if (!apply(soak_line::Values(window, source.DrawnValues(1000)))) break;
      }
      if (report.failure) break;
    }
    // Counting from n + 1 puts the first trip after a full interval: 6000 events with an interval
    // of 1500 give trips after events 1500, 3000, 4500 and 6000.
    if (IsDemo(focus) && options.learnerEvery > 0 && (n + 1) % options.learnerEvery == 0) {
      ++report.learnerRuns;
      // The learner needs a board whose new array the watch has already seen; without one the run
      // goes on with the next event.
      if (session.Host().Ended() || !watch.ArrayDrawn(focus)) continue;
      // Mixing in the trace length gives trips at different points their own seeds, yet the same
      // options repeat them: seed 1 at 1500 lines gives 1501.
      const std::uint32_t learnerSeed =
          options.seed ^ static_cast<std::uint32_t>(report.trace.size());
      LearnerTrip trip =
          LearnerInCopy(session, watch, focus, learnerSeed, options.learnerClickLimit);
      if (trip.failure) {
        report.failure = "a learner following the enabled step buttons from here: " + *trip.failure;
        report.trace.push_back("# the learner sets out from here, in a copy of the run");
        report.trace.insert(report.trace.end(), trip.lines.begin(), trip.lines.end());
        report.stateFound = std::move(trip.stateFound);
        break;
      }
    }
  }
  // Messages met inside a learner's copy are missing here, as that copy counts them in its own
  // memory.
  report.messages = watch.MessageCount();
  return report;
}

// The state part is left out when stateFound is empty, as after a line the runner stops at or a
// copy that ended early.
std::string ReplayScenario(const SoakReport& report) {
  std::string text = "# " + report.failure.value_or("no failure") + "\n";
  for (const std::string& line : report.trace) text += line + "\n";
  if (!report.stateFound.empty()) {
    text += "# the windows as the failure found them\n";
    for (const std::string& line : report.stateFound) text += line + "\n";
  }
  return text;
}
