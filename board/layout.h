#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/control.h"
#include "board/window_id.h"

// A group box is a panel with a framed title; the radio buttons inside one are exclusive.
enum class ControlKind {
  Label,
  Button,
  Picture,
  Panel,
  Edit,
  Timer,
  MenuItem,
  GroupBox,
  RadioButton
};

// How a kind of control shows a mark the learner sets: none, one of a group (a radio button:
// a click checks it and unchecks the others of its parent), or its own (a click turns it over).
enum class KindMark { None, OneOfGroup, Own };

// What the hosts and the runners do with each kind of control. The core's input rules, the
// keyboard order, the runners and the hosts read these facts; a new kind adds its row here, its
// part of the control record (board/control_record.h) if it keeps more than the record holds,
// and one function in each toolkit host that makes its widget or element.
struct ControlKindFacts {
  ControlKind kind;
  std::string_view name;       // how messages name it: "a radio button"
  bool drawn = true;           // a widget of its own; timers and menu items are not
  bool container = false;      // holds other controls
  bool takesFocus = false;     // in the keyboard order
  bool clicksOnEnter = false;  // Enter clicks it while it has the focus
  bool clicksOnSpace = false;  // Space clicks it while it has the focus
  KindMark mark = KindMark::None;
};

// clang-format off
inline constexpr ControlKindFacts kControlKinds[] = {
    {.kind = ControlKind::Label, .name = "a label"},
    {.kind = ControlKind::Button, .name = "a button", .takesFocus = true, .clicksOnEnter = true, .clicksOnSpace = true},
    {.kind = ControlKind::Picture, .name = "a picture box"},
    {.kind = ControlKind::Panel, .name = "a panel", .container = true},
    {.kind = ControlKind::Edit, .name = "an edit field", .takesFocus = true},
    {.kind = ControlKind::Timer, .name = "a timer", .drawn = false},
    {.kind = ControlKind::MenuItem, .name = "a menu item", .drawn = false},
    {.kind = ControlKind::GroupBox, .name = "a group box", .container = true},
    {.kind = ControlKind::RadioButton, .name = "a radio button", .takesFocus = true, .mark = KindMark::OneOfGroup},
};
// clang-format on

constexpr const ControlKindFacts& KindFacts(ControlKind kind) {
  for (const ControlKindFacts& facts : kControlKinds)
    if (facts.kind == kind) return facts;
  return kControlKinds[0];  // unreachable: every kind has its row (checked below)
}
static_assert([] {
  for (const ControlKindFacts& facts : kControlKinds)
    if (&KindFacts(facts.kind) != &facts) return false;
  return std::size(kControlKinds) == static_cast<std::size_t>(ControlKind::RadioButton) + 1;
}());

enum class Border { None, Single, Raised };

// Where a label of fixed size draws its text within its box.
enum class TextAlign { Left, Center };

// A menu item that shows a check mark: a check item on its own, or one of a run of radio items
// under the same parent of which exactly one is checked.
enum class MenuMark { None, Check, Radio };

// What a button does for the whole window: Enter anywhere else in the window presses the default
// button, Escape the cancel button.
enum class ButtonRole { None, Default, Cancel };

// Font faces are the names the layouts were drawn with; the Qt host substitutes installed faces.
// `pixelSize` is the character height in pixels.
struct Font {
  std::string_view face = "MS Sans Serif";
  int pixelSize = 11;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// One row of a window's layout table. `parent` is empty for controls on the window's client area;
// menu items name their parent item ("N1" for the items under the top-level "&Меню"). A caption
// of "-" on a menu item is a separator.
struct LayoutRow {
  std::string_view name;
  ControlKind kind = ControlKind::Label;
  std::string_view parent;
  std::string_view caption;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::optional<Font> font;  // none: the window's font
  Rgb color = kBlack;        // text colour
  std::optional<Rgb> background;
  bool visible = true;
  bool enabled = true;
  bool autoSize = false;  // a label that sizes itself to its text
  Border border = Border::None;
  int intervalMs = 0;  // timers
  int maxLength = 0;   // edit fields; 0 means no limit
  int tabOrder = -1;   // keyboard order among focusable controls; -1: not in the order
  TextAlign align = TextAlign::Left;
  MenuMark mark = MenuMark::None;      // menu items
  bool checked = false;                // menu items with a mark, radio buttons
  std::string_view shortcut;           // menu items: a key sequence such as "Ctrl+Z"
  ButtonRole role = ButtonRole::None;  // buttons
  // What a screen reader calls a control that has no caption to say (an edit field, a panel, a
  // picture); a control with a caption is called by it.
  std::string_view accessibleName;
  bool live = false;  // its caption's changes are announced (the comment line, the banner)
};

// The caption as a screen reader says it: without the "&" that marks its keyboard letter ("&&" is
// a plain ampersand).
std::string CaptionWithoutMarks(std::string_view caption);

// Keeps a generated name or caption for the program's life and returns a view of it: layout
// rows hold string_views.
std::string_view KeptText(std::string text);

// A window's layout: positions of controls are in their parent's client coordinates; the
// window's client area (below its menu bar, if any) is `clientWidth` x `clientHeight`.
struct WindowLayout {
  WindowId id = WindowId::TMainForm;
  std::string_view caption;
  int left = 0;  // the screen position before creation moves it
  int top = 0;
  int clientWidth = 0;
  int clientHeight = 0;
  Font font;
  bool hasIcon = true;
  std::vector<LayoutRow> controls;

  const LayoutRow* Find(std::string_view name) const {
    for (const LayoutRow& c : controls)
      if (c.name == name) return &c;
    return nullptr;
  }
};
