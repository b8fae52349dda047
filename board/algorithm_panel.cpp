/*
 * Builds the rows of the pseudocode panel and moves its highlight as a sort advances.
 * AlgorithmPanelRows sizes the panel to its longest text and names the controls; the later calls
 * find them again by those names, so both sides must agree. Lines, bar and marker all take their
 * height from AlgorithmMarkerTop, which keeps the highlight level with its line. Stepping changes
 * the controls without asking whether the panel is shown, and showing or hiding it leaves the
 * current step alone.
 */
#include "board/algorithm_panel.h"

#include <algorithm>
#include <string>

#include "board/layout_fonts.h"

namespace {

// The listing's face: monospaced, so that the indentation shows the loops' nesting.
constexpr Font kListing{.face = "Courier New", .pixelSize = 13};
constexpr int kLineHeight = 20;
constexpr int kFirstLineTop = 40;
constexpr int kMarkerWidth = 18;
constexpr int kLinesLeft = 4 + kMarkerWidth;
// A character of the listing's face is a little under 8 pixels wide; 8 leaves room.
constexpr int kCharWidth = 8;
constexpr int kMargin = 14;
constexpr Rgb kHighlight{255, 236, 139};

// Counts UTF-8 code points by skipping continuation bytes, those of the form 10xxxxxx. A Cyrillic
// letter takes two bytes but counts once, so the width is not overestimated.
int Characters(std::string_view text) {
  return static_cast<int>(std::ranges::count_if(
      text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The line's number, then its text from the fourth column on, as the listing is printed.
std::string NumberedLine(int number, std::string_view text) {
  // Pads "7" to "7  " and "12" to "12 ", so numbers up to 99 keep a space before the text.
  std::string line = std::to_string(number);
  line.resize(3, ' ');
  return line.append(text);
}

}  // namespace

int AlgorithmMarkerTop(int line) {
  return kFirstLineTop + (line - 1) * kLineHeight;
}

// The inverse of AlgorithmMarkerTop: 60 gives (60 - 20) / 20 = 2, and the resting place 20 gives
// 0.
int AlgorithmLineAtMarkerTop(int top) {
  return (top - AlgorithmMarkerTop(0)) / kLineHeight;
}

std::vector<LayoutRow> AlgorithmPanelRows(int left, int height, AlgorithmListing listing,
                                          std::string_view widestVars) {
  // Starting from the variables' text keeps the panel wide enough for it even when every line is
  // shorter, or the listing is empty.
  int widest = Characters(widestVars);
  for (std::size_t n = 0; n < listing.size(); ++n)
    widest = std::max(widest, Characters(NumberedLine(static_cast<int>(n) + 1, listing[n])));
  const int width = kLinesLeft + widest * kCharWidth + kMargin;
  const int linesWidth = width - kLinesLeft - 4;
  // clang-format off
  std::vector<LayoutRow> rows = {
      {.name = "PanelAlgorithm", .kind = ControlKind::Panel, .left = left, .top = 0, .width = width, .height = height, .visible = false, .border = Border::Single},
      {.name = "LAlgorithmHeading", .parent = "PanelAlgorithm", .caption = "Алгоритм", .left = kLinesLeft, .top = 6, .width = linesWidth, .height = 27, .font = kComic19, .color = kGrey},
      // The bar is drawn first, so the line's text stands on it.
      {.name = "LAlgorithmBar", .parent = "PanelAlgorithm", .caption = "", .left = 3, .top = AlgorithmMarkerTop(0), .width = width - 8, .height = kLineHeight, .background = kHighlight, .visible = false},
      {.name = "LAlgorithmMarker", .parent = "PanelAlgorithm", .caption = "►", .left = 4, .top = AlgorithmMarkerTop(0), .width = kMarkerWidth, .height = kLineHeight, .font = kListing, .color = kRed, .visible = false},
  };
  // clang-format on
  for (std::size_t n = 0; n < listing.size(); ++n) {
    const int number = static_cast<int>(n) + 1;
    rows.push_back({.name = KeptText("LAlgorithmLine" + std::to_string(number)),
                    .parent = "PanelAlgorithm",
                    .caption = KeptText(NumberedLine(number, listing[n])),
                    .left = kLinesLeft,
                    .top = AlgorithmMarkerTop(number),
                    .width = linesWidth,
                    .height = kLineHeight,
                    .font = kListing});
  }
  // One row below the last line plus a gap of 12: with ten lines the top is 240 + 12 = 252.
  rows.push_back({.name = "LVars",
                  .parent = "PanelAlgorithm",
                  .caption = "",
                  .left = kLinesLeft,
                  .top = AlgorithmMarkerTop(static_cast<int>(listing.size()) + 1) + 12,
                  .width = linesWidth,
                  .height = kLineHeight,
                  .font = kListing,
                  .color = kNavy});
  return rows;
}

// Joins the variables as "i = 1, j = 5"; an empty list empties the caption, which Clear relies on.
void AlgorithmPanel::Step(int line, std::initializer_list<AlgorithmVar> vars) {
  std::string text;
  for (const AlgorithmVar& var : vars) {
    if (!text.empty()) text += ", ";
    text.append(var.name).append(" = ").append(std::to_string(var.value));
  }
  view_.SetCaption(Named("LVars"), text);
  Step(line);
}

void AlgorithmPanel::Step(int line) {
  for (std::string_view name : {"LAlgorithmBar", "LAlgorithmMarker"}) {
    view_.SetTop(Named(name), AlgorithmMarkerTop(line));
    view_.SetVisible(Named(name), line > 0);
  }
}

void AlgorithmPanel::Clear() {
  Step(0, {});
}

void ShowAlgorithmPanel(BoardView& view, WindowId window, bool on) {
  const Control panel(window, "PanelAlgorithm");
  view.SetVisible(panel, on);
  view.ExtendWindowFor(panel, on);
  view.SetChecked(Control(window, "NAlgorithm"), on);
}
