/*
 * Describes the selection sort window as data: the controls it consists of and the parameters its
 * board works with. Board holds the parameters, and MakeLayout reads them to generate the rows
 * that depend on them, so Board must not call Layout in turn. The handlers find controls by name,
 * so a name here has to agree with the bindings and the Ctl calls. They also pass pseudocode line
 * numbers to the algorithm panel (2 when a pass begins, 3 to 5 while searching, 8 for the
 * exchange), so adding or moving a line of kPseudocode means changing those numbers too.
 */
#include "board/algorithm_panel.h"
#include "board/check_mode.h"
#include "board/demo_window.h"
#include "board/layout_fonts.h"
#include "board/twins.h"
#include "methods/tform1_selection.h"

namespace {

// The method's pseudocode as the algorithm panel shows it, line 1 first.
constexpr std::string_view kPseudocode[] = {
    "для i от 1 до N − 1",
    "  k := i; min := A[i]",
    "  для j от i + 1 до N",
    "    если A[j] < min то",
    "      k := j; min := A[j]",
    "    конец",
    "  конец",
    "  поменять местами A[i] и A[k]",
    "конец",
};

// The longest text the panel's variables can show.
constexpr std::string_view kWidestVars = "i = 14, j = 16, k = 14, min = 50";

// Rows with a parent are placed relative to it: Panel2 at top 402 with height 39 ends at 441,
// exactly the height of Panel1. The step buttons start disabled, and the handlers then enable them
// in turn, so that only the step that is due can be clicked. LabelN sizes itself because
// FormCreate replaces its caption with one that includes N.
WindowLayout MakeLayout() {
  // clang-format off
  const std::vector<LayoutRow> head = {
      {.name = "Label1", .caption = "Число элементов", .left = 559, .top = 5, .width = 150, .height = 22, .font = kTimes19},
      {.name = "LabelN", .caption = "N = ", .left = 720, .top = 5, .width = 35, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "Label2", .caption = "Метод прямого выбора", .left = 158, .top = 0, .width = 219, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "Panel1", .kind = ControlKind::Panel, .left = 0, .top = 33, .width = 801, .height = 441, .border = Border::Single, .accessibleName = "Этапы сортировки"},
      {.name = "LEtapes", .parent = "Panel1", .caption = "Этапы сортировки:", .left = 158, .top = 7, .width = 179, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "BBegin", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Начало..", .left = 40, .top = 40, .width = 137, .height = 49, .font = kComic21, .enabled = false, .tabOrder = 0},
      {.name = "BPoisk", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Поиск MIN", .left = 200, .top = 40, .width = 137, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 1},
      {.name = "BZamena", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Замена эл-тов", .left = 368, .top = 40, .width = 137, .height = 49, .font = kComic16, .enabled = false, .tabOrder = 2},
      {.name = "PanelVibor1", .kind = ControlKind::Panel, .parent = "Panel1", .left = 578, .top = 40, .width = 201, .height = 65, .border = Border::Raised, .accessibleName = "Рассматриваемый элемент"},
      {.name = "LabelMax1", .parent = "PanelVibor1", .caption = "MIN", .left = 10, .top = 19, .width = 49, .height = 26, .font = kTimes24},
      {.name = "LabelMax", .parent = "PanelVibor1", .caption = "A[ i ]", .left = 70, .top = 19, .width = 52, .height = 26, .font = kTimes24, .autoSize = true},
      {.name = "ImageMin", .kind = ControlKind::Picture, .parent = "PanelVibor1", .left = 142, .top = 7, .width = 50, .height = 50, .accessibleName = "Рассматриваемый элемент"},
      {.name = "LComment", .parent = "Panel1", .caption = "Комментарий", .left = 11, .top = 117, .width = 127, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true, .live = true},
      {.name = "LabelKrug", .parent = "Panel1", .caption = "", .left = 8, .top = 108, .width = 28, .height = 116, .font = kMarker, .color = kRed},
      {.name = "LabelKrugK", .parent = "Panel1", .caption = "", .left = 16, .top = 188, .width = 28, .height = 116, .font = kMarker, .color = kGrey},
  };
  // These rows are kept apart from head because the tiles and twin letters are inserted between
  // the two lists. The message that the sorting is done starts hidden, as it becomes true only
  // with the last exchange.
  const std::vector<LayoutRow> tail = {
      {.name = "LRezultVibor", .parent = "Panel1", .caption = "Сортировка выполнена!!!", .left = 104, .top = 320, .width = 581, .height = 67, .font = kComic48, .color = kRed, .visible = false, .live = true},
      {.name = "LFromN", .parent = "Panel1", .caption = "null", .left = 720, .top = 8, .width = 30, .height = 22, .visible = false},
      {.name = "Panel2", .kind = ControlKind::Panel, .parent = "Panel1", .left = 0, .top = 402, .width = 799, .height = 39, .border = Border::Single, .accessibleName = "Анализ эффективности"},
      {.name = "Label4", .parent = "Panel2", .caption = "Анализ эффективности", .left = 7, .top = 7, .width = 203, .height = 22, .font = kTimes19Underlined},
      {.name = "LSrav1", .parent = "Panel2", .caption = "Число сравнений", .left = 290, .top = 7, .width = 152, .height = 22, .font = kTimes19},
      {.name = "LSrav", .parent = "Panel2", .caption = "0", .left = 478, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LPeres1", .parent = "Panel2", .caption = "Число замен", .left = 586, .top = 7, .width = 111, .height = 22, .font = kTimes19},
      {.name = "LPeres", .parent = "Panel2", .caption = "0", .left = 726, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
  };
  // clang-format on
  const BoardParams& params = TForm1::Board();
  // 474 is the bottom edge of Panel1 (33 + 441) and 801 its width, so resizing that panel means
  // changing these numbers everywhere below. The check and self panels both start from 474, while
  // the algorithm and twin panels are given 474 + kCheckPanelHeight, the same value as
  // clientHeight. kWidestVars fits a row of 15 elements: the last pass has i = 14, and the click
  // that ends a search leaves j at N + 1 = 16.
  return WindowLayout{
      .id = WindowId::TForm1,
      .caption = "Сортировка прямым выбором",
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

const WindowLayout& TForm1::Layout() const {
  // Built on the first call and shared by all windows of this class, so the returned reference
  // stays valid after a window is gone.
  static const WindowLayout layout = MakeLayout();
  return layout;
}

// The board's places, step buttons and timers, and what its commands do.
const BoardParams& TForm1::Board() {
  // The constructor passes these to the base class before the window exists, which is why they
  // come from a static method. The button names and captions repeat those of the rows above, and
  // commentInLayout repeats the caption of LComment, so each pair has to be changed together.
  // BBegin is listed with its starting caption, since the handlers later change it to "Дальше..".
  // Timer1 has no row in the lists above; its row comes from TimerRows, which is given these
  // parameters.
  static const BoardParams params = CompletedByRegistry({
      .window = WindowId::TForm1,
      // Below the markers and the banner, above the counters.
      .twinLetterTop = 167,
      .labelKrug = {-40, 250},
      .labelKrugK = {-38, 250},
      .minCaption = MinCaption::Tight,
      .stepButtons = {{"BBegin", "Начало.."},
                      {"BPoisk", "Поиск MIN"},
                      {"BZamena", "Замена эл-тов"}},
      .timers = {{"Timer1", 1}},
      .commentInLayout = "Комментарий",
      .exitOrder = ExitOrder::CloseMainThenSelf,
      .closeBox = CloseBox::CloseMain,
  });
  return params;
}
