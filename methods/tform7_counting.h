#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/demo_window.h"

inline constexpr int kCountingTiles = FactsOf(WindowId::TForm7).tileCount;

// The step machine's variables, as one copyable value: the history of steps keeps a copy of it.
struct CountingSteps {
  std::int32_t rightIndex = 0;  // j: the element the current pass compares A[1..j-1] with
  std::int32_t leftIndex = 0;   // i: the element last compared with A[j]
  std::int32_t placeIndex = 0;  // p: the element being moved into the new row
  // Per element, how many elements belong before it; after "Метки +1", its place in the new row.
  std::array<std::int32_t, kCountingTiles + 1> computedIndex{};
  friend bool operator==(const CountingSteps&, const CountingSteps&) = default;
};

// Counting: every pair of elements is compared once and the larger one (the later one of two
// equal elements) counts one more element before it; "Метки +1" turns the counts into places
// 1..N, each tile drops into its place in a new row below, and the new row rises into the old
// one. The values themselves are never rearranged.
// The step machine's variables are a private base, so the handlers read them by their names.
class TForm7 : public DemoWindow, private CountingSteps {
 public:
  static constexpr int kTiles = kCountingTiles;  // also the number of count labels and of places

  explicit TForm7(BoardView& view);
  static const BoardParams& Board();

  const WindowLayout& Layout() const override;
  std::optional<Comparison> ComparisonOf(std::string_view button) const override;
  SelfStepRole SelfRoleOf(std::string_view button) const override;
  // The places of the new row answer the placements.
  std::vector<std::string> SelfLabels() const override;
  // The new row's placed tiles in their places first, then the tiles still in the old row.
  std::vector<ElementInRow> RowOnScreen() const override;

  void FormCreate();
  void BBeginClick();
  void BPlaceClick();
  void BZamenaClick();
  void Timer1Timer();
  void Timer2Timer();
  void BBeginMouseMove();

  // The count label above tile k ("Label001" .. "Label015") and the label that numbers place c of
  // the new row ("Label6" .. "Label20"), for k and c in 1..15.
  static std::string CountLabelName(int k);
  static std::string PositionLabelName(int c);

 protected:
  bool HandleMethod(EventKind kind, std::string_view source, int key) override;
  void StartStepMachine() override;

 private:
  // The next comparison click: the next element i of the pass against A[j]; the larger one, or
  // A[j] when they are equal, gets one more element before it.
  Comparison PairComparison() const;
  static constexpr int kNewRowTop = 300;

  void SetCount(int k, std::int32_t count);
  void SetCountColor(int k, Rgb color);
  void ShowPositionRow(bool on);
  int PlaceLeft(int c) const { return board_.SlotLeft(c); }

  std::vector<Control> countLabels_;     // countLabels_[k] stands above tile k; [0] is unused
  std::vector<Control> positionLabels_;  // the places 1..15 of the new row
};
