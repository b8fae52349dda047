#pragma once

// The controls keep the transliterated Russian names the windows were drawn with; they are the
// names every layout, scenario file and object name uses. A key:
//   BBegin        "Начало..": starts the next pass (or stage)
//   BPoisk        "Поиск" (search): the next comparison of a search
//   BPlace        finds the place of the element in play
//   BZamena       "Замена" (exchange): the exchange or insertion the learner asked for
//   BB2, BB3, BB4 the grouping, comparison and move steps of Shell's method
//   LSrav         "Сравнения": the comparison counter
//   LPeres        "Перестановки": the exchange counter
//   LComment      the comment line that explains each step
//   LabelKrug     "круг" (circle): the red "^" marker under the element in play
//   LabelKrugK    the grey "^" marker under the element it is compared with
//   LLeft, LRight the braces "{" "}" around the range in play
//   ImageMin      the picture box of the element under consideration (LabelMax/LabelMid name it)
//   LRezultVibor  "результат" (result): the banner "Сортировка выполнена!!!"
//   LFromN        the hidden label in which the element count dialog leaves its count ("из N")
//   LabelN        "N = 15": the element count
//   N2 N3 N4 N6 N8  the menu commands: new array, back, help, exit, change N

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "board/algorithm_panel.h"
#include "board/board_params.h"
#include "board/board_view.h"
#include "board/control.h"
#include "board/twins.h"

// The Top along which a tile travels above the row while it changes places.
inline constexpr int kTravelTop = 160;

// The name of the picture box of tile k: "Image1", "Image2", ...
std::string TileName(int k);

// The board's values that a step can change, as one copyable value.
struct BoardState {
  std::array<std::int32_t, kBoardCapacity + 1> A{};
  std::int32_t N = 0;
  std::int32_t comparisonCount = 0;
  std::int32_t exchangeCount = 0;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  // Which element stands at each position of A: its place in the row as the row was set.
  std::array<std::int32_t, kBoardCapacity + 1> element{};
  // The letter of each element (by its place in the row as set): see TwinLetters.
  std::array<std::int32_t, kBoardCapacity + 1> letter{};
  // The element taken out of A by an insertion, until it is put down; it counts at `gap`, the
  // position its leaving opened, wherever the shifts move that position.
  bool out = false;
  std::int32_t takenValue = 0;
  std::int32_t takenElement = 0;
  std::int32_t gap = 0;
  // The inversion count `LInversions` showed last.
  std::int32_t inversions = 0;
  friend bool operator==(const BoardState&, const BoardState&) = default;
};

// What every demonstration window keeps in the same shape: the array, its count, the tile row,
// the counters and the animation step, with the operations the step machines drive it by.
class DemoBoard {
 public:
  DemoBoard(const BoardParams& params, BoardView& view);

  std::vector<Control> tiles;  // tiles[1..T]; tiles[0] is unused
  // The pseudocode beside the board: each step says its line and variables there.
  AlgorithmPanel algorithm;

  // The values A[1..N]; A[0] is unused.
  std::int32_t& A(int k) { return state_.A[static_cast<std::size_t>(k)]; }
  std::int32_t A(int k) const { return state_.A[static_cast<std::size_t>(k)]; }
  std::int32_t N() const { return state_.N; }
  std::span<const std::int32_t> Row() const {
    return {state_.A.data() + 1, static_cast<std::size_t>(state_.N)};
  }
  std::int32_t comparisonCount() const { return state_.comparisonCount; }
  std::int32_t exchangeCount() const { return state_.exchangeCount; }
  // The step by which the tile in play moves at each tick of an animation.
  std::int32_t dx() const { return state_.dx; }
  std::int32_t dy() const { return state_.dy; }
  void SetMove(std::int32_t dx, std::int32_t dy) {
    state_.dx = dx;
    state_.dy = dy;
  }

  const BoardParams& params() const { return params_; }
  int SlotLeft(int k) const { return 50 * k + params_.slotOffset; }
  int SlotTop() const { return params_.slotTop; }
  Control Named(std::string_view name) const;

  // Moving elements: the value and which element it is go together, so that an element's letter
  // stays with it. An exchange of two positions; a copy of A[from] into A[to] (a shift, which
  // moves the gap of a taken element); taking A[k] out for an insertion (returns its value);
  // putting the taken element down at A[k] with its value.
  void Exchange(int a, int b);
  void MoveElement(int from, int to);
  std::int32_t TakeOut(int k);
  void PutDown(int k, std::int32_t value);
  // The name of the tile that stands in the slot of position k now; when none does (the gap that
  // a taken element left), the tile out of the row.
  std::string TileStandingAt(int k) const;
  // The row as it stands in A, with a taken element at its gap.
  std::vector<ElementInRow> RowInPlay() const;
  std::span<const std::int32_t> Letters() const {
    return {state_.letter.data(), static_cast<std::size_t>(state_.N) + 1};
  }
  // After a step: `LInversions` shows the count of the row the learner sees, with the change when
  // it changed; `step`: the event was a step, which drops the change of an earlier one.
  void ShowInversions(std::span<const ElementInRow> row, bool step);

  // The creation steps shared by all demonstration windows.
  void Create();
  void PlaceWindow();
  void RefreshTiles();
  void PlaceLabelKrug(int a);
  void PlaceLabelKrugK(int a);
  void PlaceLLeft(int a);
  void PlaceLRight(int b);
  // The markers and range brackets this board shows.
  std::vector<std::string_view> MarkerNames() const;
  void ShowInImageMin(int value, int k);
  void CountComparison();
  void CountExchange();
  void SetComment(std::string_view text);
  // While a text is given, SetComment writes there instead of the comment line: the hint a step
  // button's pointer handler would show is read without showing it.
  void CaptureComment(std::string* into) { capturedComment_ = into; }
  // Where the letter of a tile whose Top is `tileTop` stands.
  int TwinLetterTop(int tileTop) const;
  // Moves a tile by (dx, dy) pixels from where it stands, its letter with it.
  void MoveTile(const Control& tile, int dx, int dy);
  // The end of an animation: stops the timer first, then runs what follows (buttons, banner),
  // and refreshes the pictures last, so that a picture that fails to load can leave neither the
  // animation running nor the step half done.
  void EndAnimation(std::string_view timer, const std::function<void()>& then);
  // Draws a fresh array and brings the window to the start of its method; `startStepMachine`
  // gives the window's own indices and flags their start values.
  void NewArray(const std::function<void()>& startStepMachine);
  // Draws the values as NewArray would, with the same draws, and lets `arrange` reorder or
  // replace them before the row is set as SetRow sets it.
  void PreparedArray(const std::function<void(std::span<std::int32_t>)>& arrange,
                     const std::function<void()>& startStepMachine);
  // Brings the window to the start of its method with these values, as NewArray does with drawn
  // ones; LabelN shows their count. The next NewArray draws as many values as before.
  void SetRow(std::span<const int> values, const std::function<void()>& startStepMachine);

  // The count the element count dialog handed over, for every NewArray from now on; `typed` is
  // its text, which LabelN shows when a new array follows a row the learner set. A board whose
  // count never changes takes none.
  void TakeCount(std::int32_t count, std::string_view typed);

  // The board's values as one value; step back puts a kept one back whole.
  const BoardState& SaveState() const { return state_; }
  void RestoreState(const BoardState& state) { state_ = state; }

  // Stops every timer of the window and puts every tile back into its slot.
  void StopAnimations();
  void PutTileInSlot(int k);
  // The banner "Сортировка выполнена!!!"; when it appears, no line of the algorithm is in play.
  void ShowBanner(bool on);

 private:
  void PlaceMarker(std::string_view name, std::string_view caption, MarkerPlace place, int index);
  // What a screen reader says of the tiles, markers and counters. NameTiles returns the names
  // that changed since it last ran: a move's result, said once its tiles have landed.
  void NameCounters();
  void NameMarker(std::string_view name, std::optional<int> index);

 public:
  // The tiles' names from the row as the learner sees it; the names that changed since the last
  // call, in the row's order.
  std::vector<std::string> NameTiles(std::span<const ElementInRow> row);

 private:
  void DrawValues();
  // The label that names the index of the element in the box, if the window writes one.
  std::optional<std::string_view> IndexLabelName() const;
  // The resets of NewArray after the values are in A[1..N]; `labelN`, if any, goes to LabelN.
  void StartRow(const std::function<void()>& startStepMachine,
                const std::optional<std::string>& labelN);
  // What the last row left on the board that a new one of the learner's choosing must not
  // show: the comment back to its first text, no markers and no range brackets, the box of the
  // element under consideration empty, all as the window was created.
  void ClearLeftovers();

  BoardState state_;
  // The count NewArray draws: all the tiles until a count is handed over; own rows never
  // change it.
  std::int32_t drawCount_ = 0;
  // The handed-over count as it was typed; nothing until the dialog hands one over.
  std::optional<std::string> typedCount_;
  // LabelN shows the count of a row the learner set, not the count NewArray will draw.
  bool labelShowsOwnRow_ = false;
  // The caption of the box's index label (LabelMax or LabelMid) as the window was created.
  std::string indexCaptionAtCreation_;
  std::string* capturedComment_ = nullptr;
  std::vector<std::string> tileNames_;  // as NameTiles gave them last, tile k at k - 1
  bool rowSet_ = false;

  WindowId window_;
  BoardView& view_;
  const BoardParams& params_;
};
