/*
 * Makes an UnbuiltWindow under TForm2's id; the caller owns it.
 */
#include "methods/window_factories.h"
#include "shell/unbuilt_window.h"

std::unique_ptr<Window> MakeTForm2(BoardView& view) {
  return std::make_unique<UnbuiltWindow>(WindowId::TForm2, view);
}
