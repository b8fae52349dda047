/*
 * Marks equal values with letters, counts inversions and judges whether a sorted row kept equal
 * elements in order. TwinLetters assigns the indices while the row is fresh; StabilityVerdict
 * later finds them through each element's number, which does not change as tiles move. TwinLetters
 * fills its result from slot 0, but the verdict looks up elements 1..N by number, so the indices
 * need a shift by one in between. The row builders create the controls hidden, and ShowTwins
 * reaches them by the same names.
 */
#include "board/twins.h"

#include <array>
#include <map>
#include <string_view>

#include "board/layout_fonts.h"
#include "board/window_registry.h"

namespace {

// Lower-case letters in alphabetical order, without those that name no item of a list (ё, й, ъ,
// ы, ь): enough for a row of 19 equal values.
constexpr std::array<std::string_view, 28> kLetters = {
    "а", "б", "в", "г", "д", "е", "ж", "з", "и", "к", "л", "м", "н", "о",
    "п", "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "э", "ю", "я"};

constexpr Font kTwinLetter{.face = "Tahoma", .pixelSize = 11, .bold = true};
constexpr int kLetterWidth = 13;
constexpr int kLetterHeight = 13;

}  // namespace

std::vector<int> TwinLetters(std::span<const std::int32_t> values) {
  std::map<std::int32_t, int> occurrences;
  for (std::int32_t v : values) ++occurrences[v];
  std::map<std::int32_t, int> seen;
  std::vector<int> letters;
  letters.reserve(values.size());
  // Occurrences are counted beforehand because the first of several equal values must already get
  // a letter: 5, 3, 5 gives 0, -1, 1.
  for (std::int32_t v : values) letters.push_back(occurrences[v] > 1 ? seen[v]++ : -1);
  return letters;
}

std::string TwinLetterText(int index) {
  if (index < 0 || index >= static_cast<int>(kLetters.size())) return "";
  return std::string(kLetters[static_cast<std::size_t>(index)]);
}

// The comparison is strict, so equal values add nothing: 3, 1, 1 counts 2.
int CountInversions(std::span<const ElementInRow> row) {
  int count = 0;
  for (std::size_t p = 0; p < row.size(); ++p)
    for (std::size_t q = p + 1; q < row.size(); ++q)
      if (row[p].value > row[q].value) ++count;
  return count;
}

std::string InversionsText(int count) {
  return "Инверсий: " + std::to_string(count);
}

std::string InversionsText(int count, int change) {
  const std::string amount = std::to_string(change < 0 ? -change : change);
  // The sign is written separately from the magnitude, so a change of 0 reads "+0".
  return InversionsText(count) + " (" + (change < 0 ? "−" : "+") + amount + ")";
}

std::string StabilityVerdict(std::span<const ElementInRow> row, std::span<const int> letters) {
  const auto letterOf = [&](const ElementInRow& e) {
    const auto at = static_cast<std::size_t>(e.element);
    // An element number outside `letters` counts as having no twin; a negative one converts to a
    // huge index and fails the same test.
    return at < letters.size() ? letters[at] : -1;
  };
  bool twins = false;
  // The last element met of each value, to pair it with the next one of that value.
  std::map<std::int32_t, const ElementInRow*> last;
  for (const ElementInRow& e : row) {
    if (letterOf(e) < 0) continue;
    twins = true;
    const auto found = last.find(e.value);
    // Comparing neighbours of one value is enough: if each letter is above the previous one, they
    // all ascend. The first pair that breaks this is the one reported.
    if (found != last.end() && letterOf(*found->second) > letterOf(e)) {
      const std::string value = std::to_string(e.value);
      return "Равные элементы поменялись местами: " + value +
             TwinLetterText(letterOf(*found->second)) + " стоит перед " + value +
             TwinLetterText(letterOf(e));
    }
    last[e.value] = &e;
  }
  return twins ? "Равные элементы сохранили порядок" : "В массиве нет равных элементов";
}

std::string TwinLabelName(int k) {
  return "LTwin" + std::to_string(k);
}

// (50 − 13) / 2 rounded down, from the tile's side and the letter's width.
int TwinLetterLeftOfTile() {
  // Centred under the tile.
  return 18;
}

std::vector<LayoutRow> TwinLetterRows(const BoardParams& params) {
  std::vector<LayoutRow> rows;
  for (int k = 1; k <= params.tileCount; ++k) {
    rows.push_back({.name = KeptText(TwinLabelName(k)),
                    .parent = "Panel1",
                    .caption = "",
                    .left = 50 * k + params.slotOffset + TwinLetterLeftOfTile(),
                    .top = params.slotTop + params.twinLetterTop,
                    .width = kLetterWidth,
                    .height = kLetterHeight,
                    .font = kTwinLetter,
                    .color = kNavy,
                    .visible = false,
                    .align = TextAlign::Center});
  }
  return rows;
}

// `LStability` starts 6 after `LInversions` ends at 208, and its width of `width` - 222 leaves a
// margin of 8 on the right.
std::vector<LayoutRow> TwinPanelRows(int top, int width) {
  // clang-format off
  return {
      {.name = "PanelTwins", .kind = ControlKind::Panel, .left = 0, .top = top, .width = width, .height = kTwinPanelHeight, .visible = false, .border = Border::Single},
      {.name = "LInversions", .parent = "PanelTwins", .caption = "Инверсий: 0", .left = 8, .top = 6, .width = 200, .height = 22, .font = kTimes19},
      {.name = "LStability", .parent = "PanelTwins", .caption = "", .left = 214, .top = 6, .width = width - 222, .height = 22, .font = kTimes19, .color = kNavy, .visible = false},
  };
  // clang-format on
}

// `LStability` keeps its own visibility, which this function does not touch.
void ShowTwins(BoardView& view, WindowId window, bool on) {
  const Control panel(window, "PanelTwins");
  view.SetVisible(panel, on);
  view.ExtendWindowFor(panel, on);
  for (int k = 1; k <= FactsOf(window).tileCount; ++k)
    view.SetVisible(Control(window, TwinLabelName(k)), on);
  view.SetChecked(Control(window, "NTwins"), on);
}
