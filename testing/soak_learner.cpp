/*
 * Drives a demonstration window to its banner by clicking randomly chosen enabled step buttons.
 * DriveToBanner sends its events through Step, which puts the watch's checks around
 * SoakSession::Apply. An empty result means the banner was reached; a text says what stopped the
 * learner.
 */
#include "testing/soak_learner.h"

#include <vector>

#include "board/board_params.h"
#include "board/window_registry.h"

std::string MainMenuButtonOf(WindowId window) {
  return std::string(FactsOf(window).mainMenuButton);
}

namespace {

std::optional<std::string> Step(SoakSession& session, SoakWatch& watch, const SoakEvent& event) {
  watch.Before(session.Host(), event);
  // A stuck timer returns before the watch's After runs; a broken check also gets the scenario
  // line of its event.
  if (std::optional<std::string> stuck = session.Apply(event)) return stuck;
  if (std::optional<std::string> broken = watch.After(session.Host(), event)) {
    return *broken + " (at " + ScenarioLine(event) + ")";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> DriveToBanner(SoakSession& session, SoakWatch& watch, WindowId window,
                                         std::mt19937& random, int clickLimit) {
  HeadlessHost& host = session.Host();
  const BoardParams& params = ParamsOf(window);
  const SoakEvent settle{.action = SoakAction::Settle};
  // An open dialog is closed first, before the main menu is needed to reopen the window.
  if (host.ModalDialog() == WindowId::TFromN) {
    if (auto broken =
            Step(session, watch, {.action = SoakAction::Close, .window = WindowId::TFromN}))
      return broken;
  }
  if (!host.IsShown(window)) {
    if (!host.IsShown(WindowId::TMainForm))
      return "the main menu is not there to reopen the window";
    const SoakEvent open{.action = SoakAction::Click,
                         .window = WindowId::TMainForm,
                         .name = MainMenuButtonOf(window)};
    if (auto broken = Step(session, watch, open)) return broken;
    if (!host.IsShown(window)) return "the main menu did not reopen the window";
  }
  // With a limit of 2 the banner is looked for after 0, 1 and 2 clicks, each time once the
  // animations have settled.
  for (int clicks = 0; clicks <= clickLimit; ++clicks) {
    if (auto broken = Step(session, watch, settle)) return broken;
    if (host.Find(window, "LRezultVibor")->visible) return std::nullopt;
    std::vector<std::string> enabled;
    for (const StepButton& button : params.stepButtons) {
      if (host.TakesInput(window, button.name)) enabled.emplace_back(button.name);
    }
    // Must precede the draw: with an empty list, size() - 1 would wrap round to a huge index.
    if (enabled.empty()) return "no step button enabled and no banner shown";
    std::uniform_int_distribution<std::size_t> pick(0, enabled.size() - 1);
    const SoakEvent click{
        .action = SoakAction::Click, .window = window, .name = enabled[pick(random)]};
    if (auto broken = Step(session, watch, click)) return broken;
  }
  return "no banner after " + std::to_string(clickLimit) + " clicks on the enabled step buttons";
}
