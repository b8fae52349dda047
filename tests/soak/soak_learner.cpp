/*
 * Steers a session by reading the host's state and sending one line at a time through RunWatched,
 * whose fault, if any, ends the drive at once. DriveToBanner has ReturnToWindow bring up the
 * window, then alternates settling with a random click on a button that takes input, until the
 * banner label is visible. In both functions an empty result means success.
 */
#include "tests/soak/soak_learner.h"

#include <vector>

#include "board/window_registry.h"
#include "program/program.h"
#include "tests/soak/soak_lines.h"

namespace {

// A dialog, the window shown under it, the main menu: no way back is longer.
constexpr int kMostMovesBack = 4;

std::optional<WindowId> ShownWindow(const HeadlessHost& host) {
  for (WindowId window : kCreationOrder)
    if (host.IsShown(window)) return window;
  return std::nullopt;
}

// The learner's way out of a window that is not the one wanted.
std::string WayOut(WindowId shown) {
  if (FactsOf(shown).demonstration) return soak_line::Menu(shown, "N3");
  return soak_line::Close(shown);
}

}  // namespace

std::optional<SoakFault> ReturnToWindow(SoakSession& session, SoakWatch& watch, WindowId window) {
  const HeadlessHost& host = session.Host();
  // With the count dialog over TForm2 and TForm1 wanted, the moves are closing TFromN, N3 in
  // TForm2 and the click in the main menu; the fourth pass finds TForm1 shown.
  for (int move = 0; move < kMostMovesBack; ++move) {
    if (host.Ended())
      return SoakFault{.what = "the program ended on the way back to " +
                               std::string(WindowName(window))};
    std::string line;
    // Asked before IsShown, because the wanted window can be on the screen and still lie under the
    // dialog.
    if (const std::optional<WindowId> dialog = host.ModalDialog()) {
      line = soak_line::Close(*dialog);
    } else if (host.IsShown(window)) {
      return std::nullopt;
    } else if (host.IsShown(WindowId::TMainForm)) {
      line = soak_line::Click(WindowId::TMainForm, FactsOf(window).mainMenuButton);
    } else if (const std::optional<WindowId> shown = ShownWindow(host)) {
      line = WayOut(*shown);
    } else {
      return SoakFault{.what = "no window shown to find the way back to " +
                               std::string(WindowName(window))};
    }
    if (std::optional<SoakFault> broken = RunWatched(session, watch, line)) return broken;
  }
  // Each pass checks before it moves, so the effect of the last move is seen only here.
  if (host.IsShown(window) && !host.ModalDialog()) return std::nullopt;
  return SoakFault{.what = "no way back to " + std::string(WindowName(window)) + " within " +
                           std::to_string(kMostMovesBack) + " moves"};
}

std::optional<SoakFault> DriveToBanner(SoakSession& session, SoakWatch& watch, WindowId window,
                                       std::mt19937& random, int clickLimit) {
  if (std::optional<SoakFault> lost = ReturnToWindow(session, watch, window)) return lost;
  const HeadlessHost& host = session.Host();
  const BoardParams& params = ParamsOf(window);
  for (int clicks = 0; clicks <= clickLimit; ++clicks) {
    if (auto broken = RunWatched(session, watch, soak_line::Settle())) return broken;
    if (host.Find(window, "LRezultVibor")->visible) return std::nullopt;
    std::vector<std::string> enabled;
    for (const StepButton& button : params.stepButtons) {
      if (host.TakesInput(window, button.name)) enabled.emplace_back(button.name);
    }
    // Must come before the distribution: with no buttons, size() - 1 would wrap round to a huge
    // index.
    if (enabled.empty()) return SoakFault{.what = "no step button enabled and no banner shown"};
    std::uniform_int_distribution<std::size_t> pick(0, enabled.size() - 1);
    if (auto broken = RunWatched(session, watch, soak_line::Click(window, enabled[pick(random)])))
      return broken;
  }
  return SoakFault{.what = "no banner after " + std::to_string(clickLimit) +
                           " clicks on the enabled step buttons"};
}
