// The BoardView operations on single controls of a realized window.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <stdexcept>

#include "board/toolkit_error.h"
#include "toolkit/jpeg_loader.h"
#include "toolkit/qt_data_files.h"
#include "toolkit/qt_host.h"
#include "toolkit/qt_label.h"
#include "toolkit/qt_text.h"

namespace {

// Returns the exception instead of throwing it, so that callers write `throw Misuse(...)` and the
// compiler sees that the path ends there, as in the default branch of GetCaption, which has no
// value to return. The text reads window name, dot, control name, then the complaint.
std::logic_error Misuse(const Control& control, const std::string& what) {
  return std::logic_error(std::string(WindowName(control.window)) + "." + control.name + " " +
                          what);
}

}  // namespace

// Realized throws first when the window has not been realized; an unknown name throws here. The
// reference points into the window's own control table, so it must not be kept beyond the life of
// that window's entry.
const QtControl& QtHost::Find(const Control& control) const {
  const QtControlTable& controls = Realized(control.window).built.controls;
  const auto found = controls.find(control.name);
  if (found == controls.end()) {
    throw std::logic_error(std::string(WindowName(control.window)) + " has no control named \"" +
                           control.name + "\"");
  }
  return found->second;
}

// A Control that stands for the window itself resolves to the top-level widget without a table
// lookup. Timers and menu items have no widget and throw, which is how the position and colour
// methods below refuse them.
QWidget* QtHost::WidgetOf(const Control& control) const {
  if (control.IsWindow()) return Realized(control.window).built.window.get();
  QWidget* widget = Find(control).widget;
  if (widget == nullptr) throw Misuse(control, "is not a control on the window");
  return widget;
}

void QtHost::SetCaption(const Control& control, std::string_view text) {
  const QString caption = ToQString(text);
  if (control.IsWindow()) {
    WidgetOf(control)->setWindowTitle(caption);
    return;
  }
  const QtControl& found = Find(control);
  // Each static_cast below relies on the row's kind telling the real class of the widget, so a new
  // kind needs its own case here and in GetCaption.
  switch (found.row->kind) {
    case ControlKind::Label:
      // Goes through QtLabel rather than QLabel::setText, because only QtLabel::SetCaption also
      // fits the label's size to the new text.
      static_cast<QtLabel*>(found.widget)->SetCaption(caption);
      return;
    case ControlKind::Button:
    case ControlKind::RadioButton:
      static_cast<QAbstractButton*>(found.widget)->setText(caption);
      return;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(found.widget)->setTitle(caption);
      return;
    case ControlKind::Edit:
      static_cast<QLineEdit*>(found.widget)->setText(caption);
      return;
    case ControlKind::MenuItem:
      found.action->setText(caption);
      return;
    default:
      throw Misuse(control, "has no caption");
  }
}

// Accepts the same kinds as SetCaption and throws for the others. Text comes back as UTF-8, which
// is what toStdString produces.
std::string QtHost::GetCaption(const Control& control) const {
  if (control.IsWindow()) return WidgetOf(control)->windowTitle().toStdString();
  const QtControl& found = Find(control);
  switch (found.row->kind) {
    case ControlKind::Label:
      return static_cast<QLabel*>(found.widget)->text().toStdString();
    case ControlKind::Button:
    case ControlKind::RadioButton:
      return static_cast<QAbstractButton*>(found.widget)->text().toStdString();
    case ControlKind::GroupBox:
      return static_cast<QGroupBox*>(found.widget)->title().toStdString();
    case ControlKind::Edit:
      return static_cast<QLineEdit*>(found.widget)->text().toStdString();
    case ControlKind::MenuItem:
      return found.action->text().toStdString();
    default:
      throw Misuse(control, "has no caption");
  }
}

void QtHost::SetEnabled(const Control& control, bool on) {
  if (control.IsWindow()) {
    WidgetOf(control)->setEnabled(on);
    return;
  }
  const QtControl& found = Find(control);
  // Tested before the action and widget: a timer row has neither, so it would otherwise reach the
  // last branch with a null widget.
  if (found.timer != nullptr) {
    // Mixing the two switches up would leave a timer silently running.
    throw Misuse(control, "is a timer: use SetTimerEnabled");
  }
  if (found.action != nullptr) {
    found.action->setEnabled(on);
  } else {
    found.widget->setEnabled(on);
  }
}

void QtHost::SetVisible(const Control& control, bool on) {
  if (control.IsWindow()) {
    // ShowWindow also raises and activates the window. HideWindow does not run the window's close
    // handler; only CloseWindow does.
    on ? ShowWindow(control.window) : HideWindow(control.window);
    return;
  }
  const QtControl& found = Find(control);
  if (found.action != nullptr) {
    found.action->setVisible(on);
  } else if (found.widget != nullptr) {
    found.widget->setVisible(on);
  } else {
    // Timer rows end up here, having neither an action nor a widget.
    throw Misuse(control, "cannot be shown or hidden");
  }
}

// Positions are relative to the parent widget for a control, but to the screen for a top-level
// window.
int QtHost::GetLeft(const Control& control) const {
  return WidgetOf(control)->x();
}

int QtHost::GetTop(const Control& control) const {
  return WidgetOf(control)->y();
}

void QtHost::SetLeft(const Control& control, int pixels) {
  QWidget* widget = WidgetOf(control);
  widget->move(pixels, widget->y());
}

void QtHost::SetTop(const Control& control, int pixels) {
  QWidget* widget = WidgetOf(control);
  widget->move(widget->x(), pixels);
}

void QtHost::LoadPicture(const Control& pictureBox, std::string_view path) {
  const QtControl& found = Find(pictureBox);
  if (found.row->kind != ControlKind::Picture) throw Misuse(pictureBox, "is no picture box");
  // If finding or decoding the file throws, setPixmap is not reached and the box keeps the picture
  // it had.
  const DecodedPicture picture = LoadJpegFile(FindDataFile(path, options_.dataFolder));
  // QImage only wraps the decoded bytes, so `picture` must outlive it. The row length is given
  // explicitly because the rows are packed, while QImage would otherwise assume rows padded to
  // four bytes: a picture 5 pixels wide has 15 bytes a row, not 16.
  const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                     QImage::Format_RGB888);
  static_cast<QLabel*>(found.widget)->setPixmap(QPixmap::fromImage(image));  // copies the pixels
}

void QtHost::ClearPicture(const Control& pictureBox) {
  const QtControl& found = Find(pictureBox);
  if (found.row->kind != ControlKind::Picture) throw Misuse(pictureBox, "is no picture box");
  static_cast<QLabel*>(found.widget)->setPixmap(QPixmap());
}

void QtHost::SetChecked(const Control& menuItem, bool on) {
  const QtControl& found = Find(menuItem);
  // An action that is not checkable would show no mark, so it is refused like a control that is no
  // menu item at all.
  if (found.action == nullptr || !found.action->isCheckable())
    throw Misuse(menuItem, "is no menu item with a check mark");
  found.action->setChecked(on);
}

void QtHost::SetTimerEnabled(const Control& timer, bool on) {
  QTimer* found = Find(timer).timer;
  if (found == nullptr) throw Misuse(timer, "is no timer");
  if (!on) {
    found->stop();
  } else if (!found->isActive()) {
    found->start();  // switching on a running timer does not restart its interval
  }
}

bool QtHost::IsTimerEnabled(const Control& timer) const {
  const QTimer* found = Find(timer).timer;
  if (found == nullptr) throw Misuse(timer, "is no timer");
  return found->isActive();
}

void QtHost::SetFontColor(const Control& label, Rgb color) {
  // Works for the window and for every control with a widget, not just labels; timers and menu
  // items throw in WidgetOf.
  SetTextColor(WidgetOf(label), color);
}
