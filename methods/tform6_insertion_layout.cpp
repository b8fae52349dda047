/*
 * Describes the insertion sort window as data: where its controls stand, what pseudocode goes with
 * them and how the shared board is set up. Board() makes the settings on first use, MakeLayout()
 * reads them to generate the tile, twin letter, timer and menu rows that join the rows written by
 * hand, and Layout() keeps the result. The calls run one way, from Layout() through MakeLayout()
 * to Board(). Board() must not call back into Layout(), because entering a local static again
 * while it is being initialized is undefined behavior.
 */
#include "board/algorithm_panel.h"
#include "board/check_mode.h"
#include "board/demo_window.h"
#include "board/layout_fonts.h"
#include "board/twins.h"
#include "methods/tform6_insertion.h"

namespace {

// The method's pseudocode as the algorithm panel shows it, line 1 first.
constexpr std::string_view kPseudocode[] = {
    "для i от 2 до N",
    "  x := A[i]; k := i − 1",
    "  пока k > 0 и A[k] > x",
    "    A[k + 1] := A[k]; k := k − 1",
    "  конец",
    "  A[k + 1] := x",
    "конец",
};

// The longest text the panel's variables can show.
constexpr std::string_view kWidestVars = "i = 15, k = 14, x = 50";

// Positions count from the corner of the parent, not of the window: PanelVibor1 stands at left 568
// in Panel1, while its ImageMin has left 91 and width 50 and so ends at 141, inside the panel's
// width of 169. Moving a control to another parent therefore means new numbers. A panel is listed
// before the rows that name it as their parent. All three step buttons start disabled, so a step
// can be clicked only after code has enabled its button.
WindowLayout MakeLayout() {
  // clang-format off
  const std::vector<LayoutRow> head = {
      {.name = "LNameSort", .caption = "Метод простых вставок", .left = 158, .top = 0, .width = 223, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "Label3", .caption = "Число элементов", .left = 559, .top = 5, .width = 150, .height = 22, .font = kTimes19},
      {.name = "LabelN", .caption = "N = 15", .left = 720, .top = 5, .width = 55, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "Panel1", .kind = ControlKind::Panel, .left = 0, .top = 33, .width = 801, .height = 441, .border = Border::Single, .accessibleName = "Этапы сортировки"},
      {.name = "LEtapes", .parent = "Panel1", .caption = "Этапы сортировки:", .left = 158, .top = 7, .width = 179, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "BBegin", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Начало..", .left = 19, .top = 35, .width = 121, .height = 49, .font = kComic21, .enabled = false, .tabOrder = 0},
      {.name = "BPlace", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Поиск места A[i]", .left = 147, .top = 35, .width = 201, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 1},
      {.name = "BZamena", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Вставка A[i]", .left = 355, .top = 35, .width = 153, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 2},
      {.name = "PanelVibor1", .kind = ControlKind::Panel, .parent = "Panel1", .left = 568, .top = 8, .width = 169, .height = 105, .border = Border::Raised, .accessibleName = "Рассматриваемый элемент"},
      {.name = "Label5", .parent = "PanelVibor1", .caption = "A[ k ] сравним", .left = 11, .top = 9, .width = 136, .height = 24, .font = kTimes21, .autoSize = true},
      {.name = "Label4", .parent = "PanelVibor1", .caption = "c", .left = 36, .top = 36, .width = 10, .height = 24, .font = kTimes21},
      {.name = "LabelMid", .parent = "PanelVibor1", .caption = "A[ i ] =", .left = 16, .top = 58, .width = 61, .height = 24, .font = kTimes21, .autoSize = true},
      {.name = "ImageMin", .kind = ControlKind::Picture, .parent = "PanelVibor1", .left = 91, .top = 43, .width = 50, .height = 50, .accessibleName = "Рассматриваемый элемент"},
      {.name = "LComment", .parent = "Panel1", .caption = "***", .left = 19, .top = 117, .width = 30, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true, .live = true},
      {.name = "LLeft", .parent = "Panel1", .caption = "", .left = 7, .top = 195, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Начало диапазона"},
      {.name = "LRight", .parent = "Panel1", .caption = "", .left = 57, .top = 195, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Конец диапазона"},
      {.name = "LabelKrug", .parent = "Panel1", .caption = "", .left = 10, .top = 250, .width = 28, .height = 116, .font = kMarker, .color = kRed},
      {.name = "LabelKrugK", .parent = "Panel1", .caption = "", .left = 10, .top = 250, .width = 28, .height = 116, .font = kMarker, .color = kGrey},
  };
  // The list is cut in two so that the generated tile and twin letter rows can go between the
  // halves. The banner LRezultVibor starts hidden and reaches from 304 to 371, which keeps it
  // clear of Panel2 at 396; Panel2 in turn ends at 437, inside Panel1's height of 441.
  const std::vector<LayoutRow> tail = {
      {.name = "LRezultVibor", .parent = "Panel1", .caption = "Сортировка выполнена!!!", .left = 112, .top = 304, .width = 581, .height = 67, .font = kComic48, .color = kRed, .visible = false, .live = true},
      {.name = "LFromN", .parent = "Panel1", .caption = "null", .left = 713, .top = 9, .width = 30, .height = 22, .visible = false},
      {.name = "Panel2", .kind = ControlKind::Panel, .parent = "Panel1", .left = 0, .top = 396, .width = 799, .height = 41, .border = Border::Single, .accessibleName = "Анализ эффективности"},
      {.name = "Label6", .parent = "Panel2", .caption = "Анализ эффективности", .left = 7, .top = 7, .width = 203, .height = 22, .font = kTimes19Underlined},
      {.name = "LSrav1", .parent = "Panel2", .caption = "Число сравнений", .left = 290, .top = 7, .width = 152, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LSrav", .parent = "Panel2", .caption = "0", .left = 478, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LPeres1", .parent = "Panel2", .caption = "Число замен", .left = 586, .top = 7, .width = 111, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LPeres", .parent = "Panel2", .caption = "", .left = 726, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
  };
  // clang-format on
  const BoardParams& params = TForm6::Board();
  // The number 474 is the bottom edge of Panel1, its top 33 plus its height 441, and 801 is its
  // width. Both are written out again in the calls that add the other panels, so a change to
  // Panel1's size has to be carried through each of them and through the client size.
  return WindowLayout{
      .id = WindowId::TForm6,
      .caption = "Сортировка методом простых вставок",
      .clientWidth = 801,
      .clientHeight = 474 + kCheckPanelHeight,
      .font = kTimes19,
      .hasIcon = true,
      .controls =
          Concat(head, {TileRows(params), TwinLetterRows(params), tail, CheckPanelRows(474, 801),
                        SelfPanelRows(474, 801),
                        AlgorithmPanelRows(801, 474 + kCheckPanelHeight, kPseudocode, kWidestVars),
                        TwinPanelRows(474 + kCheckPanelHeight, 801), TimerRows(params),
                        DemoMenuRows(params.hasChangeN)}),
  };
}

}  // namespace

// Nothing in the layout depends on the window object, so one copy, built at the first call, serves
// every TForm6.
const WindowLayout& TForm6::Layout() const {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

// The board's places, step buttons and timers, and what its commands do.
const BoardParams& TForm6::Board() {
  // The marker places are 50 less than the left edges in the layout rows: -40 against 10 for
  // LabelKrug and LabelKrugK, -43 against 7 for LLeft, 7 against 57 for LRight. Shift a marker in
  // both places. The button names and captions also repeat those of the rows in MakeLayout() and
  // have to stay equal to them.
  static const BoardParams params = CompletedByRegistry({
      .window = WindowId::TForm6,
      // Below the markers and the banner, above the counters.
      .twinLetterTop = 158,
      .labelKrug = {-40, 250},
      .labelKrugK = {-40, 250},
      .leftBracket = MarkerPlace{-43, 195},
      .rightBracket = MarkerPlace{7, 195},
      .minCaption = MinCaption::Spaced,
      .stepButtons = {{"BBegin", "Начало.."},
                      {"BPlace", "Поиск места A[i]"},
                      {"BZamena", "Вставка A[i]"}},
      .timers = {{"Timer1", 5}, {"Timer2", 5}, {"Timer3", 5}},
      .exitOrder = ExitOrder::HideSelfThenCloseMain,
      .closeBox = CloseBox::HideSelfAndCloseMain,
  });
  // The settings live until the program ends, so callers can hold the reference without copying.
  return params;
}
