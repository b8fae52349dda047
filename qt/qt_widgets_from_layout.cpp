/*
 * Turns a window's layout table into live Qt widgets in two steps that share one QtBuiltWindow.
 * BuildWindowFrame makes the top-level window and its timers; BuildWindowContents must follow it
 * and adds the menu bar, the client area and the drawn controls, then settles their stacking and
 * Tab order. Controls are built by recursion: a row first obtains its parent panel, and the
 * finished widget goes into the control table, which also keeps a row from being built twice.
 * Signals connected here become deliver calls that carry the window, the event kind and the row's
 * name. SetClientSize and KeepOnScreen adjust the window later.
 */
#include "qt/qt_widgets_from_layout.h"

#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "hostcore/keyboard_order.h"
#include "qt/qt_accessibility.h"
#include "qt/qt_edit_limit.h"
#include "qt/qt_fonts.h"
#include "qt/qt_label.h"
#include "qt/qt_picture.h"
#include "qt/qt_text.h"

namespace {

bool IsDrawn(ControlKind kind) {
  return KindFacts(kind).drawn;
}

bool IsContainer(ControlKind kind) {
  return KindFacts(kind).container;
}

// Holds references to the arguments of BuildWindowContents, so it must not outlive that call. The
// client widget is the parent of rows that name none.
struct BuildContext {
  const WindowLayout& layout;
  const DeliverFunction& deliver;
  QtInputRouter& router;
  QtBuiltWindow& built;
  QWidget* client;
  const ShownText& shown;
};

// How siblings stack, from the back: picture boxes, then labels, then the controls that own a
// native window on a desktop (buttons, edit fields, radio buttons, panels, group boxes), each
// layer in table order. The markers, brackets and comments are labels, so no tile, resting or
// moving, ever hides them.
int StackingLayer(ControlKind kind) {
  switch (kind) {
    case ControlKind::Picture:
      return 0;
    case ControlKind::Label:
      return 1;
    default:
      return 2;
  }
}

// Builds the exception and leaves the throw to the caller. The message starts with the window and
// row names, so a fault can be traced to its table row.
std::logic_error LayoutFault(const WindowLayout& layout, const LayoutRow& row,
                             const std::string& what) {
  return std::logic_error(std::string(WindowName(layout.id)) + "." + std::string(row.name) + ": " +
                          what);
}

// Makes the widget with the settings of its kind and its event wiring. What the kinds have in
// common, such as name, font, colours and geometry, is left to BuildControl.
QWidget* CreateWidget(const BuildContext& context, const LayoutRow& row, QWidget* parent) {
  const WindowId window = context.layout.id;
  // An edit field's text is the learner's, never translated.
  const QString caption = ToQString(row.kind == ControlKind::Edit ? std::string(row.caption)
                                                                  : context.shown(row.caption));
  switch (row.kind) {
    case ControlKind::Label: {
      auto* label = new QtLabel(QString(), QSize(row.width, row.height), row.autoSize,
                                row.align == TextAlign::Center, parent);
      // A live text says its changes to a screen reader: marked before it has a text.
      if (row.live) MarkLiveText(label);
      label->setText(caption);
      context.router.WatchClickable(label, window);
      return label;
    }
    case ControlKind::Button: {
      auto* button = new QPushButton(caption, parent);
      button->setCursor(Qt::PointingHandCursor);
      button->setAutoDefault(false);
      context.router.WatchButton(button, window);
      // The lambda keeps its own copies of the deliver function and the name, because the build
      // context is gone by the time the button is clicked.
      QObject::connect(button, &QPushButton::clicked,
                       [deliver = context.deliver, window, name = std::string(row.name)] {
                         deliver(window, EventKind::Click, name, 0);
                       });
      return button;
    }
    case ControlKind::Picture: {
      auto* picture = new QtPicture(parent);
      // Its clicks reach the core's gate, which takes them only while the window makes the
      // picture clickable.
      context.router.WatchClickable(picture, window);
      return picture;
    }
    case ControlKind::Panel: {
      auto* panel = new QFrame(parent);
      // Any other border value leaves QFrame's default, which draws no frame.
      if (row.border == Border::Single) {
        panel->setFrameStyle(QFrame::Box | QFrame::Plain);
        panel->setLineWidth(1);
      } else if (row.border == Border::Raised) {
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
      }
      panel->setAutoFillBackground(true);  // a panel paints its own face
      return panel;
    }
    case ControlKind::Edit: {
      auto* edit = new QLineEdit(caption, parent);
      if (row.maxLength > 0) {
        LimitTypedLength(edit, row.maxLength);
      } else {
        // No limit means none: the line edit's own default would cut a long paste at 32767.
        edit->setMaxLength(std::numeric_limits<int>::max());
      }
      context.router.WatchEdit(edit, window);
      // Qt emits textEdited only for the user's edits, not for setText, so a text set by the
      // program raises no Change event.
      QObject::connect(edit, &QLineEdit::textEdited,
                       [deliver = context.deliver, window, name = std::string(row.name)] {
                         deliver(window, EventKind::Change, name, 0);
                       });
      return edit;
    }
    case ControlKind::GroupBox:
      return new QGroupBox(caption, parent);
    case ControlKind::RadioButton: {
      // Radio buttons in one group box exclude each other. Checking one, by the mouse or by the
      // arrow keys, is its click; unchecking the others is no event.
      auto* radio = new QRadioButton(caption, parent);
      radio->setCursor(Qt::PointingHandCursor);
      // Set before the signal is connected, so the initial check mark is not delivered as a click.
      radio->setChecked(row.checked);
      QObject::connect(radio, &QRadioButton::toggled,
                       [deliver = context.deliver, window, name = std::string(row.name)](bool on) {
                         if (on) deliver(window, EventKind::Click, name, 0);
                       });
      return radio;
    }
    case ControlKind::Timer:
    case ControlKind::MenuItem:
      break;
  }
  // Timers and menu items end up here, since BuildTimer and BuildMenuBar make those.
  throw LayoutFault(context.layout, row, "not a widget");
}

// Declared early because ParentWidget and BuildControl call each other. The depth counts the
// parent steps taken from the row where the build began.
QWidget* BuildControl(const BuildContext& context, const LayoutRow& row, int depth = 0);

// Finds the widget to build a row into: the client area when the row names no parent, otherwise
// the named container, which is built now if it does not exist yet.
QWidget* ParentWidget(const BuildContext& context, const LayoutRow& row, int depth) {
  if (row.parent.empty()) return context.client;
  const LayoutRow* parent = context.layout.Find(row.parent);
  if (parent == nullptr || !IsContainer(parent->kind)) {
    throw LayoutFault(
        context.layout, row,
        "its parent \"" + std::string(row.parent) + "\" is not a panel of the window");
  }
  // A control enters the table only after its parent is built, so the table lookup cannot stop a
  // cycle; the depth does. With two rows that name each other, the calls arrive with depth 0, 1, 2
  // and 3, and 3 > 2 throws. A valid chain of parents is never longer than the table.
  if (depth > static_cast<int>(context.layout.controls.size())) {
    throw LayoutFault(context.layout, row, "its panels contain each other");
  }
  return BuildControl(context, *parent, depth + 1);
}

// Builds the control once, its parent panel first when the table names it later.
QWidget* BuildControl(const BuildContext& context, const LayoutRow& row, int depth) {
  QtControlTable& controls = context.built.controls;
  if (auto found = controls.find(row.name); found != controls.end()) return found->second.widget;
  QWidget* parent = ParentWidget(context, row, depth);
  QWidget* widget = CreateWidget(context, row, parent);
  widget->setObjectName(ToQString(row.name));
  widget->setFont(MakeFont(row.font.value_or(context.layout.font)));
  SetTextColor(widget, row.color);
  if (row.background) SetBackgroundColor(widget, *row.background);
  // The position is relative to the parent widget, so a control in a panel is placed from the
  // panel's corner, not the window's.
  widget->setGeometry(row.left, row.top, row.width, row.height);
  if (row.kind == ControlKind::Label) static_cast<QtLabel*>(widget)->Fit();
  // A negative tab order takes the control out of the Tab chain, while a mouse click can still
  // focus it.
  if (TakesKeyboardFocus(row.kind) && row.tabOrder < 0) widget->setFocusPolicy(Qt::ClickFocus);
  widget->setEnabled(row.enabled);
  // A child that was never hidden appears together with its window, so only the invisible ones
  // need a call. An explicitly hidden child stays hidden when the window is shown.
  if (!row.visible) widget->hide();
  // The table keeps a pointer to the row, so the layout must outlive the built window's use of it.
  controls[std::string(row.name)] = QtControl{.row = &row, .widget = widget};
  return widget;
}

// The timer is a child of the window and is deleted with it. It is only set up here, not started.
void BuildTimer(const WindowLayout& layout, const DeliverFunction& deliver, QtBuiltWindow& built,
                const LayoutRow& row) {
  auto* timer = new QTimer(built.window.get());
  timer->setObjectName(ToQString(row.name));
  // An interval below the shortest allowed one, zero and negative values included, is raised to
  // it.
  timer->setInterval(std::max(row.intervalMs, kShortestTimerIntervalMs));
  timer->setTimerType(Qt::PreciseTimer);  // a coarse timer may fire early
  QObject::connect(timer, &QTimer::timeout,
                   [deliver, window = layout.id, name = std::string(row.name)] {
                     deliver(window, EventKind::Tick, name, 0);
                   });
  built.controls[std::string(row.name)] = QtControl{.row = &row, .timer = timer};
}

}  // namespace

// Only timer rows are built at this point, so looking up a drawn control in the table finds
// nothing until BuildWindowContents has run.
QtBuiltWindow BuildWindowFrame(const WindowLayout& layout, const DeliverFunction& deliver,
                               const QIcon& icon, std::function<bool()> closeBox,
                               const ShownText& shown) {
  QtBuiltWindow built;
  built.window = std::make_unique<QtWindow>(std::move(closeBox));
  QtWindow* window = built.window.get();
  window->setObjectName(ToQString(WindowName(layout.id)));
  window->setWindowTitle(ToQString(shown(layout.caption)));
  if (layout.hasIcon) window->setWindowIcon(icon);
  window->move(layout.left, layout.top);
  for (const LayoutRow& row : layout.controls) {
    if (row.kind == ControlKind::Timer) BuildTimer(layout, deliver, built, row);
  }
  return built;
}

// Uses the window in the built record at once, so BuildWindowFrame must have filled it from the
// same layout.
void BuildWindowContents(const WindowLayout& layout, const DeliverFunction& deliver,
                         QtInputRouter& router, QtBuiltWindow& built, const ShownText& shown) {
  QtWindow* window = built.window.get();
  window->setFont(MakeFont(layout.font));

  QMenuBar* menuBar = BuildMenuBar(layout, window, deliver, built.controls, shown);
  // The menu bar's height is added to the client height. With a bar of 22 pixels and a client area
  // 300 high, the client starts at y = 22 and the window is fixed at 322; without a bar both
  // offsets are 0.
  const int menuHeight = menuBar != nullptr ? menuBar->sizeHint().height() : 0;
  if (menuBar != nullptr) menuBar->setGeometry(0, 0, layout.clientWidth, menuHeight);
  auto* client = new QWidget(window);
  client->setObjectName("clientArea");
  client->setGeometry(0, menuHeight, layout.clientWidth, layout.clientHeight);
  window->setFixedSize(layout.clientWidth, layout.clientHeight + menuHeight);

  const BuildContext context{layout, deliver, router, built, client, shown};
  for (const LayoutRow& row : layout.controls) {
    if (IsDrawn(row.kind)) BuildControl(context, row);
  }
  // Pictures are never raised, so they stay at the back. Siblings created as button, picture,
  // label become picture, label, button: first the label is raised, then the button. Raising works
  // among the children of one parent only.
  for (int layer : {1, 2}) {
    for (const LayoutRow& row : layout.controls) {
      if (IsDrawn(row.kind) && StackingLayer(row.kind) == layer) {
        built.controls.at(std::string(row.name)).widget->raise();
      }
    }
  }
  // The core's keyboard order, as every host has it, and after it the pictures and labels, which
  // Tab reaches only while the learner can click them.
  std::vector<QWidget*> keyboardOrder;
  // The at() lookup throws if the keyboard order names a control that was not built.
  for (std::string_view name : KeyboardOrder(layout))
    keyboardOrder.push_back(built.controls.at(std::string(name)).widget);
  std::vector<QWidget*> clickables;
  for (const LayoutRow& row : layout.controls) {
    if (row.kind == ControlKind::Picture || row.kind == ControlKind::Label)
      clickables.push_back(built.controls.at(std::string(row.name)).widget);
  }
  window->SetKeyboardOrder(std::move(keyboardOrder), std::move(clickables));
}

void SetClientSize(QtBuiltWindow& built, int width, int height) {
  QtWindow* window = built.window.get();
  // The client area exists only once the contents are built; before that the call changes nothing.
  auto* client = window->findChild<QWidget*>("clientArea", Qt::FindDirectChildrenOnly);
  if (client == nullptr) return;
  client->resize(width, height);
  if (auto* menuBar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly))
    menuBar->resize(width, menuBar->height());
  // Compared before the resize, while the window still has its old size. A window of 400 x 322
  // with its client at y = 22 grows for a client of 400 x 350, since 372 > 322, but not for 300 x
  // 300.
  const bool grows = width > window->width() || client->y() + height > window->height();
  window->setFixedSize(width, client->y() + height);
  if (grows) KeepOnScreen(window);
}

void KeepOnScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr || !window->isVisible()) return;
  const QRect area = screen->availableGeometry();
  const QRect frame = window->frameGeometry();
  // Measured with the frame, so the title bar and borders count too. If the free area ends at 1919
  // and the frame at 1999, the window moves left by 80, from x = 1200 to 1120. A window larger
  // than the area stops at its left or top edge and still reaches past the other side.
  const int right = std::max(0, frame.right() - area.right());
  const int down = std::max(0, frame.bottom() - area.bottom());
  if (right > 0 || down > 0)
    window->move(std::max(area.left(), window->x() - right),
                 std::max(area.top(), window->y() - down));
}
