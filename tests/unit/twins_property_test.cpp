// From random reachable states of every demonstration window, reached by the soak's own events:
// after a click on an enabled step button and its animation, `LInversions` counts the inversions
// of the row as its tiles stand (an element out of the row counting at the empty slot it left),
// a bubble exchange and a straight-insertion shift each remove exactly one, every letter label
// travels with its tile at every tick (along the strip below the row, a line higher while its tile
// is out of the row; in the counting window up and down with it), and the letters stay with their
// values: the tiles of a value shown more than once wear "а", "б", ... once each, and a value shown
// once wears none.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "board/demo_window.h"
#include "board/twins.h"
#include "program/program.h"
#include "tests/unit/reachable_step_states.h"

namespace {

struct Tile {
  int value = 0;
  int left = 0;
  int top = 0;
  std::string letter;
};

// Where the counting window's new row stands.
constexpr int kNewRowTop = 300;

int ValueOf(const ControlRecord& tile) {
  const std::string& path = tile.picture.value_or("");
  const std::size_t digits = path.find_first_of("0123456789");
  return digits == std::string::npos ? 0 : std::stoi(path.substr(digits));
}

std::vector<Tile> Tiles(const HeadlessHost& host, WindowId window) {
  std::vector<Tile> tiles;
  const int n = static_cast<int>(host.WindowOf(window)->Values().size());
  for (int k = 1; k <= n; ++k) {
    const ControlRecord& tile = *host.Find(window, TileName(k));
    tiles.push_back(
        {ValueOf(tile), tile.left, tile.top, host.Find(window, TwinLabelName(k))->caption});
  }
  return tiles;
}

// The row as the tiles stand, read off the screen: the counting window's new row first; then the
// tiles in the row by their places, a tile out of the row at the slot no tile fills.
std::vector<int> RowOnTheScreen(const HeadlessHost& host, WindowId window) {
  const BoardParams& params = ParamsOf(window);
  const std::vector<Tile> tiles = Tiles(host, window);
  std::vector<Tile> newRow;
  std::vector<Tile> row;
  std::vector<Tile> out;
  for (const Tile& tile : tiles) {
    if (window == WindowId::TForm7 && tile.top == kNewRowTop) {
      newRow.push_back(tile);
    } else if (tile.top == params.slotTop) {
      row.push_back(tile);
    } else {
      out.push_back(tile);
    }
  }
  const auto byLeft = [](const Tile& a, const Tile& b) { return a.left < b.left; };
  std::ranges::sort(newRow, byLeft);
  std::ranges::sort(row, byLeft);
  std::vector<int> values;
  for (const Tile& tile : newRow) values.push_back(tile.value);
  // The slots left empty in the row are the new row's tiles' own, or one an element left.
  std::size_t next = 0;
  for (int slot = 1; slot <= static_cast<int>(tiles.size()); ++slot) {
    const int left = 50 * slot + params.slotOffset;
    if (next < row.size() && row[next].left == left) {
      values.push_back(row[next++].value);
    } else if (!out.empty()) {
      values.push_back(out.back().value);
      out.pop_back();
    }
  }
  return values;
}

int BruteForceInversions(const std::vector<int>& row) {
  int count = 0;
  for (std::size_t p = 0; p < row.size(); ++p)
    for (std::size_t q = p + 1; q < row.size(); ++q) count += row[p] > row[q] ? 1 : 0;
  return count;
}

int ShownInversions(const HeadlessHost& host, WindowId window) {
  const std::string text = host.Find(window, "LInversions")->caption;
  return std::stoi(text.substr(text.find(':') + 1));
}

// Every letter label stands where its tile puts it.
std::string LetterAwayFromItsTile(const HeadlessHost& host, WindowId window) {
  const BoardParams& params = ParamsOf(window);
  for (int k = 1; k <= params.tileCount; ++k) {
    const ControlRecord& tile = *host.Find(window, TileName(k));
    const ControlRecord& letter = *host.Find(window, TwinLabelName(k));
    // In the strip below the row, a line higher while the tile is out of the row; in the counting
    // window above the tile, below it in the new row.
    int top =
        params.slotTop + params.twinLetterTop - (tile.top == params.slotTop ? 0 : kTwinLetterLine);
    if (params.twinLettersRiseAndFall) {
      top = tile.top == params.twinLowRowTop ? tile.top + kTileSize + 1
                                             : tile.top + params.twinLetterTop;
    }
    if (letter.left != tile.left + TwinLetterLeftOfTile() || letter.top != top)
      return TwinLabelName(k);
  }
  return "";
}

// The letters the tiles of each value wear, against the letters the values call for.
std::string LettersOffTheirValues(const HeadlessHost& host, WindowId window) {
  std::map<int, std::vector<std::string>> worn;
  for (const Tile& tile : Tiles(host, window)) worn[tile.value].push_back(tile.letter);
  for (auto& [value, letters] : worn) {
    std::ranges::sort(letters);
    std::vector<std::string> wanted;
    for (std::size_t n = 0; n < letters.size(); ++n)
      wanted.push_back(letters.size() > 1 ? TwinLetterText(static_cast<int>(n)) : "");
    std::ranges::sort(wanted);
    if (letters != wanted) return std::to_string(value);
  }
  return "";
}

class TwinsProperty : public ::testing::TestWithParam<WindowId> {};

TEST_P(TwinsProperty, theCountFollowsTheScreenAndTheLettersStayWithTheirElements) {
  const WindowId window = GetParam();
  int checked = 0;
  int oneLess = 0;
  ForEachReachableStep(
      window, {21u, 22u},
      [&](HeadlessHost& host, const std::string& step, const std::string& where) {
        const int before = ShownInversions(host, window);
        host.Click(window, step);
        const bool shift = window == WindowId::TForm6 && step == "BPlace" &&
                           host.IsTimerEnabled(Control(window, "Timer2"));
        const bool exchange = window == WindowId::TForm5 && step == "BZamena";
        while (host.Settle(1)) ASSERT_EQ(LetterAwayFromItsTile(host, window), "") << where;
        ASSERT_EQ(LetterAwayFromItsTile(host, window), "") << where;
        ASSERT_EQ(ShownInversions(host, window), BruteForceInversions(RowOnTheScreen(host, window)))
            << where;
        ASSERT_EQ(LettersOffTheirValues(host, window), "") << where;
        if (shift || exchange) {
          ASSERT_EQ(ShownInversions(host, window), before - 1) << where;
          ++oneLess;
        }
        ++checked;
      });
  EXPECT_GT(checked, 100);
  if (window == WindowId::TForm5 || window == WindowId::TForm6) {
    EXPECT_GT(oneLess, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryDemonstrationWindow, TwinsProperty, ::testing::ValuesIn(kDemoWindows),
                         [](const ::testing::TestParamInfo<WindowId>& info) {
                           return std::string(WindowName(info.param));
                         });

}  // namespace
