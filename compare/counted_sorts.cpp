#include "compare/counted_sorts.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The comparison window runs all three routines inside one click on up to 32000 values, so each
// routine finds its counts without making every single comparison and move: the counts are those
// of the element-by-element run, the work is far less.

namespace {

using Count = std::int64_t;

SortCounts ToSortCounts(Count comparisons, Count permutations) {
  return SortCounts{static_cast<std::int32_t>(comparisons),
                    static_cast<std::int32_t>(permutations)};
}

// --- Straight selection ---------------------------------------------------------------------

constexpr std::int32_t kMaxValue = std::numeric_limits<std::int32_t>::max();
constexpr std::size_t kGroup = 16;

// Bit t is set when group[t] < bound, for the kGroup values from `group` on.
std::uint32_t BelowMask(const std::int32_t* group, std::int32_t bound) {
#if defined(__SSE2__)
  const __m128i b = _mm_set1_epi32(bound);
  const auto below = [&](std::size_t at) {
    return _mm_cmplt_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(group + at)), b);
  };
  // All-ones or zero words narrow to all-ones or zero bytes, in order, one bit each.
  const __m128i bytes =
      _mm_packs_epi16(_mm_packs_epi32(below(0), below(4)), _mm_packs_epi32(below(8), below(12)));
  return static_cast<std::uint32_t>(_mm_movemask_epi8(bytes));
#else
  std::uint32_t mask = 0;
  for (std::size_t t = 0; t < kGroup; ++t)
    mask |= static_cast<std::uint32_t>(group[t] < bound) << t;
  return mask;
#endif
}

std::int32_t GroupMinimum(const std::int32_t* group) {
  return *std::min_element(group, group + kGroup);
}

// The selection routine's working copy with the minimum of every group of kGroup values, of
// every group of those minimums, and so on up to a single group: the next value below the
// current minimum is found by a few group scans, skipping every group that holds none.
class MinimumLevels {
 public:
  MinimumLevels(const std::int32_t* values, std::size_t size) : size_(size) {
    // Padding is never below any minimum, so it is never found.
    std::vector<std::int32_t> row(Padded(size), kMaxValue);
    std::copy(values, values + size, row.begin());
    levels_.push_back(std::move(row));
    while (levels_.back().size() > kGroup) {
      const std::vector<std::int32_t>& below = levels_.back();
      std::vector<std::int32_t> above(Padded(below.size() / kGroup), kMaxValue);
      for (std::size_t g = 0; g < below.size() / kGroup; ++g)
        above[g] = GroupMinimum(&below[g * kGroup]);
      levels_.push_back(std::move(above));
    }
  }

  std::size_t size() const { return size_; }
  std::int32_t operator[](std::size_t i) const { return levels_[0][i]; }

  void Set(std::size_t i, std::int32_t value) {
    levels_[0][i] = value;
    for (std::size_t level = 0; level + 1 < levels_.size(); ++level) {
      const std::size_t group = i / kGroup;
      const std::int32_t least = GroupMinimum(&levels_[level][group * kGroup]);
      if (levels_[level + 1][group] == least) break;
      levels_[level + 1][group] = least;
      i = group;
    }
  }

  // A value the searches will never look at again, because they all start after it: the
  // minimums above it may go stale.
  void Settle(std::size_t i, std::int32_t value) { levels_[0][i] = value; }

  // The first index from `first` on whose value is below `bound`, or size(). Only the values
  // from `first` on, and the groups wholly after the ones holding it, are looked at.
  std::size_t FirstBelow(std::size_t first, std::int32_t bound) const {
    std::size_t level = 0;
    std::size_t index = first;
    for (;;) {
      const std::vector<std::int32_t>& row = levels_[level];
      if (index >= row.size()) return size_;
      const std::size_t group = index / kGroup;
      const std::uint32_t later = ~std::uint32_t{0} << (index % kGroup);
      if (const std::uint32_t mask = BelowMask(&row[group * kGroup], bound) & later; mask != 0) {
        index = group * kGroup + static_cast<std::size_t>(std::countr_zero(mask));
        break;
      }
      if (level + 1 == levels_.size()) return size_;
      index = group + 1;
      ++level;
    }
    while (level > 0) {
      --level;
      index = index * kGroup + static_cast<std::size_t>(std::countr_zero(
                                   BelowMask(&levels_[level][index * kGroup], bound)));
    }
    return index;
  }

 private:
  static std::size_t Padded(std::size_t size) {
    return std::max(kGroup, (size + kGroup - 1) / kGroup * kGroup);
  }

  std::size_t size_;
  std::vector<std::vector<std::int32_t>> levels_;  // levels_[0] holds the values themselves
};

// --- Binary insertion -------------------------------------------------------------------------

// Counts of values seen so far, by rank, with sums over the ranks up to a given one.
class RankCounts {
 public:
  explicit RankCounts(std::size_t ranks) : tree_(ranks + 1, 0) {}

  void Add(std::size_t rank) {
    for (; rank < tree_.size(); rank += rank & (~rank + 1)) ++tree_[rank];
  }

  std::int32_t UpTo(std::size_t rank) const {
    std::int32_t sum = 0;
    for (; rank > 0; rank -= rank & (~rank + 1)) sum += tree_[rank];
    return sum;
  }

 private:
  std::vector<std::int32_t> tree_;  // a Fenwick tree over the ranks 1..size-1
};

// Each value's rank from 1 on, equal values sharing one; the number of ranks goes in `ranks`.
std::vector<std::size_t> Ranks(const std::int32_t* values, std::size_t n, std::size_t& ranks) {
  const auto [low, high] = std::minmax_element(values, values + n);
  const std::uint64_t span = static_cast<std::uint64_t>(std::int64_t{*high} - *low);
  std::vector<std::size_t> rank(n);
  // The window draws from 1..n, so the values themselves serve as ranks without a sort.
  if (span < 4 * static_cast<std::uint64_t>(n)) {
    ranks = static_cast<std::size_t>(span) + 1;
    for (std::size_t i = 0; i < n; ++i)
      rank[i] = static_cast<std::size_t>(std::int64_t{values[i]} - *low) + 1;
    return rank;
  }
  std::vector<std::int32_t> sorted(values, values + n);
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  ranks = sorted.size();
  for (std::size_t i = 0; i < n; ++i)
    rank[i] = static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), values[i]) -
                                       sorted.begin()) +
              1;
  return rank;
}

// For each element, how many earlier elements are greater: binary insertion shifts exactly
// these up to make room for it.
std::vector<std::int32_t> GreaterBefore(const std::int32_t* values, std::size_t n) {
  std::size_t ranks = 0;
  const std::vector<std::size_t> rank = Ranks(values, n, ranks);
  RankCounts seen(ranks);
  std::vector<std::int32_t> greater(n);
  for (std::size_t i = 0; i < n; ++i) {
    greater[i] = static_cast<std::int32_t>(i) - seen.UpTo(rank[i]);
    seen.Add(rank[i]);
  }
  return greater;
}

// The comparisons of FindInsertPlace(1, i - 1, x) for every element i = 2..n, given the place
// each one goes to: a probe a[m] is greater than x exactly when m >= place, so the searches
// need no values. They are independent, so kLanes of them run side by side without branches,
// each lane counting while its interval is not empty.
Count SearchComparisons(const std::vector<std::int32_t>& place) {
  constexpr std::size_t kLanes = 8;
  const std::size_t n = place.size();
  Count comparisons = 0;
  for (std::size_t first = 1; first < n; first += kLanes) {
    std::int32_t left[kLanes];
    std::int32_t right[kLanes];
    std::int32_t goal[kLanes];
    std::int32_t count[kLanes];
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      const std::size_t i = first + lane;  // 0-based: a[1..i] is searched
      const bool used = i < n;
      left[lane] = 1;
      right[lane] = used ? static_cast<std::int32_t>(i) : 0;
      goal[lane] = used ? place[i] : 1;
      count[lane] = 0;
    }
    // Searching a[1..length] takes at most bit_width(length) probes.
    const int probes = std::bit_width(std::min(n - 1, first + kLanes - 1));
    for (int probe = 0; probe < probes; ++probe) {
      for (std::size_t lane = 0; lane < kLanes; ++lane) {
        // All ones when true: the lane's choices become masks.
        const std::int32_t open = -static_cast<std::int32_t>(left[lane] <= right[lane]);
        const std::int32_t m = (left[lane] + right[lane]) >> 1;
        const std::int32_t above = -static_cast<std::int32_t>(m >= goal[lane]);
        count[lane] += open & 1;
        right[lane] -= open & above & (right[lane] - m + 1);
        left[lane] += open & ~above & (m + 1 - left[lane]);
      }
    }
    for (std::size_t lane = 0; lane < kLanes; ++lane) comparisons += count[lane];
  }
  return comparisons;
}

// --- Shell's method ---------------------------------------------------------------------------

// The integer part of ln n / ln 2, computed as written so that exact powers of two give the same
// pass count as the floating-point formula.
std::int32_t ShellPassCount(std::int32_t n) {
  return static_cast<std::int32_t>(std::log(static_cast<double>(n)) / std::log(2.0));
}

}  // namespace

SortCounts CountedSelectionSort(const std::int32_t* values, std::int32_t n) {
  if (n <= 1) return ToSortCounts(0, 0);
  MinimumLevels a(values, static_cast<std::size_t>(n));
  const Count size = n;
  Count newMinimums = 0;
  for (std::size_t i = 0; i + 1 < a.size(); ++i) {
    std::int32_t min = a[i];
    std::size_t k = i;
    for (std::size_t j = a.FirstBelow(i + 1, min); j < a.size(); j = a.FirstBelow(j + 1, min)) {
      min = a[j];
      k = j;
      ++newMinimums;
    }
    if (k != i) {
      a.Set(k, a[i]);
      a.Settle(i, min);
    }
  }
  // One comparison for every pair i < j; each pass copies the minimum out once and makes the
  // two copies of the exchange.
  return ToSortCounts(size * (size - 1) / 2, 3 * (size - 1) + newMinimums);
}

SortCounts CountedBinaryInsertionSort(const std::int32_t* values, std::int32_t n) {
  if (n <= 1) return ToSortCounts(0, 0);
  const std::size_t size = static_cast<std::size_t>(n);
  const std::vector<std::int32_t> greater = GreaterBefore(values, size);
  // Element i (0-based) goes after the values of a[1..i] that are not above it; each one is
  // taken out, shifts the greater ones and is put back.
  std::vector<std::int32_t> place(size);
  Count permutations = 0;
  for (std::size_t i = 1; i < size; ++i) {
    place[i] = static_cast<std::int32_t>(i) + 1 - greater[i];
    permutations += Count{greater[i]} + 2;
  }
  return ToSortCounts(SearchComparisons(place), permutations);
}

SortCounts CountedShellSort(const std::int32_t* values, std::int32_t n) {
  if (n <= 1) return ToSortCounts(0, 0);
  std::vector<std::int32_t> a(values, values + n);
  Count comparisons = 0;
  Count permutations = 0;
  // The groups of one step share no element, so taking the elements in index order rather than
  // group by group sorts each group the same way and counts the same, with memory read in order.
  for (std::int32_t s = ShellPassCount(n); s >= 1; --s) {
    const std::int32_t h = (std::int32_t{1} << s) - 1;
    for (std::int32_t idx = h; idx < n; ++idx) {
      const std::int32_t x = a[static_cast<std::size_t>(idx)];
      std::int32_t j = idx - h;
      Count shifts = 0;
      while (j >= 0 && a[static_cast<std::size_t>(j)] > x) {
        a[static_cast<std::size_t>(j + h)] = a[static_cast<std::size_t>(j)];
        j -= h;
        ++shifts;
      }
      a[static_cast<std::size_t>(j + h)] = x;
      comparisons += std::max<Count>(1, shifts);
      permutations += shifts + 2;
    }
  }
  return ToSortCounts(comparisons, permutations);
}
