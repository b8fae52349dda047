/*
 * Describes the counting sort window as data: its controls, its pseudocode and its board settings.
 * Beyond the rows written by hand, it generates two rows of fifteen labels, the counts above the
 * tiles and the place numbers under the new row, from one helper that takes the naming and caption
 * functions as parameters. The same naming functions serve the TForm7 constructor, which looks the
 * labels up again, so layout and handlers agree on names. Layout() builds everything once through
 * MakeLayout(), which reads Board(). The order of the pseudocode lines matters, since the click
 * handlers pass line numbers such as 4, 5 and 10 to the algorithm panel.
 */
#include <string>

#include "board/algorithm_panel.h"
#include "board/check_mode.h"
#include "board/demo_window.h"
#include "board/layout_fonts.h"
#include "board/twins.h"
#include "methods/tform7_counting.h"

namespace {

// The method's pseudocode as the algorithm panel shows it, line 1 first.
constexpr std::string_view kPseudocode[] = {
    "для k от 1 до N: C[k] := 0",
    "для j от N вниз до 2",
    "  для i от 1 до j − 1",
    "    если A[j] < A[i] то C[i] := C[i] + 1",
    "    иначе C[j] := C[j] + 1",
    "  конец",
    "конец",
    "для k от 1 до N: C[k] := C[k] + 1",
    "для p от 1 до N",
    "  B[C[p]] := A[p]",
    "конец",
};

// The longest text the panel's variables can show.
constexpr std::string_view kWidestVars = "j = 15, i = 14";

// Tied to kTiles because the constructor looks up a count label and a place label for each k up to
// that number, whatever N is.
constexpr int kLabelRows = TForm7::kTiles;

// A row of labels over the tile columns, hidden until a step shows them.
std::vector<LayoutRow> ColumnLabelRows(const BoardParams& params, std::string (*nameOf)(int),
                                       std::string (*captionOf)(int), int top) {
  // The column step is 50, equal to the label width, so neighbors touch without overlapping. With
  // a slotOffset of -18 the first label starts at 32 and the fifteenth at 732, ending at 782
  // inside the panel's 801. The name and caption functions return temporary strings, hence the
  // KeptText() around each.
  std::vector<LayoutRow> rows;
  for (int k = 1; k <= kLabelRows; ++k) {
    rows.push_back({.name = KeptText(nameOf(k)),
                    .parent = "Panel1",
                    .caption = KeptText(captionOf(k)),
                    .left = 50 * k + params.slotOffset,
                    .top = top,
                    .width = 50,
                    .height = 39,
                    .font = kRowLabel,
                    .color = kGrey,
                    .visible = false,
                    .align = TextAlign::Center});
  }
  return rows;
}

// The unused parameter is there to fit the captionOf function pointer.
std::string Zero(int) {
  return "0";
}

// Handlers only show or hide the place labels, so this caption stays as set here.
std::string Number(int c) {
  return std::to_string(c);
}

// One count label above each tile, "0" in grey until the first new array shows it.
std::vector<LayoutRow> CountLabelRows(const BoardParams& params) {
  // The labels reach from 168 to 207, well above the new row at kNewRowTop, 300.
  return ColumnLabelRows(params, TForm7::CountLabelName, Zero, 168);
}

// The numbers of the places of the new row, below it.
std::vector<LayoutRow> PositionLabelRows(const BoardParams& params) {
  // At 360 with height 39 the numbers end at 399, above Panel2, which starts at 431.
  return ColumnLabelRows(params, TForm7::PositionLabelName, Number, 360);
}

// Handlers find these controls by name, so renaming a row means changing kBindings and the Ctl()
// calls too. Some captions are only starting texts: BPlaceClick() turns Label5 into "A[ 15 ]
// сравним" on the first comparison when N is 15, and BBegin later reads "Дальше.." and "Метки +1",
// which have to fit its width as well.
WindowLayout MakeLayout() {
  // clang-format off
  const std::vector<LayoutRow> head = {
      {.name = "LNameSort", .caption = "Метод подсчета", .left = 144, .top = 0, .width = 150, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true},
      {.name = "Label1", .caption = "Число элементов", .left = 561, .top = 5, .width = 150, .height = 22, .font = kTimes19},
      {.name = "LabelN", .caption = "N = 15", .left = 727, .top = 5, .width = 55, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "Panel1", .kind = ControlKind::Panel, .left = 0, .top = 35, .width = 801, .height = 473, .border = Border::Single, .accessibleName = "Этапы сортировки"},
      {.name = "LEtapes", .parent = "Panel1", .caption = "Этапы сортировки:", .left = 143, .top = 4, .width = 179, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "BBegin", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Начало..", .left = 16, .top = 40, .width = 121, .height = 49, .font = kComic21, .enabled = false, .tabOrder = 0},
      {.name = "BPlace", .kind = ControlKind::Button, .parent = "Panel1", .caption = ">> Сравнение >>", .left = 152, .top = 40, .width = 201, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 1},
      {.name = "BZamena", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Расстановка", .left = 368, .top = 40, .width = 137, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 2},
      {.name = "LComment", .parent = "Panel1", .caption = "***", .left = 18, .top = 116, .width = 30, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true, .live = true},
      {.name = "PanelVibor1", .kind = ControlKind::Panel, .parent = "Panel1", .left = 580, .top = 16, .width = 149, .height = 89, .border = Border::Raised, .accessibleName = "Рассматриваемый элемент"},
      {.name = "Label5", .parent = "PanelVibor1", .caption = "A[ k ] сравним", .left = 12, .top = 7, .width = 120, .height = 19, .font = Font{.face = "Georgia", .pixelSize = 16, .bold = true}, .autoSize = true},
      {.name = "Label4", .parent = "PanelVibor1", .caption = "c", .left = 31, .top = 27, .width = 10, .height = 22, .font = kTimes19},
      {.name = "LabelMid", .parent = "PanelVibor1", .caption = "A[ i ]", .left = 16, .top = 48, .width = 45, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "ImageMin", .kind = ControlKind::Picture, .parent = "PanelVibor1", .left = 77, .top = 31, .width = 50, .height = 50, .accessibleName = "Рассматриваемый элемент"},
      {.name = "LabelKrug", .parent = "Panel1", .caption = "", .left = 472, .top = 12, .width = 28, .height = 116, .font = kMarker, .color = kRed},
      {.name = "LabelKrugK", .parent = "Panel1", .caption = "", .left = 16, .top = 212, .width = 28, .height = 116, .font = kMarker, .color = kGrey},
  };
  // The banner covers 284 to 351, where the new row stands during placement. That works because
  // Timer2Timer() shows it only after the tiles have risen and the place numbers are hidden. There
  // is no exchange counter row, in step with hasExchangeCounter in Board().
  const std::vector<LayoutRow> tail = {
      {.name = "LRezultVibor", .parent = "Panel1", .caption = "Сортировка выполнена!!!", .left = 112, .top = 284, .width = 581, .height = 67, .font = kComic48, .color = kRed, .visible = false, .live = true},
      {.name = "LFromN", .parent = "Panel1", .caption = "null", .left = 769, .top = 9, .width = 30, .height = 22, .visible = false},
      {.name = "Panel2", .kind = ControlKind::Panel, .parent = "Panel1", .left = 1, .top = 431, .width = 799, .height = 41, .border = Border::Single, .accessibleName = "Анализ эффективности"},
      {.name = "Label21", .parent = "Panel2", .caption = "Анализ эффективности", .left = 7, .top = 7, .width = 203, .height = 22, .font = kTimes19Underlined},
      {.name = "LSrav1", .parent = "Panel2", .caption = "Число сравнений", .left = 290, .top = 7, .width = 152, .height = 22, .font = kTimes19},
      {.name = "LSrav", .parent = "Panel2", .caption = "0", .left = 472, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
  };
  // clang-format on
  const BoardParams& params = TForm7::Board();
  // Panel1 ends at 35 + 473 = 508, the number the panels below it start from; change them
  // together.
  return WindowLayout{
      .id = WindowId::TForm7,
      .caption = "Сортировка методом подсчета",
      .clientWidth = 801,
      .clientHeight = 508 + kCheckPanelHeight,
      .hasIcon = true,
      .controls = Concat(
          head, {TileRows(params), TwinLetterRows(params), CountLabelRows(params),
                 PositionLabelRows(params), tail, CheckPanelRows(508, 801), SelfPanelRows(508, 801),
                 AlgorithmPanelRows(801, 508 + kCheckPanelHeight, kPseudocode, kWidestVars),
                 TwinPanelRows(508 + kCheckPanelHeight, 801), TimerRows(params),
                 DemoMenuRows(params.hasChangeN)}),
  };
}

}  // namespace

// Built at the first call and shared by every TForm7, as it holds no state of a running sort.
const WindowLayout& TForm7::Layout() const {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

// Pads to three digits: 9 gives "Label009" and 10 gives "Label010". The zeros keep these names
// apart from "Label1" and from the place labels such as "Label10".
std::string TForm7::CountLabelName(int k) {
  return (k < 10 ? "Label00" : "Label0") + std::to_string(k);
}

// The shift by 5 fits the places between names already taken: place 1 is "Label6", after "Label5",
// and place 15 is "Label20", before "Label21" in Panel2. A sixteenth place would collide with that
// title.
std::string TForm7::PositionLabelName(int c) {
  return "Label" + std::to_string(c + 5);
}

// The board's places, step buttons and timers, and what its commands do.
const BoardParams& TForm7::Board() {
  // The twins' low row shares kNewRowTop with Timer1Timer(), which moves a tile down 2 at a time
  // and tests for that height exactly, so its distance from the slot top has to stay even. The
  // slotOffset here also shifts both label rows.
  static const BoardParams params = CompletedByRegistry({
      .window = WindowId::TForm7,
      .slotOffset = -18,
      // The counts stand above the tiles and the new row below them: the letters go between the
      // counts and the tiles.
      .twinLetterTop = -13,
      .twinLettersRiseAndFall = true,
      .twinLowRowTop = TForm7::kNewRowTop,
      .labelKrug = {-32, 250},
      .labelKrugK = {-33, 250},
      .minCaption = MinCaption::Plain,
      .hasExchangeCounter = false,
      .stepButtons = {{"BBegin", "Начало.."},
                      {"BPlace", ">> Сравнение >>"},
                      {"BZamena", "Расстановка"}},
      .timers = {{"Timer1", 2}, {"Timer2", 5}},
      .exitOrder = ExitOrder::CloseSelfThenMain,
      .closeBox = CloseBox::ReturnToMainMenu,
  });
  // Being static, the function can be called in the constructor's initializer list, before the
  // DemoWindow base exists.
  return params;
}
