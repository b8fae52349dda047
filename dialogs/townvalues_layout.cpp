/*
 * Describes a fixed dialog as plain data, two lines of prompt, an edit field and two buttons,
 * which is built on first request and then handed out by reference.
 */
#include "dialogs/townvalues.h"

namespace {

constexpr Font kTimes19{.face = "Times New Roman", .pixelSize = 19};

// The coordinates are worked out by hand for a client area 460 wide: the field spans 12 + 436 and
// leaves 12 on the right, and the buttons take 128 to 217 and 243 to 332, leaving 128 on both
// sides. A new width means moving them all.
WindowLayout MakeLayout() {
  // Placed as the element count dialog is; the field is wide and takes a paste of any length.
  // clang-format off
  std::vector<LayoutRow> rows = {
      {.name = "LPrompt", .caption = "Введите от 2 до 15 целых чисел от 1 до 50", .left = 12, .top = 12, .width = 436, .height = 21, .font = kTimes19},
      {.name = "LHint", .caption = "через пробел, запятую или точку с запятой:", .left = 12, .top = 36, .width = 436, .height = 21, .font = kTimes19},
      {.name = "EditValues", .kind = ControlKind::Edit, .caption = "", .left = 12, .top = 66, .width = 436, .height = 30, .font = Font{.face = "Times New Roman", .pixelSize = 19, .bold = true}, .tabOrder = 0, .accessibleName = "Свой массив"},
      {.name = "ButtonOk", .kind = ControlKind::Button, .caption = "Ok", .left = 128, .top = 112, .width = 89, .height = 33, .font = Font{.face = "MS Sans Serif", .pixelSize = 19}, .tabOrder = 1, .role = ButtonRole::Default},
      {.name = "ButtonCancel", .kind = ControlKind::Button, .caption = "Отмена", .left = 243, .top = 112, .width = 89, .height = 33, .font = Font{.face = "MS Sans Serif", .pixelSize = 19}, .tabOrder = 2, .role = ButtonRole::Cancel},
  };
  // clang-format on
  return WindowLayout{
      .id = WindowId::TOwnValues,
      .caption = "Свой массив",
      .left = 210,
      .top = 119,
      .clientWidth = 460,
      .clientHeight = 160,
      .font = Font{.face = "MS Sans Serif", .pixelSize = 11},
      .hasIcon = false,
      .controls = std::move(rows),
  };
}

}  // namespace

const WindowLayout& TOwnValues::Layout() const {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const WindowLayout layout = MakeLayout();
  return layout;
}
