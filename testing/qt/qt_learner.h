#pragma once

#include <string>
#include <string_view>
#include <vector>

class QAction;
class QLineEdit;
class QWidget;

// The learner's hands on the real widgets: real mouse and key events. Pointer moves, menu titles
// and keys go through the window system layer, so they reach whatever widget is under the pointer
// or has the focus, and a window behind the modal window gets none; a click's press and release
// go to the control itself. Each action first checks that a person could reach its target at
// all, and does nothing when not.
namespace qt_learner {

// The widget's window is shown and not behind a modal window, and the widget and its parents
// are visible and enabled.
bool CanReach(const QWidget* widget);
// The same for a menu item of `window`: the item and the menus above it visible and enabled.
bool CanReach(const QAction* item, const QWidget* window);

// A left click (press and release) at the middle of the widget.
void Click(QWidget* widget);
// The pointer moves onto the middle of the widget.
void MoveOver(QWidget* widget);
// Clicks the menu bar's title of the item's menu, then the item in the menu that opens.
void ChooseMenuItem(QWidget* window, QAction* item);
// The window's close box.
void CloseBox(QWidget* window);
// The widget takes the focus, then the key (a key code of the program: 13 Enter, 46 Delete,
// digits and capital letters their ASCII code ...) goes down and up.
void PressKey(QWidget* widget, int code);
// The window's menus from the keyboard, as Qt's own menu bar and menus take the keys. A letter,
// with Alt or not, goes to the menu open in front, or else to the window (the menu bar takes
// Alt and a title's letter); a key (a program key code) goes to the menu open in front, or to the
// menu bar while a title is highlighted, and to nothing while the menus are closed.
void PressMenuLetter(QWidget* window, std::string_view letter, bool alt);
void PressMenuKey(QWidget* window, int code);
// Alt pressed and let go alone, to the menu open in front or the window.
void PressAltAlone(QWidget* window);
// Control and a Latin letter, to the window's focused control (a menu item's shortcut).
void PressCtrlLetter(QWidget* window, std::string_view letter);
// The highlighted items from the window's menu bar down: the highlighted title, then each open
// menu's highlighted item, by their object names; empty when none is highlighted.
std::vector<std::string> MenuPath(QWidget* window);

// Selects the field's whole text, deletes it with the Delete key, then types the text character
// by character; stops when the field can no longer be reached.
void TypeText(QLineEdit* edit, std::string_view text);
// Selects the field's whole text and replaces it with the text from the clipboard.
void PasteText(QLineEdit* edit, std::string_view text);

}  // namespace qt_learner
