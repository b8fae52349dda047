/*
 * Makes an UnbuiltWindow under TForm3's id; the caller owns it.
 */
#include "methods/window_factories.h"
#include "shell/unbuilt_window.h"

std::unique_ptr<Window> MakeTForm3(BoardView& view) {
  return std::make_unique<UnbuiltWindow>(WindowId::TForm3, view);
}
