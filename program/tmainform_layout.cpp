/*
 * Builds the main menu's layout from fixed labels and one button per registry window. The buttons
 * are made first, then inserted between the two headings and the foot rows. When they outnumber
 * the places drawn for them, the foot and the window's height grow by the same shift, so nothing
 * overlaps.
 */
#include <algorithm>
#include <cstddef>

#include "board/layout_fonts.h"
#include "board/window_registry.h"
#include "program/tmainform.h"

namespace {

// The main menu's buttons, one for each window that its row gives one, top to bottom in the
// order of the rows' mainMenuRow.
constexpr int kFirstButtonTop = 112;
constexpr int kButtonPitch = 48;
constexpr int kButtonsDrawn = 7;  // the window's height holds seven; more push the foot down

std::vector<LayoutRow> MethodButtons() {
  std::vector<LayoutRow> buttons;
  // The position comes from mainMenuRow, which counts from 1, not from the place in this loop: row
  // 1 has its top at 112, row 7 at 112 + 48 * 6 = 400.
  for (WindowId id : kMainMenuWindows) {
    const WindowFacts& facts = FactsOf(id);
    buttons.push_back({.name = facts.mainMenuButton,
                       .kind = ControlKind::Button,
                       .caption = facts.mainMenuCaption,
                       .left = 88,
                       .top = kFirstButtonTop + kButtonPitch * (facts.mainMenuRow - 1),
                       .width = 521,
                       .height = 41,
                       .font = kMethodButton,
                       .tabOrder = facts.mainMenuTabOrder});
  }
  return buttons;
}

WindowLayout MakeLayout() {
  // Seven buttons or fewer give 0, so the foot never moves up. Nine give 48 * 2 = 96: BQuit goes
  // from 472 to 568 and the window's height from 526 to 622.
  const int footShift =
      kButtonPitch * std::max(0, static_cast<int>(std::size(kMainMenuWindows)) - kButtonsDrawn);
  // clang-format off
  std::vector<LayoutRow> rows = {
      {.name = "Label1", .caption = "Демонстрационная программа сортировок", .left = 22, .top = 6, .width = 689, .height = 57, .font = Font{.face = "Monotype Corsiva", .pixelSize = 37, .bold = true, .italic = true}, .color = kNavy},
      {.name = "Label2", .caption = "Выберите метод:", .left = 237, .top = 60, .width = 297, .height = 49, .font = Font{.face = "Monotype Corsiva", .pixelSize = 32, .bold = true, .italic = true, .underline = true}, .color = kPurple},
      {.name = "BQuit", .kind = ControlKind::Button, .caption = "Выход", .left = 280, .top = 472, .width = 137, .height = 41, .font = Font{.face = "Arial", .pixelSize = 19, .bold = true}, .tabOrder = 3},
      {.name = "Label3", .caption = "Сортировки", .left = 24, .top = 473, .width = 113, .height = 25, .font = kCorsiva19, .color = kGrey},
      {.name = "Label4", .caption = "на примерах", .left = 40, .top = 497, .width = 81, .height = 18, .font = Font{.face = "Monotype Corsiva", .pixelSize = 13, .bold = true, .italic = true}, .color = kGrey},
      {.name = "Label5", .caption = "Учебная программа", .left = 520, .top = 471, .width = 177, .height = 25, .font = kCorsiva19, .color = kGrey},
      {.name = "Label6", .caption = "2026 год", .left = 544, .top = 496, .width = 129, .height = 25, .font = Font{.face = "Monotype Corsiva", .pixelSize = 16, .bold = true, .italic = true}, .color = kGrey},
  };
  // clang-format on
  const std::vector<LayoutRow> buttons = MethodButtons();
  // Index 2 is just after Label1 and Label2; adding a heading row means changing this 2 and the
  // one in the loop below.
  rows.insert(rows.begin() + 2, buttons.begin(), buttons.end());
  // The foot rows now start after the two headings and the inserted buttons; the buttons already
  // have their final tops.
  for (std::size_t n = 2 + buttons.size(); n < rows.size(); ++n) rows[n].top += footShift;
  return WindowLayout{
      .id = WindowId::TMainForm,
      .caption = kProgramTitle,
      .clientWidth = 716,
      .clientHeight = 526 + footShift,
      .font = Font{.face = "MS Sans Serif", .pixelSize = 11},
      .hasIcon = true,
      .controls = std::move(rows),
  };
}

}  // namespace

const WindowLayout& TMainForm::Layout() const {
  // Built at the first call and kept, so the returned reference stays valid for later callers.
  static const WindowLayout layout = MakeLayout();
  return layout;
}
