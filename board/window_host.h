#pragma once

#include <string_view>

#include "board/board_view.h"
#include "board/window.h"

// A host of the program's windows: it builds a window's controls from its layout table and is
// the one dispatch point through which every event reaches a handler.
class WindowHost : public BoardView {
 public:
  // Builds the window's controls from its layout; the window stays hidden.
  virtual void Realize(Window& window) = 0;
  // Delivers an event to the window's bound handler. An exception that leaves the handler is
  // reported here (the Qt host shows a message box, the headless host records it).
  virtual void Deliver(WindowId window, EventKind kind, std::string_view source, int key = 0) = 0;
};
