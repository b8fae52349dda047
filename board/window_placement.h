#pragma once

#include "board/board_view.h"
#include "board/window_id.h"

// Every window but the element count dialog opens at the same place on the screen.
void PlaceWindow(BoardView& view, WindowId window);
