#pragma once

#include <cstdint>

// Comparisons of values and moves of values (into an array element or into the routine's one
// temporary) that one sorting run makes, counted by that routine's own rules.
struct SortCounts {
  std::int32_t comparisons;
  std::int32_t permutations;
};

// Each routine takes values[0..n-1] as a[1..n] and returns the counts that its method makes
// sorting a copy of them ascending; the caller's values stay as they were. n <= 0 gives 0 and 0.
// The counts fit 32 bits for n up to 32000, the largest array the comparison window draws.

// Straight selection: only a strictly smaller value replaces the minimum; every pass ends with
// the exchange a[k] := a[i], a[i] := min, even when k = i.
SortCounts CountedSelectionSort(const std::int32_t* values, std::int32_t n);

// Binary insertion: each a[i] is taken out, its place is searched in a[1..i-1] (the right end
// moves only on x < a[m], so x goes after its equals), the larger values shift up one by one and
// x is put back.
SortCounts CountedBinaryInsertionSort(const std::int32_t* values, std::int32_t n);

// Shell's method with the steps 2^s - 1 for s = [ln n / ln 2] down to 1; the comparison before
// an element's first shift is counted in advance, the one that stops its scan is not.
SortCounts CountedShellSort(const std::int32_t* values, std::int32_t n);
