/*
 * Describes the bubble sort window as data: the pseudocode, the control rows, the window size and
 * the board parameters. Board() is needed first, since the constructor passes it to the base class
 * and MakeLayout() generates tile, letter and timer rows from it; Layout() then builds the whole
 * description once. The click handlers rely on this data in two ways. They find controls by name,
 * and they pass pseudocode line numbers to Step(), where 3 is the comparison and 4 the exchange,
 * so inserting a pseudocode line means renumbering those calls.
 */
#include "board/algorithm_panel.h"
#include "board/check_mode.h"
#include "board/demo_window.h"
#include "board/layout_fonts.h"
#include "board/twins.h"
#include "methods/tform5_bubble.h"

namespace {

// The method's pseudocode as the algorithm panel shows it, line 1 first.
constexpr std::string_view kPseudocode[] = {
    "для i от 1 до N − 1",
    "  для j от N − 1 вниз до i",
    "    если A[j + 1] < A[j] то",
    "      поменять местами A[j] и A[j + 1]",
    "    конец",
    "  конец",
    "конец",
};

// The longest text the panel's variables can show.
constexpr std::string_view kWidestVars = "i = 14, j = 14";

// The starting places agree with the offsets in Board() at 50 px a position. For 15 elements the
// first pass marks positions 15 and 14: 50 * 15 - 32 = 718 for LabelKrug and 50 * 14 - 35 = 665
// for LabelKrugK. The braces follow suit, 50 * 1 - 50 = 0 and 50 * 15 + 13 = 763. Change an offset
// and its row together, or the first pass will no longer start from these places.
WindowLayout MakeLayout() {
  // The markers and braces start empty, and so unseen, where the first pass will put them.
  // clang-format off
  const std::vector<LayoutRow> head = {
      {.name = "Label2", .caption = "Метод пузырька", .left = 158, .top = 0, .width = 152, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "Label3", .caption = "Число элементов", .left = 559, .top = 5, .width = 150, .height = 22, .font = kTimes19},
      {.name = "LabelN", .caption = "N = 15", .left = 720, .top = 5, .width = 55, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "Panel1", .kind = ControlKind::Panel, .left = 0, .top = 33, .width = 801, .height = 441, .border = Border::Single, .accessibleName = "Этапы сортировки"},
      {.name = "LEtapes", .parent = "Panel1", .caption = "Этапы сортировки:", .left = 155, .top = 1, .width = 179, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "BBegin", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Начало..", .left = 19, .top = 35, .width = 137, .height = 49, .font = kComic21, .enabled = false, .tabOrder = 0},
      {.name = "BPoisk", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Сравнение", .left = 179, .top = 35, .width = 137, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 1},
      {.name = "BZamena", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Замена эл-тов", .left = 347, .top = 35, .width = 137, .height = 49, .font = kComic16, .enabled = false, .tabOrder = 2},
      {.name = "LComment", .parent = "Panel1", .caption = "***", .left = 17, .top = 97, .width = 33, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true, .live = true},
      {.name = "LLeft", .parent = "Panel1", .caption = "", .left = 0, .top = 195, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Начало диапазона"},
      {.name = "LRight", .parent = "Panel1", .caption = "", .left = 763, .top = 195, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Конец диапазона"},
      {.name = "LabelKrug", .parent = "Panel1", .caption = "", .left = 718, .top = 250, .width = 28, .height = 116, .font = kMarker, .color = kRed},
      {.name = "LabelKrugK", .parent = "Panel1", .caption = "", .left = 665, .top = 250, .width = 28, .height = 116, .font = kMarker, .color = kGrey},
  };
  // Panel2 has no parent here, so its top of 434 counts from the window and it lies over the lower
  // edge of Panel1. Putting it inside Panel1 would need top 434 - 33 = 401 to keep it in place,
  // borders aside.
  const std::vector<LayoutRow> tail = {
      {.name = "LRezultVibor", .parent = "Panel1", .caption = "Сортировка выполнена!!!", .left = 105, .top = 313, .width = 581, .height = 67, .font = kComic48, .color = kRed, .visible = false, .live = true},
      {.name = "LFromN", .parent = "Panel1", .caption = "null", .left = 713, .top = 9, .width = 30, .height = 22, .visible = false},
      {.name = "Panel2", .kind = ControlKind::Panel, .left = 1, .top = 434, .width = 799, .height = 41, .border = Border::Single, .accessibleName = "Анализ эффективности"},
      {.name = "Label4", .parent = "Panel2", .caption = "Анализ эффективности", .left = 7, .top = 7, .width = 203, .height = 22, .font = kTimes19Underlined},
      {.name = "LSrav1", .parent = "Panel2", .caption = "Число сравнений", .left = 290, .top = 7, .width = 152, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LSrav", .parent = "Panel2", .caption = "0", .left = 478, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LPeres1", .parent = "Panel2", .caption = "Число замен", .left = 586, .top = 7, .width = 111, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LPeres", .parent = "Panel2", .caption = "", .left = 726, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
  };
  // clang-format on
  const BoardParams& params = TForm5::Board();
  // The 475 is Panel2's bottom edge, 434 + 41, and the shared panels are placed from it and from
  // the width 801, so these numbers move together. hasChangeN is read from the finished parameters
  // because Board() does not set it in its own list.
  return WindowLayout{
      .id = WindowId::TForm5,
      .caption = "Сортировка методом пузырька",
      .clientWidth = 801,
      .clientHeight = 475 + kCheckPanelHeight,
      .font = kTimes19,
      .hasIcon = true,
      .controls =
          Concat(head, {TileRows(params), TwinLetterRows(params), tail, CheckPanelRows(475, 801),
                        SelfPanelRows(475, 801),
                        AlgorithmPanelRows(801, 475 + kCheckPanelHeight, kPseudocode, kWidestVars),
                        TwinPanelRows(475 + kCheckPanelHeight, 801), TimerRows(params),
                        DemoMenuRows(params.hasChangeN)}),
  };
}

}  // namespace

const WindowLayout& TForm5::Layout() const {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // after a window is destroyed.
  static const WindowLayout layout = MakeLayout();
  return layout;
}

// The board's places, step buttons and timers, and what its commands do.
const BoardParams& TForm5::Board() {
  // The function is static because the constructor needs the parameters before the object's base
  // exists, and ClassOfTForm5() takes its address with no window at all. MinCaption::None goes
  // with a layout that has neither ImageMin nor LabelMid. BBegin's caption here is the starting
  // one; BPoiskClick later replaces it on the control, not in these shared parameters.
  static const BoardParams params = CompletedByRegistry({
      .window = WindowId::TForm5,
      // Below the markers and the banner, above the counters.
      .twinLetterTop = 163,
      .labelKrug = {-32, 250},
      .labelKrugK = {-35, 250},
      .leftBracket = MarkerPlace{-50, 195},
      .rightBracket = MarkerPlace{13, 195},
      .minCaption = MinCaption::None,
      .stepButtons = {{"BBegin", "Начало.."},
                      {"BPoisk", "Сравнение"},
                      {"BZamena", "Замена эл-тов"}},
      .timers = {{"Timer1", 1}},
      .countersAfterNewArray = "0",
      .exitOrder = ExitOrder::HideSelfThenCloseMain,
      .closeBox = CloseBox::HideSelfAndCloseMain,
  });
  return params;
}
