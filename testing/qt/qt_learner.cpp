#include "testing/qt/qt_learner.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>
#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "hostcore/key_codes.h"
#include "hostcore/utf8_text.h"
#include "qt/qt_key_codes.h"

namespace qt_learner {
namespace {

bool WindowTakesInput(const QWidget* window) {
  if (window == nullptr || !window->isVisible() || !window->isEnabled()) return false;
  const QWidget* modal = QApplication::activeModalWidget();
  return modal == nullptr || modal == window;
}

QWindow* HandleOf(QWidget* widget) {
  QWidget* window = widget->window();
  if (window->windowHandle() == nullptr) {
    throw std::logic_error("the window of " + widget->objectName().toStdString() +
                           " has no native window");
  }
  return window->windowHandle();
}

QPoint MiddleInWindow(QWidget* widget, const QRect& area) {
  return widget->mapTo(widget->window(), area.center());
}

// The key a keyboard gives for a program key code, and the text it types.
struct KeyStroke {
  Qt::Key key;
  QString text;
};

KeyStroke StrokeOfCode(int code) {
  const Qt::Key key = QtKeyOfCode(code);
  if (key == Qt::Key_unknown) {
    throw std::logic_error("no key of code " + std::to_string(code) + " on the keyboard");
  }
  if (code >= '0' && code <= '9') return {key, QString(QChar(code))};
  if (code >= 'A' && code <= 'Z') return {key, QString(QChar(code)).toLower()};
  for (const NamedKey& named : NamedKeys()) {
    if (named.code == code) return {key, QString::fromUtf8(named.text.data(), named.text.size())};
  }
  return {key, QString()};
}

// A typed character: Latin letters and digits are the keys of their capitals, other characters
// keys of their own (the program sees no code for them).
KeyStroke StrokeOfCharacter(std::string_view character) {
  const QString text =
      QString::fromUtf8(character.data(), static_cast<qsizetype>(character.size()));
  if (text.size() != 1) return {Qt::Key_unknown, text};
  return {Qt::Key(text.at(0).toUpper().unicode()), text};
}

void Stroke(QWidget* focused, const KeyStroke& stroke) {
  QPointer<QWidget> alive(focused);
  QWindow* window = HandleOf(focused);
  QTest::sendKeyEvent(QTest::Press, window, stroke.key, stroke.text, Qt::NoModifier);
  if (alive.isNull()) return;
  QTest::sendKeyEvent(QTest::Release, window, stroke.key, stroke.text, Qt::NoModifier);
}

void Focus(QWidget* widget) {
  widget->window()->activateWindow();
  widget->setFocus(Qt::TabFocusReason);
}

// The item, and above it the actions of the menus that hold it, up to the menu bar's title.
std::vector<QAction*> MenuPath(QAction* item) {
  std::vector<QAction*> path{item};
  for (QAction* action = item;;) {
    // A title on the menu bar ends the path (the bar may also list it in its overflow menu).
    QMenu* holder = nullptr;
    bool onTheBar = false;
    for (QObject* object : action->associatedObjects()) {
      onTheBar = onTheBar || qobject_cast<QMenuBar*>(object) != nullptr;
      if (auto* menu = qobject_cast<QMenu*>(object)) holder = menu;
    }
    if (onTheBar || holder == nullptr) break;
    action = holder->menuAction();
    path.insert(path.begin(), action);
  }
  return path;
}

// A scenario's pointer is over a control only for its click or move: resting there, it would give
// the control another move whenever the widgets under it change (a tile passing, a widget hidden),
// which a scenario never asked for. So it moves off every control, just outside the window.
void ParkPointer(QWidget* window) {
  if (window->windowHandle() == nullptr || !window->isVisible()) return;
  QTest::mouseMove(window->windowHandle(), QPoint(-8, -8));
}

void ClosePopups() {
  while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace

bool CanReach(const QWidget* widget) {
  return widget != nullptr && WindowTakesInput(widget->window()) && widget->isVisible() &&
         widget->isEnabled();
}

bool CanReach(const QAction* item, const QWidget* window) {
  if (item == nullptr || !WindowTakesInput(window)) return false;
  for (QAction* action : MenuPath(const_cast<QAction*>(item))) {
    if (!action->isVisible() || !action->isEnabled()) return false;
  }
  return true;
}

// The press and release go to the widget itself: through the window system a press at a new
// place first moves the pointer there, and that move would reach the control's pointer handler,
// which a scenario's click does not (a `hover` line asks for that).
void Click(QWidget* widget) {
  QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void MoveOver(QWidget* widget) {
  QPointer<QWidget> window(widget->window());
  QTest::mouseMove(HandleOf(widget), MiddleInWindow(widget, widget->rect()));
  if (!window.isNull()) ParkPointer(window.data());
}

void ChooseMenuItem(QWidget* window, QAction* item) {
  const std::vector<QAction*> path = MenuPath(item);
  auto* bar = window->findChild<QMenuBar*>();
  if (bar == nullptr) throw std::logic_error("the window has no menu bar");
  const QRect title = bar->actionGeometry(path.front());
  if (title.isEmpty()) {
    throw std::logic_error("the menu " + path.front()->objectName().toStdString() +
                           " is not on the menu bar");
  }
  // The title is clicked; inside the menu that opens, the item is picked with the arrow keys and
  // Enter, so the pointer rests on the menu bar and no control under the menu gets it when the
  // menu closes.
  QTest::mouseClick(HandleOf(bar), Qt::LeftButton, Qt::NoModifier, MiddleInWindow(bar, title));
  for (std::size_t i = 1; i < path.size(); ++i) {
    QMenu* menu = path[i - 1]->menu();
    if (menu == nullptr || !menu->isVisible()) {
      ClosePopups();
      throw std::logic_error("the menu " + path[i - 1]->objectName().toStdString() +
                             " did not open");
    }
    QWindow* popup = HandleOf(menu);
    for (qsizetype step = 0; menu->activeAction() != path[i]; ++step) {
      if (step > menu->actions().size()) {
        ClosePopups();
        throw std::logic_error("the arrow keys do not reach " +
                               path[i]->objectName().toStdString());
      }
      QTest::sendKeyEvent(QTest::Click, popup, Qt::Key_Down, QString(), Qt::NoModifier);
    }
    const bool opensMenu = path[i]->menu() != nullptr;
    QTest::sendKeyEvent(QTest::Click, popup, opensMenu ? Qt::Key_Right : Qt::Key_Return, QString(),
                        Qt::NoModifier);
  }
  ClosePopups();
}

void CloseBox(QWidget* window) {
  window->close();
}

namespace {

// The window whose keys the menus read now: the menu open in front, or the window itself.
QWindow* MenuKeysWindow(QWidget* window) {
  if (QWidget* popup = QApplication::activePopupWidget(); popup != nullptr) {
    if (popup->windowHandle() != nullptr) return popup->windowHandle();
  }
  return HandleOf(window);
}

void MenuStroke(QWidget* window, Qt::Key key, const QString& text, Qt::KeyboardModifiers mods) {
  QPointer<QWidget> alive(window);
  QTest::sendKeyEvent(QTest::Press, MenuKeysWindow(window), key, text, mods);
  if (alive.isNull()) return;
  QTest::sendKeyEvent(QTest::Release, MenuKeysWindow(window), key, text, mods);
}

}  // namespace

void PressMenuLetter(QWidget* window, std::string_view letter, bool alt) {
  const QString text =
      QString::fromUtf8(letter.data(), static_cast<qsizetype>(letter.size())).toLower();
  if (text.size() != 1) throw std::logic_error("no key types " + std::string(letter));
  const auto key = static_cast<Qt::Key>(text.at(0).toUpper().unicode());
  MenuStroke(window, key, text, alt ? Qt::AltModifier : Qt::NoModifier);
}

void PressMenuKey(QWidget* window, int code) {
  if (MenuPath(window).empty()) return;
  const KeyStroke stroke = StrokeOfCode(code);
  MenuStroke(window, stroke.key, stroke.text, Qt::NoModifier);
}

void PressAltAlone(QWidget* window) {
  QPointer<QWidget> alive(window);
  QTest::sendKeyEvent(QTest::Press, MenuKeysWindow(window), Qt::Key_Alt, QString(),
                      Qt::AltModifier);
  if (alive.isNull()) return;
  QTest::sendKeyEvent(QTest::Release, MenuKeysWindow(window), Qt::Key_Alt, QString(),
                      Qt::NoModifier);
}

void PressCtrlLetter(QWidget* window, std::string_view letter) {
  const int code = KeyCodeOfCharacter(letter);
  if (code < 'A' || code > 'Z') throw std::logic_error("no Latin letter " + std::string(letter));
  const QString text = QString(QChar(code)).toLower();
  MenuStroke(window, QtKeyOfCode(code), text, Qt::ControlModifier);
}

std::vector<std::string> MenuPath(QWidget* window) {
  std::vector<std::string> path;
  auto* bar = window->findChild<QMenuBar*>();
  if (bar == nullptr || bar->activeAction() == nullptr) return path;
  QAction* highlighted = bar->activeAction();
  // Each open menu under the highlighted item, while it is open.
  for (std::size_t depth = 0; highlighted != nullptr && depth < 16; ++depth) {
    path.push_back(highlighted->objectName().toStdString());
    QMenu* menu = highlighted->menu();
    if (menu == nullptr || !menu->isVisible()) break;
    highlighted = menu->activeAction();
  }
  return path;
}

void PressKey(QWidget* widget, int code) {
  const KeyStroke stroke = StrokeOfCode(code);
  Focus(widget);
  Stroke(widget, stroke);
}

void TypeText(QLineEdit* edit, std::string_view text) {
  QPointer<QLineEdit> field(edit);
  Focus(edit);
  edit->selectAll();
  Stroke(edit, StrokeOfCode(46));
  for (std::string_view character : SplitCodePoints(text)) {
    if (field.isNull() || !CanReach(field.data())) return;
    if (!field->hasFocus()) Focus(field.data());
    Stroke(field.data(), StrokeOfCharacter(character));
  }
}

void PasteText(QLineEdit* edit, std::string_view text) {
  QGuiApplication::clipboard()->setText(
      QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  Focus(edit);
  edit->selectAll();
  edit->paste();
}

}  // namespace qt_learner
