#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "board/layout.h"
#include "board/timer_pace.h"
#include "toolkit/qt_input_router.h"
#include "toolkit/qt_window.h"

class QAction;
class QMenuBar;
class QTimer;

// The Qt object behind one row of a layout table.
struct QtControl {
  const LayoutRow* row = nullptr;
  QWidget* widget = nullptr;  // labels, buttons, picture boxes, panels, edit fields
  QTimer* timer = nullptr;
  QAction* action = nullptr;  // menu items
};

using QtControlTable = std::map<std::string, QtControl, std::less<>>;

struct QtBuiltWindow {
  std::unique_ptr<QtWindow> window;
  QtControlTable controls;
};

// Builds a window, hidden, from its layout: the menu bar, the controls at their layout places
// and the timers (stopped), each named after its layout row, with their events routed to
// `deliver`. `closeBox` handles the window's close box (see QtWindow).
QtBuiltWindow BuildWindow(const WindowLayout& layout, const DeliverFunction& deliver,
                          QtInputRouter& router, std::function<bool()> closeBox);

// Builds the menu bar of a layout's menu items into `window`; nullptr when it has none.
QMenuBar* BuildMenuBar(const WindowLayout& layout, QWidget* window, const DeliverFunction& deliver,
                       QtControlTable& controls);
