#pragma once

#include "board/board_view.h"

// Shows in one demonstration window what a learner's program-wide choice switches: the algorithm
// panel, or the letters of equal values with their strip; with the menu item's mark and the
// window's size.
void ShowLearnerChoice(BoardView& view, WindowId window, LearnerChoice choice, bool on);
