/*
 * Lays out the lesson window from a few shared measures: a title, a panel with one label per
 * possible exercise, and two buttons below it. The number of labels comes from
 * TLesson::kMaxExercises, so the panel, the button position and the window height all follow that
 * limit. The layout is built once, on first use.
 */
#include "board/layout_fonts.h"
#include "dialogs/tlesson.h"

namespace {

constexpr int kWidth = 560;
// Sets both the height of a label and the step between labels, so the lines touch without
// overlapping.
constexpr int kLineHeight = 22;
constexpr int kListTop = 40;

WindowLayout MakeLayout() {
  // clang-format off
  std::vector<LayoutRow> rows = {
      {.name = "LTitle", .caption = "", .left = 10, .top = 8, .width = kWidth - 20, .height = 26, .font = kTimes19},
      {.name = "ListExercises", .kind = ControlKind::Panel, .left = 8, .top = kListTop, .width = kWidth - 16, .height = TLesson::kMaxExercises * kLineHeight + 8, .border = Border::Single, .accessibleName = "Упражнения урока"},
  };
  // clang-format on
  for (int k = 1; k <= TLesson::kMaxExercises; ++k) {
    // Names come from TLesson::LineName, the same function the window uses to address the lines.
    // They start hidden until a lesson is shown. The twentieth begins at 4 + 19 * 22 = 422 and
    // ends at 444, inside the panel's height of 448.
    rows.push_back({.name = KeptText(TLesson::LineName(k)),
                    .parent = "ListExercises",
                    .caption = "",
                    .left = 6,
                    .top = 4 + (k - 1) * kLineHeight,
                    .width = kWidth - 30,
                    .height = kLineHeight,
                    .font = kTimes17Regular,
                    .visible = false});
  }
  // With 20 lines this is 40 + 440 + 18 = 498, ten below the panel's bottom edge at 488.
  const int buttonsTop = kListTop + TLesson::kMaxExercises * kLineHeight + 18;
  // clang-format off
  rows.push_back({.name = "BStart", .kind = ControlKind::Button, .caption = "Начать", .left = kWidth - 240, .top = buttonsTop, .width = 110, .height = 32, .font = kTimes19, .enabled = false, .tabOrder = 0, .role = ButtonRole::Default});
  rows.push_back({.name = "BClose", .kind = ControlKind::Button, .caption = "Закрыть", .left = kWidth - 120, .top = buttonsTop, .width = 110, .height = 32, .font = kTimes19, .tabOrder = 1, .role = ButtonRole::Cancel});
  // clang-format on
  return WindowLayout{
      .id = WindowId::TLesson,
      .caption = "Урок",
      .left = 210,
      .top = 119,
      .clientWidth = kWidth,
      .clientHeight = buttonsTop + 44,
      .font = Font{.face = "MS Sans Serif", .pixelSize = 11},
      .hasIcon = true,
      .controls = std::move(rows),
  };
}

}  // namespace

const WindowLayout& TLesson::Layout() const {
  static const WindowLayout layout = MakeLayout();
  return layout;
}
