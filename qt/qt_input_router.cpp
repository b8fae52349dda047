#include "qt/qt_input_router.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVariant>
#include <QWidget>
#include <string>
#include <utility>

#include "qt/qt_key_codes.h"

namespace {

constexpr char kWindowProperty[] = "sortdemoWindow";
constexpr char kKindProperty[] = "sortdemoInput";
constexpr int kButtonInput = 1;
constexpr int kEditInput = 2;
constexpr int kClickableInput = 3;

void Tag(QWidget* widget, WindowId window, int input) {
  widget->setProperty(kWindowProperty, static_cast<int>(window));
  widget->setProperty(kKindProperty, input);
}

WindowId WindowOf(const QObject* object) {
  return static_cast<WindowId>(object->property(kWindowProperty).toInt());
}

// The host finds the control's record by this name. The string is a temporary that lives until the
// deliver call returns, so a receiver keeping the name must copy it.
std::string NameOf(const QObject* object) {
  return object->objectName().toStdString();
}

bool IsEnterKey(const QEvent* event) {
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Tab and Shift+Tab move the focus along Qt's chain, which follows the core's Tab order.
bool IsTabKey(const QKeyEvent& key) {
  return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

}  // namespace

QtInputRouter::QtInputRouter(DeliverFunction deliver) : deliver_(std::move(deliver)) {}

void QtInputRouter::WatchButton(QWidget* button, WindowId window) {
  Tag(button, window, kButtonInput);
  button->setMouseTracking(true);  // moves without a pressed mouse button are reported too
  button->installEventFilter(this);
}

void QtInputRouter::WatchEdit(QWidget* edit, WindowId window) {
  Tag(edit, window, kEditInput);
  edit->installEventFilter(this);
}

void QtInputRouter::WatchClickable(QWidget* widget, WindowId window) {
  Tag(widget, window, kClickableInput);
  widget->installEventFilter(this);
}

bool QtInputRouter::eventFilter(QObject* watched, QEvent* event) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return false;
  switch (widget->property(kKindProperty).toInt()) {
    case kButtonInput:
      return FilterButton(widget, event);
    case kEditInput:
      FilterEdit(widget, event);
      return false;
    case kClickableInput:
      return FilterClickable(widget, event);
    default:
      return false;
  }
}

bool QtInputRouter::FilterButton(QWidget* button, QEvent* event) {
  // A filter runs before the widget's own handling, so input to a disabled button is held back
  // here.
  if (!button->isEnabled()) return false;
  if (event->type() == QEvent::MouseMove) {
    deliver_(WindowOf(button), EventKind::MouseMove, NameOf(button), 0);
    return false;
  }
  if (event->type() == QEvent::KeyPress && IsEnterKey(event)) {
    // The click goes out through the button's own signals; nothing is delivered from here.
    static_cast<QAbstractButton*>(button)->click();
    return true;
  }
  // Escape on a focused button is the window's, as on any other control: it may cancel.
  if (event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    deliver_(WindowOf(button), EventKind::KeyDown, NameOf(button),
             VirtualKeyCode(*static_cast<QKeyEvent*>(event)));
    return true;
  }
  return false;
}

void QtInputRouter::FilterEdit(QWidget* edit, QEvent* event) {
  if (!edit->isEnabled()) return;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        deliver_(WindowOf(edit), EventKind::Click, NameOf(edit), 0);
      }
      break;
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Delivered before the field takes the key: typing 5 after "12", the receiver still finds
      // "12" now and "125" at the key-up.
      deliver_(WindowOf(edit), EventKind::KeyDown, NameOf(edit), VirtualKeyCode(*key));
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // A held key repeats its key-down only, as the handlers were written for.
      if (!key->isAutoRepeat())
        deliver_(WindowOf(edit), EventKind::KeyUp, NameOf(edit), VirtualKeyCode(*key));
      break;
    }
    default:
      break;
  }
}

bool QtInputRouter::FilterClickable(QWidget* widget, QEvent* event) {
  if (!widget->isEnabled()) return false;
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) pressed_ = widget;
      return false;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() != Qt::LeftButton) return false;
      // A click is the press and the release on the same widget: one let go elsewhere is none.
      const bool click = pressed_ == widget && widget->rect().contains(mouse->position().toPoint());
      pressed_ = nullptr;
      if (click) deliver_(WindowOf(widget), EventKind::Click, NameOf(widget), 0);
      return false;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      // Only a picture or label the learner can click takes the focus, so these keys are its:
      // the core clicks it on Enter and Space and moves among the clickable ones on the arrows.
      const auto* key = static_cast<QKeyEvent*>(event);
      const int code = VirtualKeyCode(*key);
      if (IsTabKey(*key) || code == 0) return false;
      if (event->type() == QEvent::KeyPress) {
        deliver_(WindowOf(widget), EventKind::KeyDown, NameOf(widget), code);
      } else if (!key->isAutoRepeat()) {
        deliver_(WindowOf(widget), EventKind::KeyUp, NameOf(widget), code);
      }
      return true;
    }
    default:
      return false;
  }
}
