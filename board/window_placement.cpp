/*
 * Moves the window itself, not a control in it, to (100, 100).
 */
#include "board/window_placement.h"

void PlaceWindow(BoardView& view, WindowId window) {
  const Control self = Control::Self(window);
  view.SetLeft(self, 100);
  view.SetTop(self, 100);
}
