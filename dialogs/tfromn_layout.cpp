/*
 * Describes the element count dialog as a table of four controls and a window frame. The table is
 * built on the first request for the layout and the same object is handed out afterwards. The
 * range shown under the prompt comes from ElementCountRange rather than from text written here.
 */
#include "board/layout_fonts.h"
#include "board/window_registry.h"
#include "dialogs/tfromn.h"

namespace {

WindowLayout MakeLayout() {
  // clang-format off
  std::vector<LayoutRow> rows = {
      {.name = "LabelN", .caption = "Задайте количество элементов", .left = 7, .top = 18, .width = 246, .height = 21, .font = kTimes19Regular},
      {.name = "Label1", .caption = KeptText(ElementCountRange()), .left = 90, .top = 44, .width = 80, .height = 21, .font = kTimes19Regular},
      {.name = "Edit1", .kind = ControlKind::Edit, .caption = "15", .left = 112, .top = 78, .width = 33, .height = 30, .font = kTimes19, .tabOrder = 0, .accessibleName = "Число элементов"},
      {.name = "Button1", .kind = ControlKind::Button, .caption = "Ok", .left = 85, .top = 120, .width = 89, .height = 33, .font = Font{.face = "MS Sans Serif", .pixelSize = 19}, .tabOrder = 1},
  };
  // clang-format on
  return WindowLayout{
      .id = WindowId::TFromN,
      .caption = kProgramTitle,
      .left = 210,
      .top = 119,
      .clientWidth = 257,
      .clientHeight = 167,
      .font = Font{.face = "MS Sans Serif", .pixelSize = 11},
      .hasIcon = false,
      .controls = std::move(rows),
  };
}

}  // namespace

// The function-local static is initialised once, on the first call, so the returned reference
// stays valid until the program ends.
const WindowLayout& TFromN::Layout() const {
  static const WindowLayout layout = MakeLayout();
  return layout;
}
