// Draws the core's records of single controls on their widgets, menu items and windows.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "qt/jpeg_loader.h"
#include "qt/qt_data_files.h"
#include "qt/qt_host.h"
#include "qt/qt_label.h"
#include "qt/qt_text.h"

void QtHost::ControlChanged(const Control& control, const ControlRecord& record,
                            Property property) {
  // A window not built yet is drawn from its records when it is.
  if (!control.IsWindow() && !Built(control.window).contentsBuilt) return;
  Draw(control, record, property);
}

void QtHost::Draw(const Control& control, const ControlRecord& record, Property property) {
  BuiltWindow& built = Built(control.window);
  if (control.IsWindow()) {
    QWidget* window = built.built.window.get();
    if (property == Property::Caption) window->setWindowTitle(ToQString(record.caption));
    if (property == Property::Enabled) window->setEnabled(record.enabled);
    if (property == Property::Left || property == Property::Top)
      window->move(record.left, record.top);
    // A window whose widgets are not built yet gets its size when they are.
    if (property == Property::Size && built.contentsBuilt)
      SetClientSize(built.built, record.width, record.height);
    return;
  }
  const QtControl& found = built.built.controls.at(control.name);
  if (found.action != nullptr) {
    switch (property) {
      case Property::Caption:
        found.action->setText(ToQString(record.caption));
        return;
      case Property::Enabled:
        found.action->setEnabled(record.enabled);
        return;
      case Property::Visible:
        found.action->setVisible(record.visible);
        return;
      case Property::Checked:
        if (found.action->isCheckable()) found.action->setChecked(record.checked);
        return;
      default:
        return;
    }
  }
  QWidget* widget = found.widget;
  if (widget == nullptr) return;  // a timer
  switch (property) {
    case Property::Caption: {
      const QString caption = ToQString(record.caption);
      switch (record.kind) {
        case ControlKind::Label:
          static_cast<QtLabel*>(widget)->SetCaption(caption);
          return;
        case ControlKind::GroupBox:
          static_cast<QGroupBox*>(widget)->setTitle(caption);
          return;
        case ControlKind::Edit: {
          // The learner's own typing is already on the field: setting it again would move the
          // cursor.
          auto* edit = static_cast<QLineEdit*>(widget);
          if (edit->text() != caption) edit->setText(caption);
          return;
        }
        default:
          // Buttons of every kind: push, radio, check.
          if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(caption);
          return;
      }
    }
    case Property::Enabled:
      widget->setEnabled(record.enabled);
      return;
    case Property::Visible:
      widget->setVisible(record.visible);
      return;
    case Property::Left:
    case Property::Top:
      widget->move(record.left, record.top);
      return;
    case Property::Picture: {
      QPixmap pixmap;
      if (record.picture) {
        const auto read = pictures_.find(*record.picture);
        if (read != pictures_.end()) pixmap = read->second;
      }
      static_cast<QLabel*>(widget)->setPixmap(pixmap);
      return;
    }
    case Property::Color:
      SetTextColor(widget, record.color);
      return;
    case Property::Size:
      return;  // only a window changes its width
    case Property::Clickable:
      // A picture or label the learner can click takes the focus from Tab and clicks, as a
      // button does. Made unclickable with the focus, it keeps it until the core moves it on.
      widget->setFocusPolicy(record.clickable ? Qt::StrongFocus : Qt::NoFocus);
      if (record.clickable) {
        widget->setCursor(Qt::PointingHandCursor);
      } else {
        widget->unsetCursor();
      }
      widget->update();  // the focus frame shows only while it is clickable
      return;
    case Property::Checked:
      if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
        // Checking it here is no click of the learner's.
        const QSignalBlocker quiet(widget);
        button->setChecked(record.checked);
      }
      return;
  }
}

void QtHost::ReadPicture(const Control&, std::string_view path) {
  // Decoded at every call: a picture that cannot be read fails the call that asked for it.
  const DecodedPicture picture = LoadJpegFile(FindDataFile(path, options_.dataFolder));
  const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                     QImage::Format_RGB888);
  pictures_[std::string(path)] = QPixmap::fromImage(image);  // copies the pixels
}
