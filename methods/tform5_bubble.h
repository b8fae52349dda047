#pragma once

#include <cstdint>

#include "board/demo_window.h"

// The step machine's variables, as one copyable value: the history of steps keeps a copy of it.
struct BubbleSteps {
  std::int32_t passNumber = 0;  // i: the current pass works on A[i..N]
  std::int32_t pairIndex = 0;   // j: the pair under comparison is (j, j + 1)
  // The values of the pair are exchanged at the comparison, but the exchange is the next step's:
  // until then the learner's row still has them in their old order.
  bool exchangeDue = false;
  friend bool operator==(const BubbleSteps&, const BubbleSteps&) = default;
};

// Bubble sort: each pass walks from the right end of A[i..N] to its left end, one comparison a
// click, and a lighter right neighbour trades places with its left one while the two tiles swap.
// The step machine's variables are a private base, so the handlers read them by their names.
class TForm5 : public DemoWindow, private BubbleSteps {
 public:
  explicit TForm5(BoardView& view);
  static const BoardParams& Board();

  const WindowLayout& Layout() const override;
  std::optional<Comparison> ComparisonOf(std::string_view button) const override;
  SelfStepRole SelfRoleOf(std::string_view button) const override;
  std::vector<ElementInRow> RowOnScreen() const override;

  void FormCreate();
  void BBeginClick();
  void BPoiskClick();
  void BZamenaClick();
  void Timer1Timer();
  void BBeginMouseMove();
  void BZamenaMouseMove();

 protected:
  bool HandleMethod(EventKind kind, std::string_view source, int key) override;
  void StartStepMachine() override;

 private:
  // The next comparison click: the right element of the next pair against the left one.
  Comparison PairComparison() const;
  // After the last comparison of a pass: the next pass, or the banner after the last one.
  void FinishPass();
};
