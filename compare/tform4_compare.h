#pragma once

#include <cstdint>
#include <string_view>

#include "board/window.h"
#include "compare/counted_sorts.h"

// The efficiency comparison: the learner types a count, and straight selection, binary insertion
// and Shell's method each sort the same random array of that many values; every method's row
// shows how many comparisons and permutations it made.
class TForm4 : public Window {
 public:
  explicit TForm4(BoardView& view) : Window(view) {}

  WindowId Id() const override { return WindowId::TForm4; }
  const WindowLayout& Layout() const override;
  bool Handle(EventKind kind, std::string_view source, int key) override;

  void FormCreate();
  void Edit1Click();
  void Edit1Change();
  void Edit1KeyDown(int key);
  void Edit1KeyUp(int key);
  void BStartClick();
  void BQuitClick();
  void FormClose();

 private:
  void ShowRow(std::string_view comparisonsLabel, std::string_view permutationsLabel,
               SortCounts counts);
};

// The largest array a run draws.
inline constexpr std::int32_t kMaxCompareCount = 32000;
