/*
 * Finds the widgets, actions and timers of a window by object name and turns what they show into a
 * ControlRecord. ReadControlState goes from the layout row, which tells the kind, to the object of
 * that name and reads its properties; a missing object gives no record instead of an error. A
 * picture box is read from its pixels, which are hashed and looked up among the tiles' hashes.
 * That map is the only state kept here and is filled once, so LearnTilePictures has to run while
 * the tiles' files are in place.
 */
#include "testing/qt/qt_widget_state.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCryptographicHash>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <map>
#include <string>

#include "board/element_picture.h"
#include "qt/jpeg_loader.h"
#include "qt/qt_host.h"

namespace {

QString ToQ(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

const LayoutRow* RowOf(const Window& window, std::string_view name) {
  for (const LayoutRow& row : window.Layout().controls) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

bool IsWidgetKind(ControlKind kind) {
  return KindFacts(kind).drawn;
}

// The size is hashed with the pixels, since 2x8 and 4x4 images of one colour hold the same 64
// bytes. Converting to 32 bits a pixel first makes different formats comparable and leaves no
// padding at the line ends.
QByteArray Fingerprint(const QImage& image) {
  const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  hash.addData(
      QByteArrayView(reinterpret_cast<const char*>(pixels.constBits()), pixels.sizeInBytes()));
  hash.addData(QByteArray::number(pixels.width()) + "x" + QByteArray::number(pixels.height()));
  return hash.result();
}

// The tiles' pictures by what they look like, read once from the program's Images/ (before any
// scenario takes a file away), as the host shows them.
const std::map<QByteArray, std::string>& TilesByLook() {
  static const std::map<QByteArray, std::string> tiles = [] {
    std::map<QByteArray, std::string> found;
    for (int value = 1; value <= 50; ++value) {
      const std::string path = ElementPicturePath(value);
      try {
        const DecodedPicture picture = LoadJpegFile(path);
        // The image only borrows the decoded bytes, so `picture` must outlive it. The line length
        // is given because the rows are packed: a width of 5 takes 15 bytes, where QImage would
        // otherwise expect 16.
        const QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                           QImage::Format_RGB888);
        // The trip through QPixmap gives the pixels the conversion that a box's pixmap has gone
        // through, without which the hashes might differ. Of two tiles that look alike the first
        // path stays, as emplace does not overwrite.
        found.emplace(Fingerprint(QPixmap::fromImage(image).toImage()), path);
      } catch (const std::exception&) {
        // a tile that does not load is a picture no box can show
      }
    }
    return found;
  }();
  return tiles;
}

// The path of the tile a picture box shows, read from its pixels.
std::optional<std::string> ShownPicture(const QLabel* box) {
  const QPixmap pixmap = box->pixmap();
  if (pixmap.isNull()) return std::nullopt;
  const auto found = TilesByLook().find(Fingerprint(pixmap.toImage()));
  // An unknown picture still gives a text, such as "a 40x30 picture of no tile", so that a failed
  // check tells it from an empty box.
  if (found == TilesByLook().end()) {
    return "a " + std::to_string(pixmap.width()) + "x" + std::to_string(pixmap.height()) +
           " picture of no tile";
  }
  return found->second;
}

Rgb TextColor(const QWidget* widget) {
  // The Active group is named so that the answer does not change when the window loses activation
  // or the control is disabled.
  const QColor color = widget->palette().color(QPalette::Active, QPalette::WindowText);
  return Rgb{static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
             static_cast<std::uint8_t>(color.blue())};
}

std::string Caption(const QWidget* widget) {
  // A label that holds a pixmap has no text, so a picture box reads as an empty caption, the same
  // as a widget of none of these classes.
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    return button->text().toStdString();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text().toStdString();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget))
    return group->title().toStdString();
  return "";
}

// The widget the Qt host makes for a kind: a button of any kind is a push button, or a button
// with a mark when its kind shows one.
bool IsWidgetOfKind(QWidget* widget, ControlKind kind) {
  switch (kind) {
    case ControlKind::Label:
    case ControlKind::Picture:
      return qobject_cast<QLabel*>(widget) != nullptr;
    case ControlKind::Edit:
      return qobject_cast<QLineEdit*>(widget) != nullptr;
    case ControlKind::GroupBox:
      return qobject_cast<QGroupBox*>(widget) != nullptr;
    case ControlKind::Panel:
      return true;
    default: {
      const auto* button = qobject_cast<QAbstractButton*>(widget);
      // Both sides must agree: a plain button is refused where the kind shows a mark, and so is a
      // checkable one where it shows none.
      return button != nullptr && button->isCheckable() == (KindFacts(kind).mark != KindMark::None);
    }
  }
}

// What a screen reader is told of the object: its name and description, as Qt's accessibility
// interface of it gives them.
void ReadAccessible(QObject* object, ControlRecord& state) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr) return;
  state.accessibleName = accessible->text(QAccessible::Name).toStdString();
  state.accessibleDescription = accessible->text(QAccessible::Description).toStdString();
}

// A menu item is told as one of its menu's (or the menu bar's) children.
void ReadMenuItemAccessible(QAction* item, ControlRecord& state) {
  // An action may sit in several holders; the first child that stands for it is taken.
  for (QObject* holder : item->associatedObjects()) {
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(holder);
    if (menu == nullptr) continue;
    for (int i = 0; i < menu->childCount(); ++i) {
      QAccessibleInterface* child = menu->child(i);
      if (child != nullptr && child->object() == item) {
        state.accessibleName = child->text(QAccessible::Name).toStdString();
        state.accessibleDescription = child->text(QAccessible::Description).toStdString();
        return;
      }
    }
  }
}

}  // namespace

void LearnTilePictures() {
  TilesByLook();
}

QWidget* WidgetOf(const QtHost& host, const Window& window, std::string_view name) {
  QWidget* top = host.WindowWidget(window.Id());
  if (top == nullptr) return nullptr;
  if (name == WindowName(window.Id())) return top;
  const LayoutRow* row = RowOf(window, name);
  if (row == nullptr || !IsWidgetKind(row->kind)) return nullptr;
  // The search goes through all levels, as a control may lie inside a panel. A widget of the right
  // name but the wrong class counts as missing.
  QWidget* widget = top->findChild<QWidget*>(ToQ(name));
  return widget != nullptr && IsWidgetOfKind(widget, row->kind) ? widget : nullptr;
}

QAction* MenuItemOf(const QtHost& host, const Window& window, std::string_view name) {
  QWidget* top = host.WindowWidget(window.Id());
  const LayoutRow* row = RowOf(window, name);
  if (top == nullptr || row == nullptr || row->kind != ControlKind::MenuItem) return nullptr;
  return top->findChild<QAction*>(ToQ(name));
}

std::optional<ControlRecord> ReadControlState(const QtHost& host, const Window& window,
                                              std::string_view name) {
  const QWidget* top = host.WindowWidget(window.Id());
  if (top == nullptr) return std::nullopt;
  ControlRecord state;
  state.name = std::string(name);
  // The window itself is answered before the layout lookup, with Qt's effective visible and
  // enabled state, unlike the controls below.
  if (name == WindowName(window.Id())) {
    state.kind = ControlKind::Panel;
    state.caption = top->windowTitle().toStdString();
    state.visible = top->isVisible();
    state.enabled = top->isEnabled();
    state.left = top->x();
    state.top = top->y();
    ReadAccessible(const_cast<QWidget*>(top), state);
    return state;
  }
  const LayoutRow* row = RowOf(window, name);
  if (row == nullptr) return std::nullopt;
  state.kind = row->kind;
  state.parent = std::string(row->parent);
  state.maxLength = row->maxLength;
  if (row->kind == ControlKind::Timer) {
    // Only direct children of the window's widget are searched, so a timer that belongs to
    // something deeper inside is not found by mistake.
    const auto* timer = top->findChild<QTimer*>(ToQ(name), Qt::FindDirectChildrenOnly);
    if (timer == nullptr) return std::nullopt;
    state.running = timer->isActive();
    return state;
  }
  if (row->kind == ControlKind::MenuItem) {
    QAction* item = MenuItemOf(host, window, name);
    if (item == nullptr) return std::nullopt;
    state.caption = item->text().toStdString();
    state.enabled = item->isEnabled();
    state.visible = item->isVisible();
    state.checked = item->isChecked();
    ReadMenuItemAccessible(item, state);
    return state;
  }
  QWidget* widget = WidgetOf(host, window, name);
  if (widget == nullptr) return std::nullopt;
  state.caption = Caption(widget);
  ReadAccessible(widget, state);
  // The control's own switches, as the program set them; its panel's are read on their own.
  state.enabled = !widget->testAttribute(Qt::WA_ForceDisabled);
  // isHidden tells whether this widget itself was hidden, so a control in a hidden panel can still
  // read as visible.
  state.visible = !widget->isHidden();
  state.left = widget->x();
  state.top = widget->y();
  state.color = TextColor(widget);
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
    state.checked = button->isCheckable() && button->isChecked();
  // WidgetOf has already matched the class to the kind, which the static_cast relies on.
  if (row->kind == ControlKind::Picture)
    state.picture = ShownPicture(static_cast<const QLabel*>(widget));
  return state;
}
