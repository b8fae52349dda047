#pragma once

#include <QObject>
#include <functional>
#include <string_view>

#include "board/window.h"
#include "board/window_id.h"

// The host's one dispatch point, as the widgets' signal handlers and filters call it.
using DeliverFunction = std::function<void(WindowId, EventKind, std::string_view, int)>;

// Turns the raw input of buttons and edit fields into the window events the handlers expect:
// pointer movement over a button, Enter on a focused button (a click, as Space already is),
// mouse presses and key presses and releases in an edit field.
class QtInputRouter : public QObject {
 public:
  explicit QtInputRouter(DeliverFunction deliver);

  void WatchButton(QWidget* button, WindowId window);
  void WatchEdit(QWidget* edit, WindowId window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterButton(QWidget* button, QEvent* event);
  void FilterEdit(QWidget* edit, QEvent* event);

  DeliverFunction deliver_;
};
