#pragma once

#include <memory>

#include "board/board_params.h"
#include "board/window_rows.h"

class BoardView;
class Window;

// What start-up needs of a window's class: how to make the window, and for a demonstration
// window its board's parameters.
struct WindowClass {
  std::unique_ptr<Window> (*make)(BoardView& view) = nullptr;
  const BoardParams* board = nullptr;
};

template <class W>
std::unique_ptr<Window> MakeWindowOf(BoardView& view) {
  return std::make_unique<W>(view);
}

// Every window's class defines its ClassOf function beside it, as in
//   WindowClass ClassOfTForm1() { return {.make = &MakeWindowOf<TForm1>, .board =
//   &TForm1::Board()}; }
// so the program finds each class by its row alone (program/program.cpp).
#define SORT_DECLARE_WINDOW_CLASS(name, ...) WindowClass ClassOf##name();
SORT_PROGRAM_WINDOWS(SORT_DECLARE_WINDOW_CLASS)
#undef SORT_DECLARE_WINDOW_CLASS
