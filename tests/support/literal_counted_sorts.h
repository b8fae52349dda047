/*
 * Each sort here copies its input into a one-based array, works on that copy and returns only the
 * tallies, so the caller's values stay unchanged and the sorted result is dropped. The counters go
 * up beside the statement they count, so merging or reordering steps can change the counts even
 * when the sorting stays right. Binary insertion hands its tally by reference to the search
 * helper, which adds the comparisons.
 */
#pragma once

// The counted sorting routines written loop for loop as the counting rules read, on a[1..n]:
// the oracle that the fast routines must match count for count, in the tests and the benchmark.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "compare/counted_sorts.h"

namespace literal {

using Values = std::vector<std::int32_t>;

// Slot 0 is unused padding, so a[1] is the first value and the loops can use the rules' indices
// unchanged.
inline Values OneBased(const Values& values) {
  Values a(values.size() + 1, 0);
  std::copy(values.begin(), values.end(), a.begin() + 1);
  return a;
}

inline SortCounts LiteralSelectionSort(const Values& values) {
  SortCounts c{0, 0};
  Values a = OneBased(values);
  const std::int32_t n = static_cast<std::int32_t>(values.size());
  for (std::int32_t i = 1; i <= n - 1; ++i) {
    std::int32_t min = a[i];
    ++c.permutations;
    std::int32_t k = i;
    for (std::int32_t j = i + 1; j <= n; ++j) {
      if (a[j] < min) {
        min = a[j];
        k = j;
        ++c.permutations;
      }
      ++c.comparisons;
    }
    // These two moves are counted even when k equals i, so a pass costs at least three
    // permutations. For 3, 1, 2 the passes cost 4 and 4, which gives 8.
    a[k] = a[i];
    a[i] = min;
    c.permutations += 2;
  }
  return c;
}

// Needs left <= right on entry, because the body compares once before testing the range. An equal
// x goes right, so it lands after its equals. With 1, 2 in place and x = 3, the middles are 1 and
// 2, and the result is place 3 after two comparisons.
inline std::int32_t LiteralFindInsertPlace(const Values& a, std::int32_t left, std::int32_t right,
                                           std::int32_t x, SortCounts& c) {
  do {
    const std::int32_t m = (left + right) / 2;
    if (x < a[m]) {
      right = m - 1;
    } else {
      left = m + 1;
    }
    ++c.comparisons;
  } while (right >= left);
  return left;
}

inline SortCounts LiteralBinaryInsertionSort(const Values& values) {
  SortCounts c{0, 0};
  Values a = OneBased(values);
  const std::int32_t n = static_cast<std::int32_t>(values.size());
  for (std::int32_t i = 2; i <= n; ++i) {
    const std::int32_t x = a[i];
    ++c.permutations;
    const std::int32_t place = LiteralFindInsertPlace(a, 1, i - 1, x, c);
    for (std::int32_t j = i - 1; j >= place; --j) {
      a[j + 1] = a[j];
      ++c.permutations;
    }
    a[place] = x;
    ++c.permutations;
  }
  return c;
}

inline SortCounts LiteralShellSort(const Values& values) {
  SortCounts c{0, 0};
  Values a = OneBased(values);
  const std::int32_t n = static_cast<std::int32_t>(values.size());
  // Without this return, log(0) would be minus infinity, which cannot be converted to an integer.
  if (n < 1) return c;
  // The logarithm is truncated: n = 5 gives t = 2 and so the gaps 3 and 1, while n = 1 gives 0 and
  // no pass.
  const std::int32_t t = static_cast<std::int32_t>(std::log(double(n)) / std::log(2.0));
  for (std::int32_t s = t; s >= 1; --s) {
    const std::int32_t h = (1 << s) - 1;
    for (std::int32_t p = 1; p <= h; ++p) {
      std::int32_t idx = p + h;
      while (idx <= n) {
        const std::int32_t x = a[idx];
        ++c.permutations;
        std::int32_t j = idx - h;
        // Counted before the loop, so an element already in place still costs one comparison. The
        // loop counts again only from the second shift on, and the test that ends the shifting
        // adds nothing: an insertion costs max(1, shifts) comparisons.
        ++c.comparisons;
        while (j >= 1 && a[j] > x) {
          if (j != idx - h) ++c.comparisons;
          a[j + h] = a[j];
          ++c.permutations;
          j = j - h;
        }
        a[j + h] = x;
        ++c.permutations;
        idx = idx + h;
      }
    }
  }
  return c;
}

}  // namespace literal
