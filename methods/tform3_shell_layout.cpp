/*
 * Builds the static description of the Shell sort window: its controls, its size and the board
 * parameters that go with them. Board() supplies the parameters, and MakeLayout() reads them while
 * joining fixed rows, generated rows and shared panel rows into one WindowLayout. Layout() and
 * Board() each build their value on the first call and hand out the same object afterwards.
 * Control names tie this data to the handlers, which look controls up by strings such as "BB4" or
 * "Timer1", so a name changed here has to change there too.
 */
#include <string>

#include "board/algorithm_panel.h"
#include "board/check_mode.h"
#include "board/demo_window.h"
#include "board/layout_fonts.h"
#include "board/twins.h"
#include "methods/tform3_shell.h"

namespace {

// The method's pseudocode as the algorithm panel shows it, line 1 first.
constexpr std::string_view kPseudocode[] = {
    "для h из (15, 7, 3, 1)",
    "  для p от 1 до h",
    "    для i от p + h до 19 с шагом h",
    "      Elem := A[i]; l := i − h",
    "      пока l ≥ 1 и A[l] > Elem",
    "        A[l + h] := A[l]; l := l − h",
    "      конец",
    "      A[l + h] := Elem",
    "    конец",
    "  конец",
    "конец",
};

// The longest text the panel's variables can show.
constexpr std::string_view kWidestVars = "h = 15, p = 15, i = 34, l = -14, Elem = 50";

// The red "v" marks L01 .. L19 over the tiles, all hidden until a group is taken.
std::vector<LayoutRow> GroupMarkRows() {
  // The order is q = 1 first, with positions counted from 1 as the tiles are, so the mark for q
  // belongs to column q.
  std::vector<LayoutRow> rows;
  for (int q = 1; q <= TForm3::kElementCount; ++q) {
    // Marks stand 50 px apart: q = 1 gives left 32 and q = 19 gives 32 + 50 * 18 = 932, whose
    // right edge, 966, still fits Panel1's 993. More elements, or a wider step, would run past the
    // panel. GroupMarkName returns a temporary string, so the row takes its name through KeptText
    // instead of pointing at that temporary.
    rows.push_back({.name = KeptText(TForm3::GroupMarkName(q)),
                    .parent = "Panel1",
                    .caption = "v",
                    .left = 32 + 50 * (q - 1),
                    .top = 154,
                    .width = 34,
                    .height = 81,
                    .font = kGroupMark,
                    .color = kRed,
                    .visible = false});
  }
  return rows;
}

// Coordinates count from the control named in .parent, or from the window when there is none:
// ImageMin at left 112 in PanelVibor1, itself at 744 in Panel1, stands at 856 in the window,
// borders aside. Moving a panel therefore carries its children along. The step buttons start
// disabled and keep a 7 px gap, for example 160 + 169 + 7 = 336 for BB3, so widening one means
// shifting those to its right.
WindowLayout MakeLayout() {
  // clang-format off
  const std::vector<LayoutRow> head = {
      {.name = "LNameSort", .caption = "Метод Шелла", .left = 159, .top = 0, .width = 130, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "Label3", .caption = "Число элементов", .left = 571, .top = 5, .width = 150, .height = 22, .font = kTimes19},
      {.name = "LabelN", .caption = "N = 19", .left = 738, .top = 5, .width = 55, .height = 22, .font = kTimes19},
      {.name = "Panel1", .kind = ControlKind::Panel, .left = 0, .top = 29, .width = 993, .height = 444, .border = Border::Single, .accessibleName = "Этапы сортировки"},
      {.name = "LEtapes", .parent = "Panel1", .caption = "Этапы сортировки:", .left = 158, .top = 4, .width = 179, .height = 27, .font = kComic19, .color = kGrey},
      {.name = "BBegin", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Этап №1", .left = 16, .top = 32, .width = 137, .height = 49, .font = kComic21, .enabled = false, .tabOrder = 0},
      {.name = "BB2", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Группировка", .left = 160, .top = 32, .width = 169, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 1},
      {.name = "BB3", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Сравнение", .left = 336, .top = 32, .width = 145, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 2},
      {.name = "BB4", .kind = ControlKind::Button, .parent = "Panel1", .caption = "Перемещение", .left = 488, .top = 32, .width = 153, .height = 49, .font = kComic19, .enabled = false, .tabOrder = 3},
      {.name = "LShag", .parent = "Panel1", .caption = "***", .left = 17, .top = 89, .width = 30, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true},
      {.name = "LComment", .parent = "Panel1", .caption = "***", .left = 17, .top = 129, .width = 30, .height = 27, .font = kComic19, .color = kGrey, .autoSize = true, .live = true},
      {.name = "PanelVibor1", .kind = ControlKind::Panel, .parent = "Panel1", .left = 744, .top = 24, .width = 201, .height = 105, .border = Border::Raised, .accessibleName = "Рассматриваемый элемент"},
      {.name = "Label5", .parent = "PanelVibor1", .caption = "", .left = 4, .top = 9, .width = 6, .height = 27, .font = kTimes24, .autoSize = true, .accessibleName = "Сравниваемый элемент"},
      {.name = "Label4", .parent = "PanelVibor1", .caption = "c", .left = 44, .top = 33, .width = 11, .height = 27, .font = kTimes24},
      {.name = "LabelMid", .parent = "PanelVibor1", .caption = "A[ i ]", .left = 24, .top = 58, .width = 61, .height = 31, .font = kTimes27, .autoSize = true},
      {.name = "ImageMin", .kind = ControlKind::Picture, .parent = "PanelVibor1", .left = 112, .top = 46, .width = 50, .height = 50, .accessibleName = "Рассматриваемый элемент"},
      {.name = "LabelKrug", .parent = "Panel1", .caption = "", .left = 8, .top = 132, .width = 28, .height = 116, .font = kMarker, .color = kRed},
      {.name = "LabelKrugK", .parent = "Panel1", .caption = "", .left = 16, .top = 212, .width = 28, .height = 116, .font = kMarker, .color = kGrey},
      {.name = "LLeft", .parent = "Panel1", .caption = "", .left = 8, .top = 195, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Начало диапазона"},
      {.name = "LRight", .parent = "Panel1", .caption = "", .left = 60, .top = 195, .width = 22, .height = 86, .font = kBrace, .color = kRed, .accessibleName = "Конец диапазона"},
  };
  // These rows follow the generated marks and tiles in the final list. Panel2 closes Panel1
  // exactly at the bottom, 405 + 39 = 444, so a change to either height needs the other adjusted.
  // The completion text starts hidden because its caption is already the final one.
  const std::vector<LayoutRow> tail = {
      {.name = "LRezultVibor", .parent = "Panel1", .caption = "Сортировка выполнена!!!", .left = 224, .top = 304, .width = 581, .height = 67, .font = kComic48, .color = kRed, .visible = false, .live = true},
      {.name = "Image20", .kind = ControlKind::Picture, .parent = "Panel1", .left = 932, .top = 340, .width = 50, .height = 50, .visible = false},
      {.name = "LParametrs", .parent = "Panel1", .caption = "", .left = 8, .top = 336, .width = 6, .height = 13, .visible = false, .autoSize = true},
      {.name = "Panel2", .kind = ControlKind::Panel, .parent = "Panel1", .left = 0, .top = 405, .width = 993, .height = 39, .border = Border::Single, .accessibleName = "Анализ эффективности"},
      {.name = "Label1", .parent = "Panel2", .caption = "Анализ эффективности", .left = 7, .top = 7, .width = 203, .height = 22, .font = kTimes19Underlined},
      {.name = "LSrav1", .parent = "Panel2", .caption = "Число сравнений", .left = 290, .top = 7, .width = 152, .height = 22, .font = kTimes19},
      {.name = "LSrav", .parent = "Panel2", .caption = "0", .left = 470, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
      {.name = "LPeres1", .parent = "Panel2", .caption = "Число замен", .left = 586, .top = 7, .width = 111, .height = 22, .font = kTimes19},
      {.name = "LPeres", .parent = "Panel2", .caption = "0", .left = 718, .top = 7, .width = 10, .height = 22, .font = kTimes19, .autoSize = true},
  };
  // clang-format on
  const BoardParams& params = TForm3::Board();
  // The value 473 is Panel1's bottom edge, 29 + 444, and 993 is its width. Both are repeated as
  // plain numbers in the calls below: the check and self panels share the start 473, while the
  // algorithm and twin panels take the same sum as clientHeight. Resizing Panel1 means changing
  // all of these together.
  return WindowLayout{
      .id = WindowId::TForm3,
      .caption = "Сортировка методом Шелла",
      .clientWidth = 993,
      .clientHeight = 473 + kCheckPanelHeight,
      .hasIcon = true,
      .controls =
          Concat(head, {GroupMarkRows(), TileRows(params), TwinLetterRows(params), tail,
                        CheckPanelRows(473, 993), SelfPanelRows(473, 993),
                        AlgorithmPanelRows(993, 473 + kCheckPanelHeight, kPseudocode, kWidestVars),
                        TwinPanelRows(473 + kCheckPanelHeight, 993), TimerRows(params),
                        DemoMenuRows(params.hasChangeN)}),
  };
}

}  // namespace

const WindowLayout& TForm3::Layout() const {
  // MakeLayout() calls Board() during this initialisation, so Board() must not depend on Layout():
  // entering a static's initialisation again from within itself is undefined behaviour.
  static const WindowLayout layout = MakeLayout();
  return layout;
}

// Pads the number to two digits, so 7 gives "L07" and 12 gives "L12". Code that looks a mark up
// should build the name here, to match the rows made by GroupMarkRows().
std::string TForm3::GroupMarkName(int q) {
  // The parentheses matter: + binds tighter than ?:, so without them q = 7 would give just "L0".
  return (q < 10 ? "L0" : "L") + std::to_string(q);
}

// The board's places, step buttons and timers, and what its commands do.
const BoardParams& TForm3::Board() {
  // Designated initializers must keep the order in which BoardParams declares its fields. The
  // button captions repeat those in MakeLayout(), and the timer names are the ones Timer1Timer and
  // Timer2Timer stop, so edit them in pairs.
  static const BoardParams params = CompletedByRegistry({
      .window = WindowId::TForm3,
      // Below the markers and the banner, above the counters.
      .twinLetterTop = 168,
      .labelKrug = {-39, 250},
      .labelKrugK = {-38, 250},
      .minCaption = MinCaption::Plain,
      .stepButtons = {{"BBegin", "Этап №1"},
                      {"BB2", "Группировка"},
                      {"BB3", "Сравнение"},
                      {"BB4", "Перемещение"}},
      .timers = {{"Timer1", 1}, {"Timer2", 1}},
      .exitOrder = ExitOrder::HideSelfThenCloseMain,
      .closeBox = CloseBox::ReturnToMainMenu,
  });
  return params;
}
