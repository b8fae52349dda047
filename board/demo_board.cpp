/*
 * Keeps a sorting demonstration's row of numbers in step with the tiles, letters, markers,
 * counters and spoken names that show it. Create must come first, since it sets how many values a
 * new array draws and leaves the step buttons disabled. A row then arrives drawn, prepared or
 * given, and all three ways end in StartRow, which resets the bookkeeping and enables the first
 * button. During a step the values and element identities change in state_, while the tiles slide
 * separately in the view until RefreshTiles repaints them from A. A letter belongs to an element,
 * not to a position, so it is looked up through state_.element.
 */
#include "board/demo_board.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "board/element_picture.h"
#include "board/learner_choices.h"
#include "board/pace_menu.h"
#include "board/window_placement.h"

std::string TileName(int k) {
  return "Image" + std::to_string(k);
}

// The view and the params are kept by reference, so both must outlive the board. An unnamed
// control fills tiles[0], which lets tile k sit at index k like the value A[k].
DemoBoard::DemoBoard(const BoardParams& params, BoardView& view)
    : algorithm(params.window, view), window_(params.window), view_(view), params_(params) {
  tiles.emplace_back(window_, "");
  for (int k = 1; k <= params_.tileCount; ++k) tiles.emplace_back(window_, TileName(k));
}

Control DemoBoard::Named(std::string_view name) const {
  return Control(window_, std::string(name));
}

void DemoBoard::Create() {
  PlaceWindow();
  state_.N = params_.tileCount;
  drawCount_ = state_.N;
  // No row yet: no element has a letter.
  for (std::size_t k = 0; k < state_.element.size(); ++k) {
    state_.element[k] = static_cast<std::int32_t>(k);
    state_.letter[k] = -1;
  }
  ShowPaceInMenu(view_, window_, view_.GetTimerPace());
  // A choice still off leaves the window as its layout draws it.
  for (LearnerChoice choice : kLearnerChoices)
    if (view_.GetLearnerChoice(choice)) ShowLearnerChoice(view_, window_, choice, true);
  for (const StepButton& button : params_.stepButtons) view_.SetEnabled(Named(button.name), false);
  state_.comparisonCount = 0;
  state_.exchangeCount = 0;
  // Read before ShowInImageMin can overwrite the label, because ClearLeftovers puts this caption
  // back for a row of the learner's choosing.
  if (const std::optional<std::string_view> label = IndexLabelName())
    indexCaptionAtCreation_ = view_.GetCaption(Named(*label));
  NameCounters();
  for (std::string_view marker : MarkerNames()) NameMarker(marker, std::nullopt);
}

// The caption style also decides which label is written: Tight gives "A[3]" in LabelMax, Spaced
// gives "A[ 3 ]" in LabelMid, and any other style has no index label.
std::optional<std::string_view> DemoBoard::IndexLabelName() const {
  switch (params_.minCaption) {
    case MinCaption::Tight:
      return "LabelMax";
    case MinCaption::Spaced:
      return "LabelMid";
    default:
      return std::nullopt;
  }
}

// The leading :: reaches the free function; without it the name would resolve to this member,
// which takes no arguments.
void DemoBoard::PlaceWindow() {
  ::PlaceWindow(view_, window_);
}

// Shows N tiles, or all of them on a fixed-count board, with the pictures of the values now in A.
// It does not move tiles, so their positions must already be right.
void DemoBoard::RefreshTiles() {
  // Visibility first, so that a picture that fails to load cannot leave stale tiles showing.
  if (!params_.fixedCount) {
    for (int k = 1; k <= params_.tileCount; ++k) view_.SetVisible(tiles[k], k <= N());
  }
  const int count = params_.fixedCount ? params_.tileCount : N();
  // Each tile's letter is that of the element it shows, written before the pictures load.
  for (int k = 1; k <= params_.tileCount; ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    // Goes from position to element to letter. After Exchange(1, 3) on a fresh row, element[1] is
    // 3, so tile 1 shows letter[3]. Tiles past N get an empty caption, which removes letters left
    // by a longer row.
    const std::string letter =
        k <= N() ? TwinLetterText(state_.letter[static_cast<std::size_t>(state_.element[at])]) : "";
    view_.SetCaption(Named(TwinLabelName(k)), letter);
  }
  for (int k = 1; k <= count; ++k) {
    const std::string path = ElementPicturePath(A(k));
    if (!path.empty()) view_.LoadPicture(tiles[k], path);
  }
}

// Entry 0 of the row belongs to tile 1. On the first call after a row is set the kept names are
// empty, so every name counts as changed; later calls return just the differences. A twin's letter
// is part of the name while that choice is on, so switching it also changes names.
std::vector<std::string> DemoBoard::NameTiles(std::span<const ElementInRow> row) {
  // Before the first row a tile has only its layout's name, its position.
  if (!rowSet_) return {};
  const int count = std::min(static_cast<int>(row.size()), params_.tileCount);
  tileNames_.resize(static_cast<std::size_t>(params_.tileCount));
  std::vector<std::string> changed;
  const bool letters = view_.GetLearnerChoice(LearnerChoice::Twins);
  for (int k = 1; k <= count; ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    const ElementInRow& shown = row[at - 1];
    std::string name = "A[" + std::to_string(k) + "] = " + std::to_string(shown.value);
    if (letters) name += TwinLetterText(state_.letter[static_cast<std::size_t>(shown.element)]);
    view_.SetAccessibleName(tiles[k], name);
    // Compared before the kept name is replaced, and copied before the string is moved from in the
    // next statement.
    if (tileNames_[at - 1] != name) changed.push_back(name);
    tileNames_[at - 1] = std::move(name);
  }
  return changed;
}

// The numbers come from state_ rather than from the counter labels, whose captions after a new
// array are the params' own text and not a count.
void DemoBoard::NameCounters() {
  view_.SetAccessibleName(Named("LSrav"), view_.GetCaption(Named("LSrav1")) + ": " +
                                              std::to_string(state_.comparisonCount));
  if (params_.hasExchangeCounter) {
    view_.SetAccessibleName(Named("LPeres"), view_.GetCaption(Named("LPeres1")) + ": " +
                                                 std::to_string(state_.exchangeCount));
  }
}

// The markers by what they show: the red and the grey "^" under two elements, the braces around
// the range in play.
void DemoBoard::NameMarker(std::string_view name, std::optional<int> index) {
  std::string said = name == "LabelKrug"    ? "Красный указатель"
                     : name == "LabelKrugK" ? "Серый указатель"
                     : name == "LLeft"      ? "Начало диапазона"
                                            : "Конец диапазона";
  if (index) said += ": A[" + std::to_string(*index) + "]";
  view_.SetAccessibleName(Named(name), said);
}

void DemoBoard::PlaceMarker(std::string_view name, std::string_view caption, MarkerPlace place,
                            int index) {
  // Marker indices are 8-bit unsigned values: one past the end and 0 use the same formula.
  const auto slot = static_cast<std::uint8_t>(index);
  const Control marker = Named(name);
  view_.SetCaption(marker, caption);
  view_.SetTop(marker, place.top);
  view_.SetLeft(marker, 50 * slot + place.offset);
  NameMarker(name, slot);
}

void DemoBoard::PlaceLabelKrug(int a) {
  PlaceMarker("LabelKrug", "^", params_.labelKrug, a);
}

void DemoBoard::PlaceLabelKrugK(int a) {
  PlaceMarker("LabelKrugK", "^", params_.labelKrugK, a);
}

// A board without a left brace in its params ignores the call, so step code need not ask first;
// PlaceLRight does the same.
void DemoBoard::PlaceLLeft(int a) {
  if (params_.leftBracket) PlaceMarker("LLeft", "{", *params_.leftBracket, a);
}

void DemoBoard::PlaceLRight(int b) {
  if (params_.rightBracket) PlaceMarker("LRight", "}", *params_.rightBracket, b);
}

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> DemoBoard::MarkerNames() const {
  std::vector<std::string_view> names = {"LabelKrug", "LabelKrugK"};
  if (params_.leftBracket) names.push_back("LLeft");
  if (params_.rightBracket) names.push_back("LRight");
  return names;
}

void DemoBoard::ShowInImageMin(int value, int k) {
  if (params_.minCaption == MinCaption::None) return;
  if (const std::optional<std::string_view> label = IndexLabelName()) {
    const std::string index = std::to_string(k);
    view_.SetCaption(Named(*label), params_.minCaption == MinCaption::Tight ? "A[" + index + "]"
                                                                            : "A[ " + index + " ]");
  }
  const std::string path = ElementPicturePath(value);
  if (!path.empty()) view_.LoadPicture(Named("ImageMin"), path);
  view_.SetAccessibleName(Named("ImageMin"),
                          "A[" + std::to_string(k) + "] = " + std::to_string(value));
}

void DemoBoard::CountComparison() {
  ++state_.comparisonCount;
  view_.SetCaption(Named("LSrav"), std::to_string(state_.comparisonCount));
  NameCounters();
}

void DemoBoard::CountExchange() {
  ++state_.exchangeCount;
  view_.SetCaption(Named("LPeres"), std::to_string(state_.exchangeCount));
  NameCounters();
}

void DemoBoard::SetComment(std::string_view text) {
  // The captured text replaces the label write entirely, and this holds for every caller,
  // ClearLeftovers included. The string must stay alive until CaptureComment is given null.
  if (capturedComment_ != nullptr) {
    *capturedComment_ = text;
    return;
  }
  view_.SetCaption(Named("LComment"), text);
}

// The letter follows sideways by the same dx, but its Top is worked out anew from the tile's new
// Top, since a letter does not keep a constant distance from its tile.
void DemoBoard::MoveTile(const Control& tile, int dx, int dy) {
  view_.SetLeft(tile, view_.GetLeft(tile) + dx);
  view_.SetTop(tile, view_.GetTop(tile) + dy);
  // The tile's letter travels with it.
  for (int k = 1; k <= params_.tileCount; ++k) {
    if (tiles[k] != tile) continue;
    const Control letter = Named(TwinLabelName(k));
    view_.SetLeft(letter, view_.GetLeft(letter) + dx);
    view_.SetTop(letter, TwinLetterTop(view_.GetTop(tile)));
  }
}

// On a rise-and-fall board the letter sits one pixel below a tile in the low row and at a fixed
// offset from any other. On other boards it has two heights only: with SlotTop 200 and
// twinLetterTop 5 it stands at 205 for a tile in the row, and one letter line higher for a tile at
// any other Top.
int DemoBoard::TwinLetterTop(int tileTop) const {
  if (params_.twinLettersRiseAndFall) {
    return tileTop == params_.twinLowRowTop ? tileTop + kTileSize + 1
                                            : tileTop + params_.twinLetterTop;
  }
  const int inRow = SlotTop() + params_.twinLetterTop;
  return tileTop == SlotTop() ? inRow : inRow - kTwinLetterLine;
}

void DemoBoard::Exchange(int a, int b) {
  std::swap(A(a), A(b));
  std::swap(state_.element[static_cast<std::size_t>(a)],
            state_.element[static_cast<std::size_t>(b)]);
}

// A[from] keeps its value, so for a while two positions hold the same element. After TakeOut(4),
// MoveElement(3, 4) fills the gap at 4 and moves it to 3; a copy to a position other than the gap
// leaves the gap where it is.
void DemoBoard::MoveElement(int from, int to) {
  A(to) = A(from);
  state_.element[static_cast<std::size_t>(to)] = state_.element[static_cast<std::size_t>(from)];
  if (state_.out && state_.gap == to) state_.gap = from;
}

// A[k] is not cleared; until PutDown, RowInPlay relies on out and gap to know that position is
// open. There is room for one taken element at a time.
std::int32_t DemoBoard::TakeOut(int k) {
  state_.out = true;
  state_.takenValue = A(k);
  state_.takenElement = state_.element[static_cast<std::size_t>(k)];
  state_.gap = k;
  return A(k);
}

// The value is the caller's, but the identity is the one TakeOut kept, so a TakeOut must have come
// before.
void DemoBoard::PutDown(int k, std::int32_t value) {
  A(k) = value;
  state_.element[static_cast<std::size_t>(k)] = state_.takenElement;
  state_.out = false;
}

// Tiles slide while A changes, so tile k need not stand at position k in the middle of a step. An
// exact match of Left and Top wins, then the first tile off the row's Top, and tile k itself is
// the last resort.
std::string DemoBoard::TileStandingAt(int k) const {
  const int n = N();
  for (int m = 1; m <= n; ++m) {
    const Control& tile = tiles[static_cast<std::size_t>(m)];
    if (view_.GetLeft(tile) == SlotLeft(k) && view_.GetTop(tile) == SlotTop()) return tile.name;
  }
  for (int m = 1; m <= n; ++m) {
    const Control& tile = tiles[static_cast<std::size_t>(m)];
    if (view_.GetTop(tile) != SlotTop()) return tile.name;
  }
  return tiles[static_cast<std::size_t>(k)].name;
}

std::vector<ElementInRow> DemoBoard::RowInPlay() const {
  std::vector<ElementInRow> row;
  for (int k = 1; k <= N(); ++k) {
    // The gap still holds a stale copy. From 5 9 3, TakeOut(3) and MoveElement(2, 3) leave 5 9 9
    // in A with the gap at 2, and the row returned is 5 3 9.
    if (state_.out && k == state_.gap) {
      row.push_back({state_.takenValue, state_.takenElement});
    } else {
      row.push_back({A(k), state_.element[static_cast<std::size_t>(k)]});
    }
  }
  return row;
}

// Going from 7 inversions to 5 passes a change of -2 to the text. With an equal count, a step
// rewrites the label without a change, while any other event leaves the last change on show.
void DemoBoard::ShowInversions(std::span<const ElementInRow> row, bool step) {
  const int count = CountInversions(row);
  if (count != state_.inversions) {
    view_.SetCaption(Named("LInversions"), InversionsText(count, count - state_.inversions));
    state_.inversions = count;
  } else if (step) {
    view_.SetCaption(Named("LInversions"), InversionsText(count));
  }
}

void DemoBoard::EndAnimation(std::string_view timer, const std::function<void()>& then) {
  view_.SetTimerEnabled(Named(timer), false);
  then();
  RefreshTiles();
}

// Covers tiles past N too, and does not run what EndAnimation would have run after the timer.
void DemoBoard::StopAnimations() {
  for (const TimerParams& timer : params_.timers) view_.SetTimerEnabled(Named(timer.name), false);
  for (int k = 1; k <= params_.tileCount; ++k) PutTileInSlot(k);
}

void DemoBoard::PutTileInSlot(int k) {
  view_.SetLeft(tiles[k], SlotLeft(k));
  view_.SetTop(tiles[k], SlotTop());
  const Control letter = Named(TwinLabelName(k));
  view_.SetLeft(letter, SlotLeft(k) + TwinLetterLeftOfTile());
  view_.SetTop(letter, TwinLetterTop(SlotTop()));
}

void DemoBoard::ShowBanner(bool on) {
  if (on) algorithm.Step(0);
  const Control banner = Named("LRezultVibor");
  view_.SetVisible(banner, on);
  // The banner's text never changes: a screen reader hears it when it appears.
  if (on) view_.Announce(window_, view_.GetCaption(banner));
}

// The row on the board stays as it is; the new count takes effect at the next DrawValues.
void DemoBoard::TakeCount(std::int32_t count, std::string_view typed) {
  if (params_.fixedCount) return;
  // The element count dialog only hands over counts the board can hold; clamp all the same so
  // that no index can ever run past the tiles.
  drawCount_ = std::clamp(count, kMinElementCount, params_.tileCount);
  typedCount_ = std::string(typed);
}

void DemoBoard::DrawValues() {
  view_.Randomize(window_);
  // N is set before the loop, which runs to it. Letters and element places still describe the old
  // row until StartRow.
  state_.N = drawCount_;
  for (int k = 1; k <= N(); ++k) A(k) = view_.RandomInt(window_, 1, 50);
}

void DemoBoard::NewArray(const std::function<void()>& startStepMachine) {
  // A running animation would go on reading indices that are about to be reset.
  StopAnimations();
  DrawValues();
  std::optional<std::string> labelN;
  // LabelN is rewritten only after a row that put its own count there. With "07" typed in the
  // dialog it then reads "N = 07"; with no count handed over, the drawn number is used.
  if (labelShowsOwnRow_) {
    labelN = "N = " + (typedCount_ ? *typedCount_ : std::to_string(drawCount_));
    labelShowsOwnRow_ = false;
  }
  StartRow(startStepMachine, labelN);
}

void DemoBoard::PreparedArray(const std::function<void(std::span<std::int32_t>)>& arrange,
                              const std::function<void()>& startStepMachine) {
  StopAnimations();
  DrawValues();
  // The span starts at A[1], so index 0 in arrange is the first element. It can change values but
  // not how many there are.
  arrange(std::span<std::int32_t>(state_.A.data() + 1, static_cast<std::size_t>(N())));
  ClearLeftovers();
  labelShowsOwnRow_ = true;
  StartRow(startStepMachine, "N = " + std::to_string(N()));
}

void DemoBoard::SetRow(std::span<const int> values, const std::function<void()>& startStepMachine) {
  const int count = static_cast<int>(values.size());
  // Checked before anything is touched, so a refused row leaves the board and its animations as
  // they were.
  if (count < 2 || count > params_.tileCount || (params_.fixedCount && count != params_.tileCount))
    throw std::logic_error("a row of " + std::to_string(count) + " values does not fit the board");
  StopAnimations();
  // drawCount_ is left alone, which is why the next NewArray returns to the earlier count.
  state_.N = count;
  for (int k = 1; k <= N(); ++k) A(k) = values[static_cast<std::size_t>(k) - 1];
  ClearLeftovers();
  labelShowsOwnRow_ = true;
  StartRow(startStepMachine, "N = " + std::to_string(N()));
}

void DemoBoard::StartRow(const std::function<void()>& startStepMachine,
                         const std::optional<std::string>& labelN) {
  // The first step button is the one that starts the method, so the params must list at least one.
  const StepButton& begin = params_.stepButtons.front();
  view_.SetCaption(Named(begin.name), begin.firstCaption);
  view_.SetEnabled(Named(begin.name), true);
  for (std::size_t b = 1; b < params_.stepButtons.size(); ++b)
    view_.SetEnabled(Named(params_.stepButtons[b].name), false);
  ShowBanner(false);
  startStepMachine();
  algorithm.Clear();
  // Every element is where the row put it; equal values get their letters.
  const std::vector<int> letters = TwinLetters(Row());
  for (int k = 1; k <= N(); ++k) {
    const std::size_t at = static_cast<std::size_t>(k);
    state_.element[at] = k;
    state_.letter[at] = letters[at - 1];
  }
  // Must come before RowInPlay: an insertion cut short would otherwise put its old taken element
  // into the new row and spoil the starting inversion count.
  state_.out = false;
  state_.inversions = CountInversions(RowInPlay());
  view_.SetCaption(Named("LInversions"), InversionsText(state_.inversions));
  state_.comparisonCount = 0;
  state_.exchangeCount = 0;
  view_.SetCaption(Named("LSrav"), params_.countersAfterNewArray);
  if (params_.hasExchangeCounter) view_.SetCaption(Named("LPeres"), params_.countersAfterNewArray);
  if (labelN) view_.SetCaption(Named("LabelN"), *labelN);
  NameCounters();
  // Pictures last: a picture that cannot be loaded still leaves the window ready to start.
  RefreshTiles();
  rowSet_ = true;
}

// NewArray does not call this, so after drawn values the comment, markers and box keep what they
// showed.
void DemoBoard::ClearLeftovers() {
  SetComment(params_.commentInLayout);
  for (std::string_view marker : MarkerNames()) {
    view_.SetCaption(Named(marker), "");
    NameMarker(marker, std::nullopt);
  }
  // A board with this setting has no box for the element under consideration, so nothing is left
  // to empty.
  if (params_.minCaption == MinCaption::None) return;
  view_.ClearPicture(Named("ImageMin"));
  view_.SetAccessibleName(Named("ImageMin"), "");
  if (const std::optional<std::string_view> label = IndexLabelName())
    view_.SetCaption(Named(*label), indexCaptionAtCreation_);
}
