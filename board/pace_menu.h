#pragma once

#include "board/board_view.h"

// Checks the menu item of `pace` among the pace items "Медленно", "Обычная скорость" and
// "Быстро" of a demonstration window, and unchecks the other two.
void ShowPaceInMenu(BoardView& view, WindowId window, TimerPace pace);
