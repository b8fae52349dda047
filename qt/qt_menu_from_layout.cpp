#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <string>

#include "hostcore/menu_keys.h"
#include "qt/qt_text.h"
#include "qt/qt_widgets_from_layout.h"

namespace {

// A letter in an open menu follows the program's rule (hostcore/menu_keys.h), as on every host:
// the letter of a disabled item does nothing, where Qt's menu would take its highlight away.
class DisabledLetterFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr || event->type() != QEvent::KeyPress) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() != 1 || !text.at(0).isLetter()) return false;
    const std::string letter = LetterInCapitals(text.toStdString());
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      if (AcceleratorOf(action->text().toStdString()) == letter) return !action->isEnabled();
    }
    return false;
  }
};

bool HasChildren(const WindowLayout& layout, std::string_view item) {
  for (const LayoutRow& row : layout.controls) {
    if (row.kind == ControlKind::MenuItem && row.parent == item) return true;
  }
  return false;
}

void Register(QtControlTable& controls, const LayoutRow& row, QAction* action) {
  action->setObjectName(ToQString(row.name));
  action->setVisible(row.visible);
  action->setEnabled(row.enabled);
  controls[std::string(row.name)] = QtControl{.row = &row, .action = action};
}

// A check or radio item shows the mark the logic sets; a run of radio items under one parent is
// drawn as a group of which one is chosen.
void SetMark(const LayoutRow& row, QAction* action, QActionGroup*& radioGroup, QMenu* menu) {
  if (row.mark == MenuMark::None) {
    radioGroup = nullptr;
    return;
  }
  action->setCheckable(true);
  action->setChecked(row.checked);
  if (row.mark == MenuMark::Radio) {
    if (radioGroup == nullptr) radioGroup = new QActionGroup(menu);
    radioGroup->addAction(action);
  } else {
    radioGroup = nullptr;
  }
}

void ConnectClick(QAction* action, WindowId window, std::string_view name,
                  const DeliverFunction& deliver) {
  QObject::connect(action, &QAction::triggered, [deliver, window, name = std::string(name)] {
    deliver(window, EventKind::Click, name, 0);
  });
}

// Adds the items whose parent is `parent`, in table order; an item with items of its own
// becomes a submenu.
void AddItems(const WindowLayout& layout, QMenu* menu, std::string_view parent,
              const DeliverFunction& deliver, QtControlTable& controls, const ShownText& shown) {
  QActionGroup* radioGroup = nullptr;
  for (const LayoutRow& row : layout.controls) {
    if (row.kind != ControlKind::MenuItem || row.parent != parent) continue;
    if (row.caption == "-") {
      radioGroup = nullptr;
      Register(controls, row, menu->addSeparator());
    } else if (HasChildren(layout, row.name)) {
      QMenu* submenu = menu->addMenu(ToQString(shown(row.caption)));
      Register(controls, row, submenu->menuAction());
      AddItems(layout, submenu, row.name, deliver, controls, shown);
    } else {
      QAction* action = menu->addAction(ToQString(shown(row.caption)));
      Register(controls, row, action);
      SetMark(row, action, radioGroup, menu);
      if (!row.shortcut.empty()) action->setShortcut(QKeySequence(ToQString(row.shortcut)));
      ConnectClick(action, layout.id, row.name, deliver);
    }
  }
}

// The desktop's menu font, with every property marked as set: a font that leaves a property
// unset inherits it from the window, whose font may be bold or large.
QFont DesktopMenuFont() {
  QFont font = QApplication::font("QMenuBar");
  font.setResolveMask(QFont::AllPropertiesResolved);
  return font;
}

}  // namespace

bool IsCheckableMenuItem(const WindowLayout& layout, const LayoutRow& row) {
  // Marks are set on the plain items of a menu: not on the menu bar's own items, separators or
  // submenus.
  return row.kind == ControlKind::MenuItem && row.mark != MenuMark::None && !row.parent.empty() &&
         row.caption != "-" && !HasChildren(layout, row.name);
}

QMenuBar* BuildMenuBar(const WindowLayout& layout, QWidget* window, const DeliverFunction& deliver,
                       QtControlTable& controls, const ShownText& shown) {
  QMenuBar* bar = nullptr;
  for (const LayoutRow& row : layout.controls) {
    if (row.kind != ControlKind::MenuItem || !row.parent.empty()) continue;
    if (bar == nullptr) {
      bar = new QMenuBar(window);
      bar->setObjectName("MainMenu1");
      bar->setFont(DesktopMenuFont());
    }
    if (HasChildren(layout, row.name)) {
      QMenu* menu = bar->addMenu(ToQString(shown(row.caption)));
      Register(controls, row, menu->menuAction());
      AddItems(layout, menu, row.name, deliver, controls, shown);
    } else {
      QAction* action = bar->addAction(ToQString(shown(row.caption)));
      Register(controls, row, action);
      ConnectClick(action, layout.id, row.name, deliver);
    }
  }
  if (bar != nullptr) {
    auto* letters = new DisabledLetterFilter(bar);
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->installEventFilter(letters);
  }
  return bar;
}
