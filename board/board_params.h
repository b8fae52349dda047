#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "board/window_id.h"
#include "board/window_registry.h"

// How the picture box of the element under consideration names its index.
enum class MinCaption {
  None,    // no picture box at all
  Plain,   // the picture only
  Tight,   // "A[" + k + "]" in LabelMax
  Spaced,  // "A[ " + k + " ]" in LabelMid
};

// What "Выход" does, in which order.
enum class ExitOrder { CloseMainThenSelf, CloseSelfThenMain, HideSelfThenCloseMain };

// What the close box does.
enum class CloseBox { CloseMain, HideSelfAndCloseMain, ReturnToMainMenu };

struct MarkerPlace {
  int offset;  // Left = 50 * index + offset
  int top;
};

struct StepButton {
  std::string_view name;
  std::string_view firstCaption;
};

struct TimerParams {
  std::string_view name;
  int intervalMs;
};

// The parameters in which the demonstration boards differ.
struct BoardParams {
  WindowId window;
  int tileCount = 0;  // T, the board's capacity (from the window registry)
  bool fixedCount =
      false;             // the count never changes: the window takes no count (from the registry)
  int slotOffset = -26;  // slot Left of element k = 50k + slotOffset
  int slotTop = 220;
  // The letters of equal values: their labels' Top relative to the row's, in the strip below the
  // markers and the banner, where they slide sideways with their tiles (a line higher while the
  // tile is out of the row). In the counting window they stand above the tiles instead and go up
  // and down with them, below the tile in the new row at `twinLowRowTop`.
  int twinLetterTop = 0;
  bool twinLettersRiseAndFall = false;
  int twinLowRowTop = 0;
  MarkerPlace labelKrug;
  MarkerPlace labelKrugK;
  std::optional<MarkerPlace> leftBracket;  // none: no bracket
  std::optional<MarkerPlace> rightBracket;
  MinCaption minCaption;
  bool hasExchangeCounter = true;
  std::vector<StepButton> stepButtons;  // BBegin first
  std::vector<TimerParams> timers;
  bool hasChangeN =
      false;  // "Изменить N" in the menu: the window takes a count (from the registry)
  std::string_view countersAfterNewArray;  // what LSrav and LPeres read after a new array
  std::string_view commentInLayout = "***";
  ExitOrder exitOrder;
  CloseBox closeBox;
};

// A window's board parameters with the facts its registry row keeps (tile count, whether it
// takes a count) filled in. Each demonstration window keeps its own beside its layout table.
BoardParams CompletedByRegistry(BoardParams params);
