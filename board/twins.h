#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "board/board_params.h"
#include "board/board_view.h"
#include "board/layout.h"

// Equal values and inversions: each element whose value occurs more than once in the row wears a
// letter ("а", "б", ... in the order of the row) that travels with its tile, `LInversions` counts
// the pairs that stand out of order, and at the banner `LStability` says whether equal elements
// kept their letters' order.

// One element of the row as the learner sees it: its value and which element it is (its place in
// the row as the row was set, 1..N).
struct ElementInRow {
  std::int32_t value = 0;
  std::int32_t element = 0;
  friend bool operator==(const ElementInRow&, const ElementInRow&) = default;
};

// For each element of a freshly set row, by its place: the index of its letter among the equal
// values before it (0 for the first), or -1 when its value occurs once.
std::vector<int> TwinLetters(std::span<const std::int32_t> values);
// The letter of that index: "а", "б", "в", ...; empty for -1.
std::string TwinLetterText(int index);

// The pairs p < q with row[p] > row[q].
int CountInversions(std::span<const ElementInRow> row);
// "Инверсий: 12", and with the change of the step that made it: "Инверсий: 12 (−3)".
std::string InversionsText(int count);
std::string InversionsText(int count, int change);
// What `LStability` says of the sorted row; `letters` by element (index 1..N).
std::string StabilityVerdict(std::span<const ElementInRow> row, std::span<const int> letters);

// The letter labels `LTwin1` .. `LTwinT`, one in each tile's column in the strip below the row
// (above the tile in the counting window, whose counts stand above the tiles and whose tiles
// travel down into the new row), hidden.
std::vector<LayoutRow> TwinLetterRows(const BoardParams& params);
// Where the letter of a tile stands, relative to the tile.
int TwinLetterLeftOfTile();
// The strip `PanelTwins` with `LInversions` and `LStability`, below the window's own area at
// `top`, `width` wide; hidden, and the window grows by it while it is shown.
std::vector<LayoutRow> TwinPanelRows(int top, int width);
inline constexpr int kTwinPanelHeight = 36;
// A tile's side, and the height of a line of letters.
inline constexpr int kTileSize = 50;
inline constexpr int kTwinLetterLine = 14;

// The name of tile k's letter label: "LTwin1", ...
std::string TwinLabelName(int k);

// The learner's choice "Равные и инверсии" in one window: the letters and the strip shown or
// hidden, the menu item's mark and the window's height.
void ShowTwins(BoardView& view, WindowId window, bool on);
