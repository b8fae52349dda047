/*
 * Runs one seeded soak test: random events are drawn to suit the state the program is in, applied,
 * and summed up in a report. RunSoak takes each event from EventSource, and its apply lambda
 * records it, has the watch check the host before and after, and counts states, deliveries and
 * banners. A Start that succeeds is followed by scripted array values for the demonstration
 * windows. At set intervals LearnerFrom replays the trace in a session of its own and tries to
 * reach the banner. The first failure ends the run.
 */
#include "testing/soak_run.h"

#include <optional>
#include <random>

#include "board/board_params.h"
#include "board/window.h"
#include "testing/soak_learner.h"
#include "testing/soak_watch.h"

namespace {

constexpr int kEnterKey = 13;

bool IsDemo(WindowId window) {
  return FactsOf(window).demonstration;
}

// Draws the events of one run from the state the program is in.
class EventSource {
 public:
  EventSource(WindowId focus, std::uint32_t seed) : focus_(focus), random_(seed) {}

  // Picks the event by priority: a Start at first or once the program has ended, then the modal
  // dialog, then the first shown window in kCreationOrder. With several windows shown, that order
  // alone decides which one gets the event. If none is shown, the run settles.
  SoakEvent Next(const HeadlessHost& host) {
    if (!started_ || host.Ended()) {
      started_ = true;
      return {.action = SoakAction::Start};
    }
    if (host.ModalDialog() == WindowId::TFromN) return DialogEvent();
    for (WindowId window : kCreationOrder) {
      if (window == WindowId::TFromN || !host.IsShown(window)) continue;
      if (window == WindowId::TMainForm) return MainMenuEvent();
      if (window == WindowId::TForm4) return CompareEvent(host);
      return DemoEvent(host, window);
    }
    return {.action = SoakAction::Settle};
  }

  // The array values the demonstration windows will draw, in runs of all kinds: with many
  // repeats, ascending, descending and plain random.
  std::vector<int> DrawnValues(int count) {
    std::vector<int> values;
    // A run is not cut at the end, so the result can exceed count by up to 18: at 999 of 1000
    // values, a run of 19 gives 1018.
    while (static_cast<int>(values.size()) < count) {
      // Kind 0 repeats values from 1 to 3, kind 1 climbs to at most 50, kind 2 falls to at least
      // 1, and the other seven kinds in ten are plain random.
      const int kind = Uniform(0, 9);
      const int length = Uniform(2, 19);
      int v = Uniform(1, 50);
      for (int i = 0; i < length; ++i) {
        if (kind == 0)
          v = Uniform(1, 3);
        else if (kind == 1)
          v = std::min(50, v + Uniform(0, 3));
        else if (kind == 2)
          v = std::max(1, v - Uniform(0, 3));
        else
          v = Uniform(1, 50);
        values.push_back(v);
      }
    }
    return values;
  }

 private:
  // Both ends are included. Every draw advances random_, so adding, removing or reordering one
  // changes the rest of the run for the same seed.
  int Uniform(int from, int to) { return std::uniform_int_distribution<int>(from, to)(random_); }
  // Chance(60) holds for draws 0 to 599 out of 0 to 999.
  bool Chance(int percent) { return Uniform(0, 999) < percent * 10; }
  // Per mille, for the rare commands.
  bool Rare(int perMille) { return Uniform(0, 999) < perMille; }

  // The list must not be empty, or Uniform would get the range 0 to -1. The result refers into the
  // list, so with a temporary list it has to be copied within the same expression, as the name
  // initialisers below do.
  template <class T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Uniform(0, static_cast<int>(items.size()) - 1))];
  }

  std::vector<std::string> InputControls(const Window& window) {
    std::vector<std::string> names;
    for (const LayoutRow& row : window.Layout().controls) {
      // Timers and menu items are left out because Tick and Menu events address them.
      if (row.kind != ControlKind::Timer && row.kind != ControlKind::MenuItem) {
        names.emplace_back(row.name);
      }
    }
    return names;
  }

  std::string CountText() {
    static const std::vector<std::string> kOdd = {"0",  "1",     "16", "-3", "abc", "",
                                                  "1a", "99999", " 5", "07", "+4",  "2147483648"};
    // The inner Chance is drawn first, to choose the upper bound: about 36% of the texts lie in 2
    // to 5, 24% in 2 to 15, and 40% come from the odd list.
    if (Chance(60)) return std::to_string(Uniform(2, Chance(60) ? 5 : 15));
    return Pick(kOdd);
  }

  std::string CompareText() {
    static const std::vector<std::string> kOdd = {"",      "abc", "-5", "0",  "32001",
                                                  "99999", "12a", "-",  "3-", "0300"};
    // About 45% of the texts lie in 1 to 30 and 20% in 1 to 300; the rest come from the odd list.
    if (Chance(65)) return std::to_string(Uniform(1, Chance(70) ? 30 : 300));
    return Pick(kOdd);
  }

  SoakEvent DialogEvent() {
    const WindowId dialog = WindowId::TFromN;
    // One roll is compared with rising limits, so each share is the gap between neighbours: rolls
    // 50 to 74 click Button1, a 25% share. Moving one limit changes two shares.
    const int roll = Uniform(0, 99);
    if (roll < 35)
      return {.action = SoakAction::Type, .window = dialog, .name = "Edit1", .text = CountText()};
    if (roll < 50)
      return {.action = SoakAction::Paste, .window = dialog, .name = "Edit1", .text = CountText()};
    if (roll < 75) return {.action = SoakAction::Click, .window = dialog, .name = "Button1"};
    if (roll < 80)
      return {.action = SoakAction::Key, .window = dialog, .name = "Button1", .number = 32};
    if (roll < 88) return {.action = SoakAction::Close, .window = dialog};
    // This menu command and the ticks below go to a demonstration window while the dialog is still
    // open.
    if (roll < 92) return {.action = SoakAction::Menu, .window = focusOrAny(), .name = "N2"};
    return TickOf(IsDemo(focus_) ? focus_ : WindowId::TForm1);
  }

  // Draws a random number only when the focus is not a demonstration window.
  WindowId focusOrAny() { return IsDemo(focus_) ? focus_ : Pick(DemoList()); }

  static const std::vector<WindowId>& DemoList() {
    static const std::vector<WindowId> list(std::begin(kDemoWindows), std::end(kDemoWindows));
    return list;
  }

  SoakEvent MainMenuEvent() {
    const WindowId main = WindowId::TMainForm;
    if (Rare(3)) return {.action = SoakAction::Click, .window = main, .name = "BQuit"};
    if (Rare(2)) return {.action = SoakAction::Close, .window = main};
    if (Chance(10)) return TickOf(focusOrAny());
    // With the main menu or the dialog in focus there is no window of the run's own to open, so
    // the target is drawn from the main menu's windows. Otherwise it is the focus window, apart
    // from a 5% chance of a drawn one.
    const bool navigation = focus_ == WindowId::TMainForm || focus_ == WindowId::TFromN;
    WindowId target = focus_;
    if (navigation || Chance(5)) {
      static const std::vector<WindowId> kOpened(kMainMenuWindows.begin(), kMainMenuWindows.end());
      target = Pick(kOpened);
    }
    if (Chance(10))
      return {.action = SoakAction::Hover, .window = main, .name = MainMenuButtonOf(target)};
    // Reached by the 90% that did not hover, so Enter gets 9% and the click below 81% of the
    // events that come this far.
    if (Chance(10))
      return {.action = SoakAction::Key,
              .window = main,
              .name = MainMenuButtonOf(target),
              .number = kEnterKey};
    return {.action = SoakAction::Click, .window = main, .name = MainMenuButtonOf(target)};
  }

  SoakEvent CompareEvent(const HeadlessHost& host) {
    const WindowId w = WindowId::TForm4;
    const bool navigation = focus_ != w;
    // When the run is about another window, BQuit comes up at 200 per mille instead of 15, and the
    // close box at 100 instead of 10, so that this window does not hold the run for long.
    if (Rare(navigation ? 200 : 15))
      return {.action = SoakAction::Click, .window = w, .name = "BQuit"};
    if (Rare(navigation ? 100 : 10)) return {.action = SoakAction::Close, .window = w};
    const int roll = Uniform(0, 99);
    if (roll < 22)
      return {.action = SoakAction::Type, .window = w, .name = "Edit1", .text = CompareText()};
    if (roll < 32)
      return {.action = SoakAction::Paste, .window = w, .name = "Edit1", .text = CompareText()};
    if (roll < 40) return {.action = SoakAction::Click, .window = w, .name = "Edit1"};
    if (roll < 65) return {.action = SoakAction::Click, .window = w, .name = "BStart"};
    // Seven keys in ten are Enter; the others are the ASCII codes of the digits, 48 to 57.
    if (roll < 75)
      return {.action = SoakAction::Key,
              .window = w,
              .name = "Edit1",
              .number = Chance(70) ? kEnterKey : Uniform(48, 57)};
    const std::vector<std::string> controls = InputControls(*host.WindowOf(w));
    if (roll < 85) return {.action = SoakAction::Hover, .window = w, .name = Pick(controls)};
    return {.action = SoakAction::Click, .window = w, .name = Pick(controls)};
  }

  SoakEvent TickOf(WindowId window) {
    const BoardParams& params = ParamsOf(window);
    // Mostly short ticks of 1 to 3, with longer ones of up to 60 mixed in.
    const int count = Chance(60) ? Uniform(1, 3) : Uniform(1, 60);
    return {.action = SoakAction::Tick,
            .window = window,
            .name = std::string(Pick(params.timers).name),
            .number = count};
  }

  // Percent of a window's events that follow its enabled path. Shell's method needs hundreds
  // of steps and animation ticks on its 19 elements: with blind clicks alone its runs never get
  // past the middle stages before a new array, so they are pushed along far more.
  static int ProgressShare(WindowId w) { return w == WindowId::TForm3 ? 60 : 0; }

  // A tick of the running animation (often only part of it, so that clicks land mid-way), a
  // click on the enabled step button, or a new array when there is none.
  SoakEvent ProgressEvent(const HeadlessHost& host, WindowId w) {
    const BoardParams& params = ParamsOf(w);
    // The first running timer in the order of params.timers gets the tick; step buttons are
    // considered only when none is running.
    for (const TimerParams& timer : params.timers) {
      if (!host.Find(w, timer.name)->running) continue;
      const int count = Chance(50) ? Uniform(1, 3) : Uniform(1, 150);
      return SoakEvent{.action = SoakAction::Tick,
                       .window = w,
                       .name = std::string(timer.name),
                       .number = count};
    }
    std::vector<std::string> enabled;
    for (const StepButton& button : params.stepButtons)
      if (host.Find(w, button.name)->enabled) enabled.emplace_back(button.name);
    // Nothing to step: before the first array and after the banner the path goes on with a
    // new array.
    if (enabled.empty()) return SoakEvent{.action = SoakAction::Menu, .window = w, .name = "N2"};
    return SoakEvent{.action = SoakAction::Click, .window = w, .name = Pick(enabled)};
  }

  SoakEvent DemoEvent(const HeadlessHost& host, WindowId w) {
    const BoardParams& params = ParamsOf(w);
    // True for any other focus, another demonstration window included; the commands below then
    // come up more often.
    const bool navigation = focus_ != w;
    if (Rare(navigation ? 150 : 7)) return {.action = SoakAction::Menu, .window = w, .name = "N3"};
    if (Rare(navigation ? 40 : 1)) return {.action = SoakAction::Close, .window = w};
    if (Rare(navigation ? 10 : 1)) return {.action = SoakAction::Menu, .window = w, .name = "N6"};
    // Rare is drawn before hasChangeN is tested, so the random sequence advances in windows
    // without the command too.
    if (Rare(focus_ == WindowId::TFromN ? 200 : 12) && params.hasChangeN)
      return {.action = SoakAction::Menu, .window = w, .name = "N8"};
    // Shell's method takes many steps on its 19 elements; new arrays would cut most runs short.
    if (Rare(w == WindowId::TForm3 ? 2 : 10))
      return {.action = SoakAction::Menu, .window = w, .name = "N2"};
    if (Rare(5)) return {.action = SoakAction::Menu, .window = w, .name = "N4"};
    // Chance is drawn for the focus window even when its share is 0. In TForm3, 60% of the events
    // that get here follow the enabled path and the rest fall through to the blind choice.
    if (w == focus_ && Chance(ProgressShare(w))) {
      return ProgressEvent(host, w);
    }
    const int roll = Uniform(0, 99);
    // Picked from all the step buttons, enabled or not, so clicks and keys also land on disabled
    // ones.
    const std::string step(Pick(params.stepButtons).name);
    if (roll < 45) return {.action = SoakAction::Click, .window = w, .name = step};
    if (roll < 48)
      return {.action = SoakAction::Key,
              .window = w,
              .name = step,
              .number = Chance(50) ? kEnterKey : 32};
    if (roll < 55)
      return {.action = SoakAction::Hover,
              .window = w,
              .name = Chance(60) ? step : Pick(InputControls(*host.WindowOf(w)))};
    if (roll < 60)
      return {
          .action = SoakAction::Click, .window = w, .name = Pick(InputControls(*host.WindowOf(w)))};
    if (roll < 64) return {.action = SoakAction::Settle};
    // Rolls 64 to 99, a 36% share, tick a timer whether or not it is running.
    return TickOf(w);
  }

  WindowId focus_;
  std::mt19937 random_;
  bool started_ = false;
};

// Builds the key under which RunSoak counts a state. A demonstration window gives its enabled
// buttons, running timers, quoted caption and banner; another focus gives the names of the shown
// windows joined by "+". A demonstration window must be realized, since the results of Find are
// used unchecked.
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
    const ControlState* c = host.Find(window, std::string(button.name));
    if (c->enabled) state += std::string(button.name) + " ";
  }
  for (const TimerParams& timer : params.timers) {
    if (host.Find(window, std::string(timer.name))->running) state += std::string(timer.name) + " ";
  }
  state += "\"" + host.Find(window, "BBegin")->caption + "\"";
  if (host.Find(window, "LRezultVibor")->visible) state += " banner";
  return state;
}

// Replays the run up to `upTo` events on a fresh host, then sends a learner to the banner.
std::optional<std::string> LearnerFrom(const std::vector<SoakEvent>& trace, WindowId window,
                                       std::uint32_t seed, int clickLimit) {
  // A separate session and watch keep the learner's clicks out of the main run and its report.
  SoakSession copy;
  SoakWatch watch;
  for (const SoakEvent& event : trace) {
    watch.Before(copy.Host(), event);
    // The results are dropped because the main run has already passed these same events without a
    // failure.
    copy.Apply(event);
    watch.After(copy.Host(), event);
  }
  // With the program ended or no array drawn there is no banner to aim for, which counts as no
  // failure.
  if (copy.Host().Ended() || !watch.ArrayDrawn(window)) return std::nullopt;
  // Mixing in the trace length gives learners at different points different choices that can still
  // be repeated: seed 1 with 1500 events gives 1501.
  std::mt19937 random(seed ^ static_cast<std::uint32_t>(trace.size()));
  return DriveToBanner(copy, watch, window, random, clickLimit);
}

}  // namespace

SoakReport RunSoak(const SoakOptions& options) {
  SoakReport report;
  SoakSession session;
  SoakWatch watch;
  EventSource source(options.window, options.seed);
  const WindowId focus = options.window;
  bool bannerShown = false;

  auto apply = [&](const SoakEvent& event) -> bool {
    // Recorded before it is applied, so that a failing event is the last one in the trace.
    report.trace.push_back(event);
    HeadlessHost& host = session.Host();
    watch.Before(host, event);
    // Read before Apply, because the event itself may disable or hide the control. IsRealized is
    // tested first and keeps TakesInput from being asked about an unrealized window.
    const bool delivered = (event.action == SoakAction::Click || event.action == SoakAction::Key) &&
                           host.IsRealized(event.window) &&
                           host.TakesInput(event.window, event.name);
    if (std::optional<std::string> stuck = session.Apply(event)) {
      report.failure = stuck;
      return false;
    }
    if (std::optional<std::string> broken = watch.After(session.Host(), event)) {
      report.failure = broken;
      return false;
    }
    if (delivered) ++report.delivered[std::string(WindowName(event.window)) + " " + event.name];
    // Fetched again because a repeated Start replaces the host and leaves the reference above
    // dangling.
    const HeadlessHost& after = session.Host();
    // StateOf and the banner lookup need a realized window, so the event passes without being
    // counted as a state.
    if (after.Ended() || !after.IsRealized(focus)) return true;
    ++report.states[StateOf(after, focus)];
    if (IsDemo(focus)) {
      const bool banner = after.Find(focus, "LRezultVibor")->visible;
      // Counts the change from hidden to visible: a banner that stays up over five events adds
      // one.
      if (banner && !bannerShown) ++report.banners;
      bannerShown = banner;
    }
    return true;
  };

  // Counts the events from the source; the Values events sent after a Start are in the trace but
  // not in n.
  for (int n = 0; n < options.events; ++n) {
    SoakEvent event = source.Next(session.Host());
    const bool restart = event.action == SoakAction::Start;
    if (!apply(event)) break;
    if (restart) {
      // Every run of the program draws its arrays from this seed.
      for (WindowId window : kDemoWindows) {
        // Sent after every Start, because a repeated one brings a new host. This break leaves only
        // the window loop; the check of report.failure below ends the run.
        if (!apply({.action = SoakAction::Values,
                    .window = window,
                    .values = source.DrawnValues(1000)}))
          break;
      }
      if (report.failure) break;
    }
    // An interval of 0 turns learners off and is tested before the modulo. The default 6000 events
    // with an interval of 1500 send learners after events 1500, 3000, 4500 and 6000.
    if (IsDemo(focus) && options.learnerEvery > 0 && (n + 1) % options.learnerEvery == 0) {
      ++report.learnerRuns;
      if (auto stuck = LearnerFrom(report.trace, focus, options.seed, options.learnerClickLimit)) {
        report.failure = "a learner following the enabled step buttons from here: " + *stuck;
        break;
      }
    }
  }
  // Set after the loop, so a failed run reports its count too; the learners' own watches are not
  // included.
  report.messages = watch.MessageCount();
  return report;
}
