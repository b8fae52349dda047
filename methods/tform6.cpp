/*
 * Creates window TForm6 as an UnbuiltWindow, owned by the caller.
 */
#include "methods/window_factories.h"
#include "shell/unbuilt_window.h"

std::unique_ptr<Window> MakeTForm6(BoardView& view) {
  return std::make_unique<UnbuiltWindow>(WindowId::TForm6, view);
}
