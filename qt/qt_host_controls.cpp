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
#include "qt/jpeg_loader.h"
#include "qt/qt_data_files.h"
#include "qt/qt_host.h"
#include "qt/qt_label.h"
#include "qt/qt_text.h"

namespace {

std::logic_error Misuse(const Control& control, const std::string& what) {
  return std::logic_error(std::string(WindowName(control.window)) + "." + control.name + " " +
                          what);
}

std::logic_error NoSuchControl(const Control& control) {
  return std::logic_error(std::string(WindowName(control.window)) + " has no control named \"" +
                          control.name + "\"");
}

bool HasCaption(ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Button:
    case ControlKind::RadioButton:
    case ControlKind::GroupBox:
    case ControlKind::Edit:
    case ControlKind::MenuItem:
      return true;
    default:
      return false;
  }
}

// Controls that are widgets on the window, as opposed to timers and menu items.
bool IsWidget(ControlKind kind) {
  return kind != ControlKind::Timer && kind != ControlKind::MenuItem;
}

}  // namespace

const LayoutRow& QtHost::RowOf(const Control& control) const {
  const LayoutRow* row = Realized(control.window).window->Layout().Find(control.name);
  if (row == nullptr) throw NoSuchControl(control);
  return *row;
}

bool QtHost::Pending(const Control& control) const {
  if (control.IsWindow() || Realized(control.window).contentsBuilt) return false;
  return RowOf(control).kind != ControlKind::Timer;
}

QtPendingControls& QtHost::PendingOf(const Control& control) const {
  return Realized(control.window).pending;
}

const QtControl& QtHost::Find(const Control& control) const {
  const QtControlTable& controls = Realized(control.window).built.controls;
  const auto found = controls.find(control.name);
  if (found == controls.end()) throw NoSuchControl(control);
  return found->second;
}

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
  if (Pending(control)) {
    const LayoutRow& row = RowOf(control);
    if (!HasCaption(row.kind)) throw Misuse(control, "has no caption");
    PendingOf(control).KeepCaption(
        row, std::string(text),
        [this, control, kept = std::string(text)] { SetCaption(control, kept); });
    return;
  }
  const QtControl& found = Find(control);
  switch (found.row->kind) {
    case ControlKind::Label:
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

std::string QtHost::GetCaption(const Control& control) const {
  if (control.IsWindow()) return WidgetOf(control)->windowTitle().toStdString();
  if (Pending(control)) {
    const LayoutRow& row = RowOf(control);
    if (!HasCaption(row.kind)) throw Misuse(control, "has no caption");
    return PendingOf(control).Caption(row);
  }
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
  if (Pending(control)) {
    PendingOf(control).Keep(control.name, QtPendingControls::Property::Enabled,
                            [this, control, on] { SetEnabled(control, on); });
    return;
  }
  const QtControl& found = Find(control);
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
    on ? ShowWindow(control.window) : HideWindow(control.window);
    return;
  }
  if (Pending(control)) {
    PendingOf(control).Keep(control.name, QtPendingControls::Property::Visible,
                            [this, control, on] { SetVisible(control, on); });
    return;
  }
  const QtControl& found = Find(control);
  if (found.action != nullptr) {
    found.action->setVisible(on);
  } else if (found.widget != nullptr) {
    found.widget->setVisible(on);
  } else {
    throw Misuse(control, "cannot be shown or hidden");
  }
}

// The row of a control whose widget is not built yet, if it is to have one.
const LayoutRow& QtHost::PendingWidgetRow(const Control& control) const {
  const LayoutRow& row = RowOf(control);
  if (!IsWidget(row.kind)) throw Misuse(control, "is not a control on the window");
  return row;
}

int QtHost::GetLeft(const Control& control) const {
  if (Pending(control)) return PendingOf(control).Left(PendingWidgetRow(control));
  return WidgetOf(control)->x();
}

int QtHost::GetTop(const Control& control) const {
  if (Pending(control)) return PendingOf(control).Top(PendingWidgetRow(control));
  return WidgetOf(control)->y();
}

void QtHost::SetLeft(const Control& control, int pixels) {
  if (Pending(control)) {
    PendingOf(control).KeepLeft(PendingWidgetRow(control), pixels,
                                [this, control, pixels] { SetLeft(control, pixels); });
    return;
  }
  QWidget* widget = WidgetOf(control);
  widget->move(pixels, widget->y());
}

void QtHost::SetTop(const Control& control, int pixels) {
  if (Pending(control)) {
    PendingOf(control).KeepTop(PendingWidgetRow(control), pixels,
                               [this, control, pixels] { SetTop(control, pixels); });
    return;
  }
  QWidget* widget = WidgetOf(control);
  widget->move(widget->x(), pixels);
}

void QtHost::LoadPicture(const Control& pictureBox, std::string_view path) {
  if (RowOf(pictureBox).kind != ControlKind::Picture) throw Misuse(pictureBox, "is no picture box");
  // Decoded now in any case: a picture that cannot be read fails the call that asked for it.
  const DecodedPicture picture = LoadJpegFile(FindDataFile(path, options_.dataFolder));
  const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                     QImage::Format_RGB888);
  SetPixmap(pictureBox, QPixmap::fromImage(image));  // copies the pixels
}

void QtHost::ClearPicture(const Control& pictureBox) {
  if (RowOf(pictureBox).kind != ControlKind::Picture) throw Misuse(pictureBox, "is no picture box");
  SetPixmap(pictureBox, QPixmap());
}

void QtHost::SetPixmap(const Control& pictureBox, const QPixmap& pixmap) {
  if (Pending(pictureBox)) {
    PendingOf(pictureBox)
        .Keep(pictureBox.name, QtPendingControls::Property::Picture,
              [this, pictureBox, pixmap] { SetPixmap(pictureBox, pixmap); });
    return;
  }
  static_cast<QLabel*>(Find(pictureBox).widget)->setPixmap(pixmap);
}

void QtHost::SetChecked(const Control& menuItem, bool on) {
  if (Pending(menuItem)) {
    if (!IsCheckableMenuItem(Realized(menuItem.window).window->Layout(), RowOf(menuItem)))
      throw Misuse(menuItem, "is no menu item with a check mark");
    PendingOf(menuItem).Keep(menuItem.name, QtPendingControls::Property::Checked,
                             [this, menuItem, on] { SetChecked(menuItem, on); });
    return;
  }
  const QtControl& found = Find(menuItem);
  if (found.action == nullptr || !found.action->isCheckable())
    throw Misuse(menuItem, "is no menu item with a check mark");
  found.action->setChecked(on);
}

void QtHost::SetTimerEnabled(const Control& timer, bool on) {
  if (Pending(timer)) throw Misuse(timer, "is no timer");
  QTimer* found = Find(timer).timer;
  if (found == nullptr) throw Misuse(timer, "is no timer");
  if (!on) {
    found->stop();
  } else if (!found->isActive()) {
    found->start();  // switching on a running timer does not restart its interval
  }
}

bool QtHost::IsTimerEnabled(const Control& timer) const {
  if (Pending(timer)) throw Misuse(timer, "is no timer");
  const QTimer* found = Find(timer).timer;
  if (found == nullptr) throw Misuse(timer, "is no timer");
  return found->isActive();
}

void QtHost::SetFontColor(const Control& label, Rgb color) {
  if (Pending(label)) {
    PendingWidgetRow(label);
    PendingOf(label).Keep(label.name, QtPendingControls::Property::Color,
                          [this, label, color] { SetFontColor(label, color); });
    return;
  }
  SetTextColor(WidgetOf(label), color);
}
