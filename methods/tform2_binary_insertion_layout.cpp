/*
 * Describes the binary insertion window as data: which controls it has, where they sit, and the
 * settings the shared board code needs. Board() builds the parameters once, and MakeLayout() reads
 * them to generate the tile, letter, timer and menu rows, joining these to the hand-written ones;
 * Layout() keeps the result. The click handlers reach controls by name strings and report
 * algorithm steps by line number, so the names and the order of the pseudocode lines must stay in
 * step with them. For example, Step(5) marks the line that sets R := m − 1, and Step(8) the shift
 * and insertion.
 */
#include "board/algorithm_panel.h"
#include "board/check_mode.h"
#include "board/demo_window.h"
#include "board/layout_fonts.h"
#include "board/twins.h"
#include "methods/tform2_binary_insertion.h"

namespace {

// The method's pseudocode as the algorithm panel shows it, line 1 first.
constexpr std::string_view kPseudocode[] = {
    "для i от 2 до N",
    "  x := A[i]; L := 1; R := i − 1",
    "  пока L ≤ R",
    "    m := (L + R) div 2",
    "    если A[m] > x то R := m − 1",
    "    иначе L := m + 1",
    "  конец",
    "  сдвинуть A[L..i − 1] на одно место вправо; A[L] := x",
    "конец",
};

// The longest text the panel's variables can show.
constexpr std::string_view kWidestVars = "i = 15, L = 16, R = 14, m = 14, x = 50";

// Coordinates of a row with a parent count from that parent's corner, so a child of Panel1 at top
// 32 is drawn 29 lower in the window. The three step buttons start disabled and pass the turn
// along: BBeginClick enables BPlace, BPlaceClick enables BZamena once the bounds have crossed, and
// EndInsertion enables BBegin again while i < N.
WindowLayout MakeLayout() {
  // clang-format off
  const std::vector<LayoutRow> head = {
      {.name = "LNameSort", .caption = "Метод бинарных вставок", .left = 159, .top = 0, .width = 233, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "Label3", .caption = "Число элементов", .left = 571, .top = 5, .width = 150, .height = 22, .font = kTimes19},
      {.name = "LabelN", .caption = "N = 15", .left = 738, .top = 5, .width = 55, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "Panel1", .kind = ControlKind::Panel, .left = 0, .top = 29, .width = 801, .height = 441, .border = Border::Single, .accessibleName = "Этапы сортировки"},
      {.name = "LEtapes", .parent = "Panel1", .caption = "Этапы сортировки:", .left = 158, .top = 4, .width = 179, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "BBegin", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Начало..", .left = 8, .top = 32, .width = 121, .height = 49, .font = kComic21, .enabled = false, .tabOrder = 0},
      {.name = "BPlace", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Поиск места A[i]", .left = 144, .top = 32, .width = 201, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 1},
      {.name = "BZamena", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Замена эл-тов", .left = 360, .top = 32, .width = 137, .height = 49, .font = kComic16, .enabled = false, .tabOrder = 2},
      {.name = "LComment", .parent = "Panel1", .caption = "***", .left = 17, .top = 113, .width = 30, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true, .live = true},
      {.name = "PanelVibor1", .kind = ControlKind::Panel, .parent = "Panel1", .left = 552, .top = 16, .width = 169, .height = 97, .border = Border::Raised, .accessibleName = "Рассматриваемый элемент"},
      {.name = "Label5", .parent = "PanelVibor1", .caption = "A[ k ] сравним", .left = 17, .top = 9, .width = 136, .height = 24, .font = kTimes21, .autoSize = true},
      {.name = "Label4", .parent = "PanelVibor1", .caption = "c", .left = 36, .top = 36, .width = 10, .height = 24, .font = kTimes21},
      {.name = "LabelMid", .parent = "PanelVibor1", .caption = "A[ i ]", .left = 16, .top = 58, .width = 49, .height = 24, .font = kTimes21, .autoSize = true},
      {.name = "ImageMin", .kind = ControlKind::Picture, .parent = "PanelVibor1", .left = 88, .top = 38, .width = 50, .height = 50, .accessibleName = "Рассматриваемый элемент"},
      {.name = "LabelKrug", .parent = "Panel1", .caption = "", .left = 472, .top = 12, .width = 28, .height = 116, .font = kMarker, .color = kRed},
      {.name = "LabelKrugK", .parent = "Panel1", .caption = "", .left = 16, .top = 212, .width = 28, .height = 116, .font = kMarker, .color = kGrey},
      {.name = "LLeft", .parent = "Panel1", .caption = "", .left = 8, .top = 126, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Начало диапазона"},
      {.name = "LRight", .parent = "Panel1", .caption = "", .left = 112, .top = 54, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Конец диапазона"},
  };
  // These rows follow the generated tiles in the list. Panel2 closes Panel1 exactly at its lower
  // edge, 400 + 41 = 441, and the hidden banner ends at 320 + 67 = 387, just above it. The
  // counters are autoSize because their numbers grow from one digit.
  const std::vector<LayoutRow> tail = {
      {.name = "LRezultVibor", .parent = "Panel1", .caption = "Сортировка выполнена!!!", .left = 112, .top = 320, .width = 581, .height = 67, .font = kComic48, .color = kRed, .visible = false, .live = true},
      {.name = "LFromN", .parent = "Panel1", .caption = "null", .left = 744, .top = 16, .width = 30, .height = 22, .visible = false},
      {.name = "Panel2", .kind = ControlKind::Panel, .parent = "Panel1", .left = 0, .top = 400, .width = 799, .height = 41, .border = Border::Single, .accessibleName = "Анализ эффективности"},
      {.name = "Label6", .parent = "Panel2", .caption = "Анализ эффективности", .left = 7, .top = 7, .width = 203, .height = 22, .font = kTimes19Underlined},
      {.name = "LSrav1", .parent = "Panel2", .caption = "Число сравнений", .left = 290, .top = 7, .width = 152, .height = 22, .font = kTimes19},
      {.name = "LSrav", .parent = "Panel2", .caption = "0", .left = 470, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LPeres1", .parent = "Panel2", .caption = "Число замен", .left = 586, .top = 7, .width = 111, .height = 22, .font = kTimes19},
      {.name = "LPeres", .parent = "Panel2", .caption = "0", .left = 718, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
  };
  // clang-format on
  const BoardParams& params = TForm2::Board();
  // The literal 470 is the bottom of Panel1, 29 + 441, and 801 is its width. Both are repeated in
  // the calls that add the panels, so resizing Panel1 means changing them all together. The client
  // height includes the check panel but not the twin panel, whose rows are given that full height
  // as their first argument.
  return WindowLayout{
      .id = WindowId::TForm2,
      .caption = "Сортировка бинарными вставками",
      .clientWidth = 801,
      .clientHeight = 470 + kCheckPanelHeight,
      .hasIcon = true,
      .controls =
          Concat(head, {TileRows(params), TwinLetterRows(params), tail, CheckPanelRows(470, 801),
                        SelfPanelRows(470, 801),
                        AlgorithmPanelRows(801, 470 + kCheckPanelHeight, kPseudocode, kWidestVars),
                        TwinPanelRows(470 + kCheckPanelHeight, 801), TimerRows(params),
                        DemoMenuRows(params.hasChangeN)}),
  };
}

}  // namespace

// The layout is built on the first call and shared by every window of this class, so the returned
// reference stays valid. Building it calls Board(), which therefore must not call Layout() in
// turn.
const WindowLayout& TForm2::Layout() const {
  static const WindowLayout layout = MakeLayout();
  return layout;
}

// The board's places, step buttons and timers, and what its commands do.
const BoardParams& TForm2::Board() {
  // The button and timer names here must match the layout rows and kBindings. The button captions
  // repeat the rows' initial ones, which the handlers later overwrite, as with "Дальше..".
  // MakeLayout also reads hasChangeN, which is not set in this list.
  static const BoardParams params = CompletedByRegistry({
      .window = WindowId::TForm2,
      // Below the markers and the banner, above the counters.
      .twinLetterTop = 167,
      .labelKrug = {-40, 255},
      .labelKrugK = {-41, 255},
      .leftBracket = MarkerPlace{-43, 193},
      .rightBracket = MarkerPlace{5, 193},
      .minCaption = MinCaption::Spaced,
      .stepButtons = {{"BBegin", "Начало.."},
                      {"BPlace", "Поиск места A[i]"},
                      {"BZamena", "Замена эл-тов"}},
      .timers = {{"Timer1", 5}},
      .exitOrder = ExitOrder::HideSelfThenCloseMain,
      .closeBox = CloseBox::HideSelfAndCloseMain,
  });
  // ClassOfTForm2 stores the address of this object, so it has to be a static and not a temporary.
  // The constructor also calls Board() before its base exists, which works because the function is
  // static.
  return params;
}
