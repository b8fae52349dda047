#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "board/board_view.h"
#include "board/layout.h"

// The method's pseudocode beside the board: the panel `PanelAlgorithm` right of everything the
// window draws, its numbered lines, the line of the step just made highlighted (a coloured bar
// behind it and a marker in front of it), and under the lines `LVars` with the variables.

// The lines of a method's pseudocode, line 1 first, each with its indentation.
using AlgorithmListing = std::span<const std::string_view>;

// The panel's rows, at the right edge `left` of the window's own area and `height` tall.
// `widestVars` is the longest text `LVars` shows, which the panel is made wide enough for.
std::vector<LayoutRow> AlgorithmPanelRows(int left, int height, AlgorithmListing listing,
                                          std::string_view widestVars);

// Where the marker stands for a highlighted line (0: none), and the line a marker's top shows.
int AlgorithmMarkerTop(int line);
int AlgorithmLineAtMarkerTop(int top);

// One variable as `LVars` shows it: "name = value".
struct AlgorithmVar {
  std::string_view name;
  int value = 0;
};

// What the panel of one window shows. It is drawn whether the panel is shown or not, so that
// showing it mid-sort shows the present step, and it lives in the window's controls, so that the
// step history keeps and puts it back with the rest of the window.
class AlgorithmPanel {
 public:
  AlgorithmPanel(WindowId window, BoardView& view) : window_(window), view_(view) {}

  // A step: its line is highlighted and `LVars` shows the variables, in the given order.
  void Step(int line, std::initializer_list<AlgorithmVar> vars);
  // A step that leaves the variables as they are.
  void Step(int line);
  // A new row: no line highlighted, no variables.
  void Clear();

 private:
  Control Named(std::string_view name) const { return Control(window_, std::string(name)); }

  WindowId window_;
  BoardView& view_;
};

// The learner's choice "Алгоритм" in one window: the panel shown or hidden, the menu item's mark
// and the window's width.
void ShowAlgorithmPanel(BoardView& view, WindowId window, bool on);
