// Draws the core's records of single controls on their widgets, menu items and windows.
#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "qt/jpeg_loader.h"
#include "qt/qt_accessibility.h"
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
    if (property == Property::Caption) {
      window->setWindowTitle(ToQString(ShownCaption(record)));
      DrawAccessible(window, record);
    }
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
        found.action->setText(ToQString(ShownCaption(record)));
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
    case Property::Caption:
      DrawCaption(widget, record);
      return;
    case Property::AccessibleName:
      DrawAccessible(widget, record);
      return;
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

void QtHost::DrawCaption(QWidget* widget, const ControlRecord& record) {
  const QString caption = ToQString(ShownCaption(record));
  QString before;
  // A label says its name changed when its text does only while it has no name of its own; so a
  // label is named first when its name is a text and after when it is none, and a change is said
  // once.
  auto* label = record.kind == ControlKind::Label ? static_cast<QtLabel*>(widget) : nullptr;
  const bool namedFirst = !AccessibleNameOf(record).empty();
  if (namedFirst) DrawAccessible(widget, record);
  switch (record.kind) {
    case ControlKind::Label:
      before = label->text();
      label->SetCaption(caption);
      break;
    case ControlKind::GroupBox:
      static_cast<QGroupBox*>(widget)->setTitle(caption);
      break;
    case ControlKind::Edit: {
      // The learner's own typing is already on the field: setting it again would move the
      // cursor.
      auto* edit = static_cast<QLineEdit*>(widget);
      if (edit->text() != caption) edit->setText(caption);
      break;
    }
    default:
      // Buttons of every kind: push, radio, check.
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(caption);
      break;
  }
  if (!namedFirst) DrawAccessible(widget, record);
  // A live text is heard as it changes, wherever the focus is.
  if (record.live && label != nullptr && before != caption) SayTextChanged(widget, before, caption);
}

void QtHost::DrawAccessible(QWidget* widget, const ControlRecord& record) {
  // Qt says a name or description changed at every setting, also of the same text.
  const QString name = ToQString(AccessibleNameOf(record));
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
  const QString description = ToQString(AccessibleDescriptionOf(record));
  if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

void QtHost::ReadPicture(const Control&, std::string_view path) {
  // Decoded at every call: a picture that cannot be read fails the call that asked for it.
  const DecodedPicture picture = LoadJpegFile(FindDataFile(path, options_.dataFolder));
  const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                     QImage::Format_RGB888);
  pictures_[std::string(path)] = QPixmap::fromImage(image);  // copies the pixels
}
