#pragma once

#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "board/board_view.h"
#include "board/layout.h"
#include "board/window_id.h"

// Events a host delivers to a window. `Create` and `Close` have an empty source; the others name
// the control, timer or menu item they come from. Key events carry the key code (13 is Enter).
enum class EventKind { Create, Click, MouseMove, Tick, Close, Change, KeyDown, KeyUp };

// A window of the program: its layout table and its handlers, reaching the toolkit only through
// the BoardView it was given.
class Window {
 public:
  explicit Window(BoardView& view) : view_(view) {}
  virtual ~Window() = default;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  virtual WindowId Id() const = 0;
  virtual const WindowLayout& Layout() const = 0;
  // Runs the handler bound to the event; false when no handler is bound to it.
  virtual bool Handle(EventKind kind, std::string_view source, int key) = 0;
  // The values A[1..N] of a demonstration window; empty for the other windows.
  virtual std::vector<int> Values() const { return {}; }

 protected:
  Control Ctl(std::string_view name) const { return Control(Id(), std::string(name)); }
  BoardView& view_;
};

// Runs a window's close handler for a close box or a close request. `closing` belongs to the
// host's record of the window: a handler that closes its own window again does not run twice,
// and an error in the handler leaves the window open (the error goes on to the host).
inline void RunCloseHandler(Window& window, bool& closing) {
  if (closing) return;
  closing = true;
  try {
    window.Handle(EventKind::Close, "", 0);
  } catch (...) {
    closing = false;
    throw;
  }
  closing = false;
}

// One row of a window's binding table: (control, event) to handler.
template <class W>
struct Binding {
  std::string_view source;
  EventKind kind;
  std::variant<void (W::*)(), void (W::*)(int)> handler;
};

template <class W>
bool RunBinding(W& window, std::span<const Binding<W>> table, EventKind kind,
                std::string_view source, int key) {
  for (const Binding<W>& row : table) {
    if (row.kind != kind || row.source != source) continue;
    if (auto plain = std::get_if<void (W::*)()>(&row.handler)) {
      (window.**plain)();
    } else {
      (window.*std::get<void (W::*)(int)>(row.handler))(key);
    }
    return true;
  }
  return false;
}
