/*
 * Checks the fast counting routines in three ways: against a table of small cases, against the
 * literal loops on many shapes and sizes, and against closed formulas at a size where the
 * quadratic loops would be slow. Most cases go through ExpectSameAsLiteral, which runs the three
 * sorts on one input and compares both counts. The table is also run through the literal loops, so
 * an error shared by both implementations would still show. The engines have fixed seeds, so a
 * failing input can be produced again.
 */
#include "compare/counted_sorts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/input_kinds.h"
#include "tests/support/literal_counted_sorts.h"

namespace {

using literal::LiteralBinaryInsertionSort;
using literal::LiteralSelectionSort;
using literal::LiteralShellSort;
using literal::Values;

std::int32_t Size(const Values& values) {
  return static_cast<std::int32_t>(values.size());
}

// An empty vector may return a null data() pointer, so through these wrappers the routines can
// meet null together with a count of 0.
SortCounts Selection(const Values& v) {
  return CountedSelectionSort(v.data(), Size(v));
}
SortCounts BinaryInsertion(const Values& v) {
  return CountedBinaryInsertionSort(v.data(), Size(v));
}
SortCounts Shell(const Values& v) {
  return CountedShellSort(v.data(), Size(v));
}

// Joins both counts into one string, so a single comparison covers them and a failure prints the
// two pairs side by side.
std::string Show(SortCounts c) {
  return std::to_string(c.comparisons) + " / " + std::to_string(c.permutations);
}

Values Ascending(std::int32_t n) {
  Values v(static_cast<std::size_t>(n));
  for (std::int32_t i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = i + 1;
  return v;
}

Values Descending(std::int32_t n) {
  Values v = Ascending(n);
  std::reverse(v.begin(), v.end());
  return v;
}

// The distribution requires from <= to, and n must not be negative because it becomes an unsigned
// size.
Values Drawn(std::mt19937& engine, std::int32_t n, std::int32_t from, std::int32_t to) {
  std::uniform_int_distribution<std::int32_t> draw(from, to);
  Values v(static_cast<std::size_t>(n));
  for (std::int32_t& x : v) x = draw(engine);
  return v;
}

// The fast routines against the literal loops on one input, with the input left as it was.
void ExpectSameAsLiteral(const Values& input, const std::string& what) {
  // Copied before any routine runs, so the one check at the end catches a write to the input by
  // any of them.
  const Values before = input;
  EXPECT_EQ(Show(Selection(input)), Show(LiteralSelectionSort(input))) << "selection, " << what;
  EXPECT_EQ(Show(BinaryInsertion(input)), Show(LiteralBinaryInsertionSort(input)))
      << "binary insertion, " << what;
  EXPECT_EQ(Show(Shell(input)), Show(LiteralShellSort(input))) << "Shell, " << what;
  EXPECT_EQ(input, before) << what;
}

struct TableRow {
  Values input;
  SortCounts selection;
  SortCounts binaryInsertion;
  SortCounts shell;
};

TEST(CountedSorts, countTheSmallCasesByTheRules) {
  // Each row holds the input, then comparisons and permutations for selection, binary insertion
  // and Shell. For 5, 4, 3, 2, 1 selection compares 4 + 3 + 2 + 1 = 10 times; its four passes cost
  // 3 permutations each and find 4 + 2 smaller values, which makes 18. Binary insertion costs 2
  // for each of four insertions plus 1 + 2 + 3 + 4 shifts, also 18.
  const TableRow rows[] = {
      {{2, 1}, {1, 4}, {1, 3}, {1, 3}},
      {{1, 2, 3}, {3, 6}, {3, 4}, {2, 4}},
      {{3, 1, 2}, {3, 8}, {3, 6}, {2, 6}},
      {{5, 4, 3, 2, 1}, {10, 18}, {6, 18}, {6, 16}},
      {{1, 1, 1, 1}, {6, 9}, {5, 6}, {4, 8}},
      {Ascending(19), {171, 54}, {64, 36}, {50, 100}},
      {Descending(19), {171, 144}, {50, 207}, {51, 119}},
      {{42}, {0, 0}, {0, 0}, {0, 0}},
  };
  for (const TableRow& row : rows) {
    // front() needs at least one value, so an input without elements cannot be added to this
    // table.
    const std::string what = "input of " + std::to_string(row.input.size()) + " starting " +
                             std::to_string(row.input.front());
    EXPECT_EQ(Show(Selection(row.input)), Show(row.selection)) << what;
    EXPECT_EQ(Show(BinaryInsertion(row.input)), Show(row.binaryInsertion)) << what;
    EXPECT_EQ(Show(Shell(row.input)), Show(row.shell)) << what;
    // The oracle itself must read the rules the same way.
    EXPECT_EQ(Show(LiteralSelectionSort(row.input)), Show(row.selection)) << what;
    EXPECT_EQ(Show(LiteralBinaryInsertionSort(row.input)), Show(row.binaryInsertion)) << what;
    EXPECT_EQ(Show(LiteralShellSort(row.input)), Show(row.shell)) << what;
  }
}

TEST(CountedSorts, leaveTheCallersValuesAsTheyWere) {
  const Values original = {9, -3, 7, 7, 0, 12, -3, 5, 1, 8, 2};
  Values values = original;
  Selection(values);
  // Compared after each call rather than once at the end, so a failure points to the routine that
  // changed the values.
  EXPECT_EQ(values, original);
  BinaryInsertion(values);
  EXPECT_EQ(values, original);
  Shell(values);
  EXPECT_EQ(values, original);
}

TEST(CountedSorts, giveNothingForNoElementsOrANegativeCount) {
  const std::int32_t one = 5;
  // A negative count must be stopped before it is used as a size, since converting -1 to an
  // unsigned type gives a huge number. The pointer leads to a single value, so reading further
  // would leave the object.
  for (std::int32_t n : {0, -1, -32000}) {
    for (SortCounts c : {CountedSelectionSort(&one, n), CountedBinaryInsertionSort(&one, n),
                         CountedShellSort(&one, n)}) {
      EXPECT_EQ(c.comparisons, 0) << n;
      EXPECT_EQ(c.permutations, 0) << n;
    }
  }
  // Null is paired only with a count of 0; the test asks nothing of null with elements.
  for (SortCounts c : {CountedSelectionSort(nullptr, 0), CountedBinaryInsertionSort(nullptr, 0),
                       CountedShellSort(nullptr, 0)}) {
    EXPECT_EQ(Show(c), "0 / 0");
  }
}

TEST(CountedSorts, matchTheLiteralLoopsOnSmallSizesOfEveryShape) {
  std::mt19937 engine(7);
  for (std::int32_t n = 0; n <= 70; ++n) {
    const std::string size = "n = " + std::to_string(n);
    ExpectSameAsLiteral(Ascending(n), "ascending, " + size);
    ExpectSameAsLiteral(Descending(n), "descending, " + size);
    ExpectSameAsLiteral(Values(static_cast<std::size_t>(n), 4), "all equal, " + size);
    // At n = 0 the upper bound would fall below the lower one, which the distribution does not
    // allow; max keeps the range at 1..1.
    ExpectSameAsLiteral(Drawn(engine, n, 1, std::max(n, 1)), "drawn from 1..n, " + size);
    ExpectSameAsLiteral(Drawn(engine, n, 1, 3), "three values, " + size);
  }
}

TEST(CountedSorts, matchTheLiteralLoopsAtPowersOfTwoAndTheirNeighbours) {
  std::mt19937 engine(11);
  // Shell's method gains a gap at each power of two: n = 7 uses 3 and 1, while n = 8 adds 7. An
  // error of one in working out the number of passes shows at these sizes. The first round also
  // covers n = 1.
  for (std::int32_t power = 2; power <= 4096; power *= 2) {
    for (std::int32_t n : {power - 1, power, power + 1}) {
      const std::string size = "n = " + std::to_string(n);
      ExpectSameAsLiteral(Drawn(engine, n, 1, n), "drawn, " + size);
      ExpectSameAsLiteral(Descending(n), "descending, " + size);
    }
  }
}

TEST(CountedSorts, matchTheLiteralLoopsOnLargerRandomArrays) {
  std::mt19937 engine(23);
  std::uniform_int_distribution<std::int32_t> size(100, 3000);
  for (int round = 0; round < 12; ++round) {
    const std::int32_t n = size(engine);
    const std::string what = "round " + std::to_string(round) + ", n = " + std::to_string(n);
    ExpectSameAsLiteral(Drawn(engine, n, 1, n), "drawn from 1..n, " + what);
    // With at least 100 values drawn from ten, repeats are certain, so the handling of equal
    // values is put to the test.
    ExpectSameAsLiteral(Drawn(engine, n, 1, 10), "many equal, " + what);
    // Two values from the full range can differ by more than 32 bits hold, so a routine that
    // compared by signed subtraction would be exposed here.
    ExpectSameAsLiteral(Drawn(engine, n, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max()),
                        "full range, " + what);
  }
}

TEST(CountedSorts, matchTheLiteralLoopsOnNearlySortedAndBlockShapedArrays) {
  std::mt19937 engine(31);
  for (std::int32_t n : {17, 33, 257, 1000, 2500}) {
    const std::string size = "n = " + std::to_string(n);
    Values nearly = Ascending(n);
    for (int swaps = 0; swaps < 5; ++swaps) {
      // The two positions of a swap may coincide, and a later swap may undo an earlier one, so at
      // most five pairs end up exchanged.
      std::uniform_int_distribution<std::int32_t> at(0, n - 1);
      std::swap(nearly[static_cast<std::size_t>(at(engine))],
                nearly[static_cast<std::size_t>(at(engine))]);
    }
    ExpectSameAsLiteral(nearly, "nearly sorted, " + size);
    Values sawtooth(static_cast<std::size_t>(n));
    // Falling teeth with values from 0 to 22: for n = 33 the row begins 10, 9, 8, reaches 0 and
    // then jumps to 22.
    for (std::int32_t i = 0; i < n; ++i) sawtooth[static_cast<std::size_t>(i)] = (n - i) % 23;
    ExpectSameAsLiteral(sawtooth, "sawtooth, " + size);
    Values organPipe = Ascending(n);
    // The second half is turned round: for n = 17 the row climbs from 1 to 8, jumps to 17 and
    // falls to 9.
    std::reverse(organPipe.begin() + n / 2, organPipe.end());
    ExpectSameAsLiteral(organPipe, "organ pipe, " + size);
  }
}

TEST(CountedSorts, matchTheLiteralLoopsOnEveryInputKind) {
  std::mt19937 engine(47);
  // The list is built once, so all kinds run on the same sizes. The engine is shared by the sizes
  // and the kinds, so adding a size or a kind changes the draws that come after it.
  std::vector<std::int32_t> sizes;
  for (std::int32_t n = 0; n <= 40; ++n) sizes.push_back(n);
  // These fixed sizes lie on or next to powers of two, where the number of Shell passes changes.
  for (std::int32_t n : {63, 64, 65, 127, 255, 256, 1023, 1024, 4095}) sizes.push_back(n);
  std::uniform_int_distribution<std::int32_t> size(41, 2500);
  for (int round = 0; round < 6; ++round) sizes.push_back(size(engine));
  for (const input_kinds::Kind& kind : input_kinds::AllKinds()) {
    for (std::int32_t n : sizes)
      ExpectSameAsLiteral(kind.make(engine, n),
                          std::string(kind.name) + ", n = " + std::to_string(n));
  }
}

// The window's arrangements of its draws, on a draw with repeated values.
TEST(InputKinds, arrangeTheDrawsAsEachKindSays) {
  // Holds 1 to 20 with 3 and 7 twice, 22 values in all, so the expected rows also show that
  // repeats are kept.
  const Values drawn = {5, 3, 9,  3,  1,  12, 7,  7,  2,  11, 4,
                        8, 6, 10, 13, 14, 15, 16, 17, 18, 20, 19};
  const struct {
    InputKind kind;
    Values expected;
  } rows[] = {
      {InputKind::Random, drawn},
      {InputKind::Ascending,
       {1, 2, 3, 3, 4, 5, 6, 7, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
      {InputKind::Descending,
       {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 7, 6, 5, 4, 3, 3, 2, 1}},
      // Positions 10 and 11, 20 and 21 (from 1) exchanged.
      {InputKind::NearlySorted,
       {1, 2, 3, 3, 4, 5, 6, 7, 7, 9, 8, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 20}},
  };
  for (const auto& row : rows) {
    // ArrangeInput works in place, so each kind starts from a new copy of the draw.
    Values values = drawn;
    ArrangeInput(row.kind, values);
    EXPECT_EQ(values, row.expected) << static_cast<int>(row.kind);
  }
}

// At the window's largest count: where the counts have a closed form, no oracle run is needed.
TEST(CountedSorts, reachTheKnownCountsAtTheLargestArray) {
  constexpr std::int32_t n = 32000;
  std::mt19937 engine(3);
  const Values drawn = Drawn(engine, n, 1, n);
  // Selection compares every pair once whatever the values are: 32000 * 31999 / 2 = 511984000.
  EXPECT_EQ(Selection(drawn).comparisons, 511984000);
  // Descending distinct values: binary insertion shifts every earlier value, the most there is.
  EXPECT_EQ(BinaryInsertion(Descending(n)).permutations, 512047998);
  // Ascending values: selection never finds a smaller value, binary insertion never shifts.
  EXPECT_EQ(Selection(Ascending(n)).permutations, 3 * (n - 1));
  EXPECT_EQ(BinaryInsertion(Ascending(n)).permutations, 2 * (n - 1));
}

}  // namespace
