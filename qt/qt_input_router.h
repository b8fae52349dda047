#pragma once

#include <QObject>
#include <QPointer>
#include <functional>
#include <string_view>

#include "board/window.h"
#include "board/window_id.h"

// The host's one dispatch point, as the widgets' signal handlers and filters call it.
using DeliverFunction = std::function<void(WindowId, EventKind, std::string_view, int)>;

// Turns the raw input of buttons, edit fields, picture boxes and labels into the window events
// the handlers expect: pointer movement over a button, Enter on a focused button (a click, as
// Space already is), mouse presses and key presses and releases in an edit field, a left click on
// a picture box or label and the keys on one that has the focus. Which of them a window takes
// is the core's to decide.
class QtInputRouter : public QObject {
 public:
  explicit QtInputRouter(DeliverFunction deliver);

  void WatchButton(QWidget* button, WindowId window);
  void WatchEdit(QWidget* edit, WindowId window);
  // A picture box or a label: the learner can click it while its window makes it clickable.
  void WatchClickable(QWidget* widget, WindowId window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool FilterButton(QWidget* button, QEvent* event);
  void FilterEdit(QWidget* edit, QEvent* event);
  bool FilterClickable(QWidget* widget, QEvent* event);

  DeliverFunction deliver_;
  // The picture box or label that the left mouse button went down on, until it comes up. Qt
  // makes the second press of a double click a double-click event, so a double click is one
  // click.
  QPointer<QWidget> pressed_;
};
