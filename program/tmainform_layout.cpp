#include "board/layout_fonts.h"
#include "program/tmainform.h"

namespace {

WindowLayout MakeLayout() {
  // clang-format off
  std::vector<LayoutRow> rows = {
      {.name = "Label1", .caption = "Демонстрационная программа сортировок", .left = 22, .top = 6, .width = 689, .height = 57, .font = Font{.face = "Monotype Corsiva", .pixelSize = 37, .bold = true, .italic = true}, .color = kNavy},
      {.name = "Label2", .caption = "Выберите метод:", .left = 237, .top = 60, .width = 297, .height = 49, .font = Font{.face = "Monotype Corsiva", .pixelSize = 32, .bold = true, .italic = true, .underline = true}, .color = kPurple},
      {.name = "BitBtn6", .kind = ControlKind::Button, .caption = "1. Метод подсчета", .left = 88, .top = 112, .width = 521, .height = 41, .font = kMethodButton, .tabOrder = 7},
      {.name = "BVibor", .kind = ControlKind::Button, .caption = "2. Метод прямого выбора", .left = 88, .top = 160, .width = 521, .height = 41, .font = kMethodButton, .tabOrder = 0},
      {.name = "BitBtn4", .kind = ControlKind::Button, .caption = "3. Метод пузырька", .left = 88, .top = 208, .width = 521, .height = 41, .font = kMethodButton, .tabOrder = 5},
      {.name = "BitBtn5", .kind = ControlKind::Button, .caption = "4. Метод простых вставок", .left = 88, .top = 256, .width = 521, .height = 41, .font = kMethodButton, .tabOrder = 6},
      {.name = "BitBtn3", .kind = ControlKind::Button, .caption = "5. Метод бинарных вставок", .left = 88, .top = 304, .width = 521, .height = 41, .font = kMethodButton, .tabOrder = 2},
      {.name = "BitBtn2", .kind = ControlKind::Button, .caption = "6. Метод Шелла", .left = 88, .top = 352, .width = 521, .height = 41, .font = kMethodButton, .tabOrder = 1},
      {.name = "BitBtn1", .kind = ControlKind::Button, .caption = "Сравнение эффективности", .left = 88, .top = 400, .width = 521, .height = 41, .font = kMethodButton, .tabOrder = 4},
      {.name = "BQuit", .kind = ControlKind::Button, .caption = "Выход", .left = 280, .top = 472, .width = 137, .height = 41, .font = Font{.face = "Arial", .pixelSize = 19, .bold = true}, .tabOrder = 3},
      {.name = "Label3", .caption = "Сортировки", .left = 24, .top = 473, .width = 113, .height = 25, .font = kCorsiva19, .color = kGrey},
      {.name = "Label4", .caption = "на примерах", .left = 40, .top = 497, .width = 81, .height = 18, .font = Font{.face = "Monotype Corsiva", .pixelSize = 13, .bold = true, .italic = true}, .color = kGrey},
      {.name = "Label5", .caption = "Учебная программа", .left = 520, .top = 471, .width = 177, .height = 25, .font = kCorsiva19, .color = kGrey},
      {.name = "Label6", .caption = "2026 год", .left = 544, .top = 496, .width = 129, .height = 25, .font = Font{.face = "Monotype Corsiva", .pixelSize = 16, .bold = true, .italic = true}, .color = kGrey},
  };
  // clang-format on
  return WindowLayout{
      .id = WindowId::TMainForm,
      .caption = "Обучающая программа сортировок",
      .clientWidth = 716,
      .clientHeight = 526,
      .font = Font{.face = "MS Sans Serif", .pixelSize = 11},
      .hasIcon = true,
      .controls = std::move(rows),
  };
}

}  // namespace

const WindowLayout& TMainForm::Layout() const {
  static const WindowLayout layout = MakeLayout();
  return layout;
}
