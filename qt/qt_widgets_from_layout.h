#pragma once

#include <QIcon>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "board/layout.h"
#include "board/timer_pace.h"
#include "qt/qt_input_router.h"
#include "qt/qt_window.h"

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

// A text of the logic as a window shows it: in the program's language.
using ShownText = std::function<std::string(std::string_view)>;

struct QtBuiltWindow {
  std::unique_ptr<QtWindow> window;
  QtControlTable controls;
};

// Builds a window, hidden, from its layout, in two parts. The frame is the top-level widget with
// its title, `icon` when the layout shows one, and place, and the timers (stopped). `closeBox`
// handles the window's close box (see QtWindow).
QtBuiltWindow BuildWindowFrame(const WindowLayout& layout, const DeliverFunction& deliver,
                               const QIcon& icon, std::function<bool()> closeBox,
                               const ShownText& shown);
// The contents are the menu bar and the controls at their layout places, in the frame, which
// then takes its size. Every timer, widget and menu item is named after its layout row, with its
// events routed to `deliver`. Captions and the title are shown through `shown`, an edit field's
// text as it stands.
void BuildWindowContents(const WindowLayout& layout, const DeliverFunction& deliver,
                         QtInputRouter& router, QtBuiltWindow& built, const ShownText& shown);
// Makes the built window's client area `width` x `height` pixels, its menu bar as wide; the
// window keeps its top-left corner, unless it then leaves the screen.
void SetClientSize(QtBuiltWindow& built, int width, int height);
// A shown window that reaches past the right or bottom edge of its screen's free area moves left
// and up until it fits, as far as the free area's left and top edges.
void KeepOnScreen(QWidget* window);

// Whether BuildMenuBar makes this menu item one with a check or radio mark.
bool IsCheckableMenuItem(const WindowLayout& layout, const LayoutRow& row);

// Builds the menu bar of a layout's menu items into `window`; nullptr when it has none.
QMenuBar* BuildMenuBar(const WindowLayout& layout, QWidget* window, const DeliverFunction& deliver,
                       QtControlTable& controls, const ShownText& shown);
