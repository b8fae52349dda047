#pragma once

#include <cstdint>

#include "board/demo_window.h"

// The step machine's variables, as one copyable value: the history of steps keeps a copy of it.
struct BinaryInsertionSteps {
  std::int32_t insertIndex = 0;     // i: the element being inserted
  std::int32_t insertValue = 0;     // x: its value, taken out of A[i]
  std::int32_t leftBound = 0;       // L: the search range is A[L..R]
  std::int32_t rightBound = 0;      // R
  std::int32_t middleIndex = 0;     // m: the element compared next
  std::int32_t insertPosition = 0;  // p: the place found for x
  bool lifted = false;              // the inserted tile has risen to travel height
  friend bool operator==(const BinaryInsertionSteps&, const BinaryInsertionSteps&) = default;
};

// Binary insertion: each element A[i] from A[2] on finds its place in the ordered A[1..i-1] by a
// binary search, one comparison a click; then its tile rises, the tiles in between shift one slot
// right, and it travels left above the row and drops into the gap.
// The step machine's variables are a private base, so the handlers read them by their names.
class TForm2 : public DemoWindow, private BinaryInsertionSteps {
 public:
  explicit TForm2(BoardView& view);
  static const BoardParams& Board();

  const WindowLayout& Layout() const override;
  std::optional<Comparison> ComparisonOf(std::string_view button) const override;
  SelfStepRole SelfRoleOf(std::string_view button) const override;

  void FormCreate();
  void BBeginClick();
  void BPlaceClick();
  void BZamenaClick();
  void Timer1Timer();
  void BPlaceMouseMove();
  void BZamenaMouseMove();

 protected:
  bool HandleMethod(EventKind kind, std::string_view source, int key) override;
  void StartStepMachine() override;

 private:
  // The next search click: the taken element against the middle of the range; "less" sends the
  // search left, so equal elements keep their order.
  Comparison SearchComparison() const;
  void ShiftPassedTiles();
  void StepInsertedTile();
  void EndInsertion();
};
