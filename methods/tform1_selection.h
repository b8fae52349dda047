#pragma once

#include <cstdint>

#include "board/demo_window.h"

// Straight selection: each pass finds the smallest element of A[i..N], one comparison a click,
// and exchanges it with A[i] while the two tiles trade places.
class TForm1 : public DemoWindow {
 public:
  explicit TForm1(BoardView& view);

  const WindowLayout& Layout() const override;
  bool Handle(EventKind kind, std::string_view source, int key) override;

  void FormCreate();
  void BBeginClick();
  void BPoiskClick();
  void BZamenaClick();
  void Timer1Timer();
  void BBeginMouseMove();
  void BZamenaMouseMove();

 protected:
  void StartStepMachine() override;

 private:
  std::int32_t passIndex = 0;  // i: the current pass; A[1..i-1] is sorted and final
  std::int32_t scanIndex = 0;  // j: the element the search looked at last
  std::int32_t minIndex = 0;   // k: the smallest element found so far in this pass
  std::int32_t minValue = 0;   // min: its value
};
