#pragma once

#include <cstdint>

#include "board/demo_window.h"

// The step machine's variables, as one copyable value: the history of steps keeps a copy of it.
struct SelectionSteps {
  std::int32_t passIndex = 0;  // i: the current pass; A[1..i-1] is sorted and final
  std::int32_t scanIndex = 0;  // j: the element the search looked at last
  std::int32_t minIndex = 0;   // k: the smallest element found so far in this pass
  std::int32_t minValue = 0;   // min: its value
  friend bool operator==(const SelectionSteps&, const SelectionSteps&) = default;
};

// Straight selection: each pass finds the smallest element of A[i..N], one comparison a click,
// and exchanges it with A[i] while the two tiles trade places.
// The step machine's variables are a private base, so the handlers read them by their names.
class TForm1 : public DemoWindow, private SelectionSteps {
 public:
  explicit TForm1(BoardView& view);
  static const BoardParams& Board();

  const WindowLayout& Layout() const override;
  std::optional<Comparison> ComparisonOf(std::string_view button) const override;
  SelfStepRole SelfRoleOf(std::string_view button) const override;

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
  // The next search click: the element after the last one looked at against the smallest so
  // far; nothing after the last element.
  std::optional<Comparison> SearchComparison() const;
};
