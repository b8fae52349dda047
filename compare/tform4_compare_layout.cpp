/*
 * Describes the sort comparison window as data: one table row for each control, plus the client
 * size, caption, font and icon flag that frame them. MakeLayout builds the whole description by
 * value, and TForm4::Layout keeps a single copy and lends it out by const reference. Nothing here
 * reacts to input or runs a sort; the table only fixes how the window looks before the first
 * event.
 */
#include "board/layout_fonts.h"
#include "compare/tform4_compare.h"

namespace {

// Starting states here have to agree with the class: RRandom is the checked button because kind_
// starts as InputKind::Random, and BStart and BPlot start disabled because both need a count in
// the field. A maxLength of 5 is just enough digits for 32000. The methods' rows are 72 apart
// (272, 344, 416), with their counts 8 lower (280, 352, 424), so a moved method label needs its
// two counts moved too. Rows with a parent are placed from the group box's corner, not the
// window's: top 26 inside a box at 536 is 562 in the window. The box ends at 536 + 60 = 596, which
// leaves 10 of the 606 client height below it.
WindowLayout MakeLayout() {
  // clang-format off
  std::vector<LayoutRow> rows = {
      {.name = "Label8", .caption = "Введите количество элементов массива от 1 до 32000", .left = 32, .top = 32, .width = 721, .height = 39, .font = kCorsiva32, .color = kNavy},
      {.name = "Label9", .caption = "N = ", .left = 232, .top = 104, .font = kCorsiva32, .color = kNavy, .autoSize = true},
      {.name = "Edit1", .kind = ControlKind::Edit, .caption = "??????", .left = 296, .top = 104, .width = 89, .height = 47, .font = kCorsiva32, .background = kButtonFace, .maxLength = 5, .tabOrder = 1, .accessibleName = "Размер массива"},
      {.name = "BStart", .kind = ControlKind::Button, .caption = "ЗАПУСК", .left = 400, .top = 104, .width = 113, .height = 49, .font = kTahoma21, .color = kNavy, .enabled = false, .tabOrder = 2},
      {.name = "BPlot", .kind = ControlKind::Button, .caption = "График роста", .left = 528, .top = 104, .width = 209, .height = 49, .font = kTahoma21, .color = kNavy, .enabled = false, .tabOrder = 3},
      {.name = "Label1", .caption = "Число", .left = 464, .top = 184, .font = kComic24, .autoSize = true},
      {.name = "Label2", .caption = "сравнений", .left = 440, .top = 216, .font = kComic24, .autoSize = true},
      {.name = "Label6", .caption = "Число", .left = 640, .top = 184, .font = kComic24, .autoSize = true},
      {.name = "Label7", .caption = "перестановок", .left = 600, .top = 216, .font = kComic24, .autoSize = true},
      {.name = "Label3", .caption = "1. Метод прямого выбора", .left = 40, .top = 272, .width = 353, .height = 39, .font = kCorsiva32, .color = kNavy},
      {.name = "Label4", .caption = "2. Метод бинарных вставок", .left = 40, .top = 344, .width = 385, .height = 39, .font = kCorsiva32, .color = kNavy},
      {.name = "Label5", .caption = "3. Метод Шелла", .left = 40, .top = 416, .width = 241, .height = 39, .font = kCorsiva32, .color = kNavy},
      {.name = "L1Srav", .caption = "???", .left = 440, .top = 280, .font = kTahoma21, .autoSize = true},
      {.name = "L1Perest", .caption = "???", .left = 624, .top = 280, .font = kTahoma21, .autoSize = true},
      {.name = "L2Srav", .caption = "???", .left = 440, .top = 352, .font = kTahoma21, .autoSize = true},
      {.name = "L2Perest", .caption = "???", .left = 624, .top = 352, .font = kTahoma21, .autoSize = true},
      {.name = "L3Srav", .caption = "???", .left = 440, .top = 424, .font = kTahoma21, .autoSize = true},
      {.name = "L3Perest", .caption = "???", .left = 624, .top = 424, .font = kTahoma21, .autoSize = true},
      {.name = "BQuit", .kind = ControlKind::Button, .caption = "Выход", .left = 612, .top = 480, .width = 153, .height = 41, .font = kComic21, .tabOrder = 0},
      // The kind of input, below everything above (the window grew for it).
      {.name = "GroupInput", .kind = ControlKind::GroupBox, .caption = "Исходный массив", .left = 32, .top = 536, .width = 721, .height = 60, .font = kComic16, .color = kNavy},
      {.name = "RRandom", .kind = ControlKind::RadioButton, .parent = "GroupInput", .caption = "случайный", .left = 16, .top = 26, .width = 128, .height = 26, .font = kComic16, .tabOrder = 4, .checked = true},
      {.name = "RAscending", .kind = ControlKind::RadioButton, .parent = "GroupInput", .caption = "упорядоченный", .left = 152, .top = 26, .width = 168, .height = 26, .font = kComic16, .tabOrder = 5},
      {.name = "RDescending", .kind = ControlKind::RadioButton, .parent = "GroupInput", .caption = "в обратном порядке", .left = 328, .top = 26, .width = 190, .height = 26, .font = kComic16, .tabOrder = 6},
      {.name = "RNearlySorted", .kind = ControlKind::RadioButton, .parent = "GroupInput", .caption = "почти упорядоченный", .left = 516, .top = 26, .width = 200, .height = 26, .font = kComic16, .tabOrder = 7},
  };
  // clang-format on
  // 783 x 563 outside before the kind of input was added below: the frame and the title bar
  // take 8 x 34 of it.
  return WindowLayout{
      .id = WindowId::TForm4,
      .caption = "Сравнение эффективности алгоритмов сортировок",
      .clientWidth = 775,
      .clientHeight = 606,
      .font = Font{.face = "MS Sans Serif", .pixelSize = 11},
      .hasIcon = true,
      .controls = std::move(rows),
  };
}

}  // namespace

// Hands out the same object on every call and for every TForm4, so what changes while a window is
// open, such as a typed count or a shown result, cannot be kept in it.
const WindowLayout& TForm4::Layout() const {
  // Built on the first call only, and initialised once even if threads race to it. Being static,
  // it outlives the call, which the returned reference depends on; a plain local would leave that
  // reference dangling.
  static const WindowLayout layout = MakeLayout();
  return layout;
}
