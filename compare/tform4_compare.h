#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "board/window.h"
#include "compare/counted_sorts.h"
#include "compare/input_kind.h"

// The efficiency comparison: the learner types a count, and straight selection, binary insertion
// and Shell's method each sort the same array of that many values, drawn at random and arranged
// as the chosen kind of input asks; every method's row shows how many comparisons and
// permutations it made.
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
  void BPlotClick();
  void RRandomClick();
  void RAscendingClick();
  void RDescendingClick();
  void RNearlySortedClick();
  void BQuitClick();
  void FormClose();

 private:
  // "ЗАПУСК" and "График роста" both need a count in the field.
  void EnableRuns(bool on);
  // The count in the field, or nothing after the message that refuses it.
  std::optional<std::int32_t> ReadCount();
  void ShowRow(std::string_view comparisonsLabel, std::string_view permutationsLabel,
               SortCounts counts);

  // The radio button checked in "Исходный массив".
  InputKind kind_ = InputKind::Random;
};

// The largest array a run draws.
inline constexpr std::int32_t kMaxCompareCount = 32000;
