#pragma once

#include <cstdint>

#include "board/demo_window.h"

// The step machine's variables, as one copyable value: the history of steps keeps a copy of it.
struct InsertionSteps {
  std::int32_t insertIndex = 0;  // i: the element taken out of the row
  std::int32_t scanIndex = 0;    // k: the element compared next; x goes to A[k+1]
  std::int32_t insertValue = 0;  // x: the value taken out of A[i]
  friend bool operator==(const InsertionSteps&, const InsertionSteps&) = default;
};

// Straight insertion: each element A[i] from A[2] on is taken out of the row, the greater
// elements of the sorted A[1..i-1] move one place right, one comparison a click, and the taken
// element drops into the gap they leave.
// The step machine's variables are a private base, so the handlers read them by their names.
class TForm6 : public DemoWindow, private InsertionSteps {
 public:
  explicit TForm6(BoardView& view);
  static const BoardParams& Board();

  const WindowLayout& Layout() const override;
  std::optional<Comparison> ComparisonOf(std::string_view button) const override;
  SelfStepRole SelfRoleOf(std::string_view button) const override;

  void FormCreate();
  void BBeginClick();
  void Timer1Timer();
  void BPlaceClick();
  void Timer2Timer();
  void BZamenaClick();
  void Timer3Timer();
  void BPlaceMouseMove();
  void BZamenaMouseMove();

 protected:
  bool HandleMethod(EventKind kind, std::string_view source, int key) override;
  void StartStepMachine() override;

 private:
  // The next scan click: the element k against the taken one; nothing once k has reached 0.
  std::optional<Comparison> ScanComparison() const;
  void EndScan();
};
