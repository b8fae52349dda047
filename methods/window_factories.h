#pragma once

#include <memory>

#include "board/board_view.h"
#include "board/window.h"

// The windows start-up creates besides the main menu window, the straight selection window and
// the element count dialog; each is defined beside its own class.
std::unique_ptr<Window> MakeTForm2(BoardView& view);
std::unique_ptr<Window> MakeTForm3(BoardView& view);
std::unique_ptr<Window> MakeTForm4(BoardView& view);
std::unique_ptr<Window> MakeTForm5(BoardView& view);
std::unique_ptr<Window> MakeTForm6(BoardView& view);
std::unique_ptr<Window> MakeTForm7(BoardView& view);
