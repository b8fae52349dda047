#include "board/pace_menu.h"

#include <string>
#include <utility>

namespace {

constexpr std::pair<std::string_view, TimerPace> kPaceItems[] = {
    {"NSpeedSlow", TimerPace::Slow},
    {"NSpeedNormal", TimerPace::Normal},
    {"NSpeedFast", TimerPace::Fast},
};

}  // namespace

void ShowPaceInMenu(BoardView& view, WindowId window, TimerPace pace) {
  // The new choice is checked first, so that a radio group never shows none checked.
  for (const auto& [item, itemPace] : kPaceItems) {
    if (itemPace == pace) view.SetChecked(Control(window, std::string(item)), true);
  }
  for (const auto& [item, itemPace] : kPaceItems) {
    if (itemPace != pace) view.SetChecked(Control(window, std::string(item)), false);
  }
}
