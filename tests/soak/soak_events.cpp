/*
 * Turns the state of the host into the next scenario line. Next chooses a generator by what is on
 * the screen, the modal dialog before the windows, and the generator goes down a ladder of
 * weighted draws until one of them yields a line. All draws come from one seeded random engine, so
 * adding, removing or reordering a draw changes the later lines of a seed. When a demonstration
 * window or the comparison window is shown but is not the focus, the odds of leaving it rise.
 */
#include "tests/soak/soak_events.h"

#include <algorithm>

#include "board/window_registry.h"
#include "program/program.h"
#include "tests/soak/soak_lines.h"

namespace {

constexpr int kEnterKey = 13;
constexpr int kSpaceKey = 32;

bool IsDemo(WindowId window) {
  return FactsOf(window).demonstration;
}

std::string MainMenuButtonOf(WindowId window) {
  return std::string(FactsOf(window).mainMenuButton);
}

const std::vector<WindowId>& DemoList() {
  static const std::vector<WindowId> list(std::begin(kDemoWindows), std::end(kDemoWindows));
  return list;
}

// Goes by the layout alone, so a control that is hidden or disabled at the moment can be picked as
// well.
std::vector<std::string> InputControls(const Window& window) {
  std::vector<std::string> names;
  for (const LayoutRow& row : window.Layout().controls) {
    if (row.kind != ControlKind::Timer && row.kind != ControlKind::MenuItem) {
      names.emplace_back(row.name);
    }
  }
  return names;
}

// Percent of a window's events that follow its enabled path. Shell's method needs hundreds of
// steps and animation ticks on its 19 elements: with blind clicks alone its runs never get past
// the middle stages before a new array, so they are pushed along far more.
int ProgressShare(WindowId w) {
  return w == WindowId::TForm3 ? 60 : 0;
}

}  // namespace

// Each line's random draws are taken one statement at a time, in a fixed order: the arguments
// of one call are evaluated in no set order.

std::string SoakEventSource::Next(const HeadlessHost& host) {
  if (!started_ || host.Ended()) {
    started_ = true;
    return soak_line::Start();
  }
  // The dialog comes first because the window beneath it still counts as shown and would otherwise
  // be picked by the loop.
  if (host.ModalDialog() == WindowId::TFromN) return DialogEvent();
  for (WindowId window : kCreationOrder) {
    if (window == WindowId::TFromN || !host.IsShown(window)) continue;
    if (window == WindowId::TMainForm) return MainMenuEvent();
    if (window == WindowId::TForm4) return CompareEvent(host);
    return DemoEvent(host, window);
  }
  return soak_line::Settle();
}

std::vector<int> SoakEventSource::DrawnValues(int count) {
  std::vector<int> values;
  // Whole runs are appended, so the result can be longer than count: with 9 of 10 values present,
  // a run of 19 makes 28. Kinds 3 to 9 are all plain random, 7 runs in 10.
  while (static_cast<int>(values.size()) < count) {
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

std::string SoakEventSource::CountText() {
  static const std::vector<std::string> kOdd = {"0",  "1",     "16", "-3", "abc", "",
                                                "1a", "99999", " 5", "07", "+4",  "2147483648"};
  if (Chance(60)) {
    // The two chances multiply: 36 percent of the texts are counts from 2 to 5, 24 percent are
    // from 2 to 15, and 40 percent come from kOdd.
    const int most = Chance(60) ? 5 : 15;
    return std::to_string(Uniform(2, most));
  }
  return Pick(kOdd);
}

std::string SoakEventSource::CompareText() {
  static const std::vector<std::string> kOdd = {"",      "abc", "-5", "0",  "32001",
                                                "99999", "12a", "-",  "3-", "0300"};
  if (Chance(65)) {
    const int most = Chance(70) ? 30 : 300;
    return std::to_string(Uniform(1, most));
  }
  return Pick(kOdd);
}

WindowId SoakEventSource::FocusOrAny() {
  // Callers use the result for timers and the N2 command, so a focus that is not a demonstration
  // window is replaced by a random one.
  return IsDemo(focus_) ? focus_ : Pick(DemoList());
}

std::string SoakEventSource::DialogEvent() {
  const WindowId dialog = WindowId::TFromN;
  const int roll = Uniform(0, 99);
  // The bounds are cumulative: typing takes 35 draws in 100, pasting 15, the button click 25, and
  // so on. The last two kinds, 12 in 100, are aimed past the dialog at a demonstration window.
  if (roll < 35) return soak_line::Type(dialog, "Edit1", CountText());
  if (roll < 50) return soak_line::Paste(dialog, "Edit1", CountText());
  if (roll < 75) return soak_line::Click(dialog, "Button1");
  if (roll < 80) return soak_line::Key(dialog, "Button1", kSpaceKey);
  if (roll < 88) return soak_line::Close(dialog);
  if (roll < 92) return soak_line::Menu(FocusOrAny(), "N2");
  return TickOf(IsDemo(focus_) ? focus_ : WindowId::TForm1);
}

std::string SoakEventSource::MainMenuEvent() {
  const WindowId main = WindowId::TMainForm;
  if (Rare(3)) return soak_line::Click(main, "BQuit");
  if (Rare(2)) return soak_line::Close(main);
  if (Chance(10)) return TickOf(FocusOrAny());
  const bool navigation = focus_ == WindowId::TMainForm || focus_ == WindowId::TFromN;
  WindowId target = focus_;
  // With the main menu or the dialog as focus, the target is always drawn at random. Otherwise it
  // is the focus itself, except for a 5 percent chance of a draw from the whole list, which may
  // still give the focus.
  if (navigation || Chance(5)) {
    static const std::vector<WindowId> kOpened(kMainMenuWindows.begin(), kMainMenuWindows.end());
    target = Pick(kOpened);
  }
  if (Chance(10)) return soak_line::Hover(main, MainMenuButtonOf(target));
  if (Chance(10)) return soak_line::Key(main, MainMenuButtonOf(target), kEnterKey);
  return soak_line::Click(main, MainMenuButtonOf(target));
}

std::string SoakEventSource::CompareEvent(const HeadlessHost& host) {
  const WindowId w = WindowId::TForm4;
  const bool navigation = focus_ != w;
  // Rare counts per mille: off focus, 20 percent of the draws click BQuit, on focus only 1.5
  // percent.
  if (Rare(navigation ? 200 : 15)) return soak_line::Click(w, "BQuit");
  if (Rare(navigation ? 100 : 10)) return soak_line::Close(w);
  const int roll = Uniform(0, 99);
  if (roll < 22) return soak_line::Type(w, "Edit1", CompareText());
  if (roll < 32) return soak_line::Paste(w, "Edit1", CompareText());
  if (roll < 40) return soak_line::Click(w, "Edit1");
  if (roll < 65) return soak_line::Click(w, "BStart");
  if (roll < 75) {
    const int code = Chance(70) ? kEnterKey : Uniform(48, 57);
    return soak_line::Key(w, "Edit1", code);
  }
  const std::vector<std::string> controls = InputControls(*host.WindowOf(w));
  if (roll < 85) return soak_line::Hover(w, Pick(controls));
  return soak_line::Click(w, Pick(controls));
}

std::string SoakEventSource::TickOf(WindowId window) {
  const BoardParams& params = ParamsOf(window);
  // The timer is picked whether it runs or not. Bursts of 1 to 3 ticks can leave an animation part
  // way, longer ones go up to 60.
  const int count = Chance(60) ? Uniform(1, 3) : Uniform(1, 60);
  return soak_line::Tick(window, Pick(params.timers).name, count);
}

// A tick of the running animation (often only part of it, so that clicks land mid-way), a
// click on the enabled step button, or a new array when there is none.
std::string SoakEventSource::ProgressEvent(const HeadlessHost& host, WindowId w) {
  const BoardParams& params = ParamsOf(w);
  // Only the first running timer in the list gets ticks, and the step buttons are considered only
  // when no timer runs.
  for (const TimerParams& timer : params.timers) {
    if (!host.Find(w, timer.name)->running) continue;
    const int count = Chance(50) ? Uniform(1, 3) : Uniform(1, 150);
    return soak_line::Tick(w, timer.name, count);
  }
  std::vector<std::string> enabled;
  for (const StepButton& button : params.stepButtons)
    if (host.Find(w, button.name)->enabled) enabled.emplace_back(button.name);
  // Nothing to step: before the first array and after the banner the path goes on with a new
  // array.
  if (enabled.empty()) return soak_line::Menu(w, "N2");
  return soak_line::Click(w, Pick(enabled));
}

std::string SoakEventSource::DemoEvent(const HeadlessHost& host, WindowId w) {
  const BoardParams& params = ParamsOf(w);
  const bool navigation = focus_ != w;
  if (Rare(navigation ? 150 : 7)) return soak_line::Menu(w, "N3");
  if (Rare(navigation ? 40 : 1)) return soak_line::Close(w);
  if (Rare(navigation ? 10 : 1)) return soak_line::Menu(w, "N6");
  // Rare stands before hasChangeN, so its draw is taken in windows without N8 too. N8 opens the
  // count dialog, hence the 20 percent when that dialog is the focus.
  if (Rare(focus_ == WindowId::TFromN ? 200 : 12) && params.hasChangeN)
    return soak_line::Menu(w, "N8");
  // Shell's method takes many steps on its 19 elements; new arrays would cut most runs short.
  if (Rare(w == WindowId::TForm3 ? 2 : 10)) return soak_line::Menu(w, "N2");
  if (Rare(5)) return soak_line::Menu(w, "N4");
  // In practice this is for TForm3 as the focus, where 60 percent of the draws that get this far
  // follow the enabled path. For another focus window the share is 0, yet Chance still takes its
  // draw.
  if (w == focus_ && Chance(ProgressShare(w))) return ProgressEvent(host, w);
  const int roll = Uniform(0, 99);
  // Picked without asking whether the button is enabled, and before the roll is looked at, so the
  // draw is taken even when the line does not use it.
  const std::string step(Pick(params.stepButtons).name);
  if (roll < 45) return soak_line::Click(w, step);
  if (roll < 48) {
    const int code = Chance(50) ? kEnterKey : kSpaceKey;
    return soak_line::Key(w, step, code);
  }
  if (roll < 55) {
    const std::string control = Chance(60) ? step : Pick(InputControls(*host.WindowOf(w)));
    return soak_line::Hover(w, control);
  }
  // Pick returns a reference into a temporary vector, which lives until the whole expression is
  // done, so the name is still valid inside Click.
  if (roll < 60) return soak_line::Click(w, Pick(InputControls(*host.WindowOf(w))));
  if (roll < 64) return soak_line::Settle();
  return TickOf(w);
}
