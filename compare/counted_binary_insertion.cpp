// Binary insertion, counted. Each element shifts exactly the earlier values greater than it, and
// its search's comparisons follow from where it goes; so the routine finds, for every element,
// how many earlier values are greater, and then runs all the searches on positions alone.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "compare/counted_count.h"
#include "compare/counted_sorts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using counted::Count;

// --- How many earlier values are greater ---------------------------------------------------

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

// The values in ascending order by a radix sort of their 32 bits, each with its index: three
// passes of 11 bits, a pass skipped when all values share its digit.
std::vector<std::uint64_t> SortedWithIndex(const std::int32_t* values, std::size_t n) {
  constexpr int kDigitBits = 11;
  constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
  constexpr int kPasses = 3;
  // The value's bits flipped at the sign make unsigned order the signed order; they sit above
  // the index, so sorting by the upper half sorts by value.
  std::vector<std::uint64_t> items(n);
  std::array<std::array<std::size_t, kDigits>, kPasses> counts{};
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t key = static_cast<std::uint32_t>(values[i]) ^ 0x80000000u;
    items[i] = (std::uint64_t{key} << 32) | i;
    for (int pass = 0; pass < kPasses; ++pass)
      ++counts[pass][(key >> (pass * kDigitBits)) % kDigits];
  }
  std::vector<std::uint64_t> spare(n);
  for (int pass = 0; pass < kPasses; ++pass) {
    std::array<std::size_t, kDigits>& count = counts[pass];
    const int shift = 32 + pass * kDigitBits;
    if (count[(items[0] >> shift) % kDigits] == n) continue;
    std::size_t start = 0;
    for (std::size_t& c : count) start += std::exchange(c, start);
    for (const std::uint64_t item : items) spare[count[(item >> shift) % kDigits]++] = item;
    items.swap(spare);
  }
  return items;
}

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
  ranks = 0;
  std::uint64_t previousKey = ~std::uint64_t{0};
  for (const std::uint64_t item : SortedWithIndex(values, n)) {
    if (item >> 32 != previousKey) ++ranks;
    previousKey = item >> 32;
    rank[static_cast<std::uint32_t>(item)] = ranks;
  }
  return rank;
}

// While the shifts stay below this many per element, inserting into a sorted copy costs less
// than counting by ranks.
constexpr Count kShiftsPerElement = 16;

// For each element from the second on, how many earlier elements are greater, into greater[i];
// returns their sum. Arrays in order or nearly so are sorted by insertion into a copy, with
// almost nothing to move (and no copy at all while they are in order); once the moves grow, the
// rest is counted by ranks.
Count GreaterBefore(const std::int32_t* values, std::size_t n, std::int32_t* greater) {
  std::size_t i = 1;
  while (i < n && values[i] >= values[i - 1]) greater[i++] = 0;
  if (i == n) return 0;
  std::vector<std::int32_t> sorted;
  sorted.reserve(n);
  sorted.assign(values, values + i);
  Count shifts = 0;
  for (; i < n && shifts <= kShiftsPerElement * static_cast<Count>(i); ++i) {
    const std::int32_t x = values[i];
    if (x >= sorted.back()) {
      greater[i] = 0;
      sorted.push_back(x);
      continue;
    }
    const auto place = std::upper_bound(sorted.begin(), sorted.end(), x);
    greater[i] = static_cast<std::int32_t>(sorted.end() - place);
    shifts += greater[i];
    sorted.insert(place, x);
  }
  if (i == n) return shifts;
  std::size_t ranks = 0;
  const std::vector<std::size_t> rank = Ranks(values, n, ranks);
  RankCounts seen(ranks);
  for (std::size_t j = 0; j < i; ++j) seen.Add(rank[j]);
  for (; i < n; ++i) {
    greater[i] = static_cast<std::int32_t>(i) - seen.UpTo(rank[i]);
    shifts += greater[i];
    seen.Add(rank[i]);
  }
  return shifts;
}

// --- The searches --------------------------------------------------------------------------

// FindInsertPlace(1, length, x) splits the length + 1 gaps where x can go into floor and ceil
// halves, one comparison each time, until one gap is left. The gap after everything is reached
// by taking the upper half every time, the gap before everything by taking the lower half.
std::int32_t ProbesToTheLastGap(std::uint32_t length) {
  return static_cast<std::int32_t>(std::bit_width(length));
}
std::int32_t ProbesToTheFirstGap(std::uint32_t length) {
  return static_cast<std::int32_t>(std::bit_width(length + 1)) - 1;
}

// The comparisons of one search of a[1..length] whose x belongs in the gap before a[gap + 1]: a
// probe a[m] is greater than x exactly when m > gap, so the search needs no values.
std::int32_t Probes(std::int32_t length, std::int32_t gap) {
  std::int32_t left = 1;
  std::int32_t right = length;
  std::int32_t probes = 0;
  do {
    const std::int32_t m = (left + right) / 2;
    if (m > gap) {
      right = m - 1;
    } else {
      left = m + 1;
    }
    ++probes;
  } while (right >= left);
  return probes;
}

// A search that needs running: length and gap, 16 bits each.
std::int32_t Pack(std::int32_t length, std::int32_t gap) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(length) << 16) |
                                   static_cast<std::uint32_t>(gap));
}

// The comparisons of `count` packed searches, eight side by side in 16-bit lanes without
// branches, each lane counting while its interval is not empty.
Count RunPackedSearches(const std::int32_t* packed, std::size_t count) {
  Count comparisons = 0;
  std::size_t k = 0;
#if defined(__SSE2__)
  constexpr std::size_t kLanes = 8;
  const __m128i one = _mm_set1_epi16(1);
  const __m128i low = _mm_set1_epi32(0xFFFF);
  __m128i total = _mm_setzero_si128();  // four 32-bit sums
  for (; k + kLanes <= count; k += kLanes) {
    const __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(packed + k));
    const __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(packed + k + 4));
    __m128i r = _mm_packs_epi32(_mm_srli_epi32(first, 16), _mm_srli_epi32(second, 16));
    const __m128i gap = _mm_packs_epi32(_mm_and_si128(first, low), _mm_and_si128(second, low));
    __m128i l = one;
    __m128i probes = _mm_setzero_si128();
    // The longest search of the eight takes at most bit_width(its length) probes.
    alignas(16) std::int16_t lengths[kLanes];
    _mm_store_si128(reinterpret_cast<__m128i*>(lengths), r);
    const int rounds = std::bit_width(
        static_cast<std::uint32_t>(*std::max_element(std::begin(lengths), std::end(lengths))));
    for (int round = 0; round < rounds; ++round) {
      // All ones where the lane's interval is not empty.
      const __m128i open = _mm_andnot_si128(_mm_cmpgt_epi16(l, r), _mm_set1_epi16(-1));
      // Bounds stay below 32768, so their sum fits 16 bits unsigned.
      const __m128i m = _mm_srli_epi16(_mm_add_epi16(l, r), 1);
      const __m128i above = _mm_cmpgt_epi16(m, gap);
      probes = _mm_sub_epi16(probes, open);
      const __m128i moveRight = _mm_and_si128(open, above);
      const __m128i moveLeft = _mm_andnot_si128(above, open);
      r = _mm_or_si128(_mm_and_si128(moveRight, _mm_sub_epi16(m, one)),
                       _mm_andnot_si128(moveRight, r));
      l = _mm_or_si128(_mm_and_si128(moveLeft, _mm_add_epi16(m, one)),
                       _mm_andnot_si128(moveLeft, l));
    }
    total = _mm_add_epi32(total, _mm_madd_epi16(probes, one));
  }
  alignas(16) std::int32_t sums[4];
  _mm_store_si128(reinterpret_cast<__m128i*>(sums), total);
  comparisons = Count{sums[0]} + sums[1] + sums[2] + sums[3];
#endif
  for (; k < count; ++k) {
    const std::uint32_t search = static_cast<std::uint32_t>(packed[k]);
    comparisons +=
        Probes(static_cast<std::int32_t>(search >> 16), static_cast<std::int32_t>(search & 0xFFFF));
  }
  return comparisons;
}

// The comparisons of FindInsertPlace(1, i, x) for every element i = 1..n-1 (0-based), whose x
// goes into the gap i - greater[i]. Searches for the first or the last gap are counted at once;
// the others are packed at the front of `greater` (each into a slot already read) and run
// side by side.
Count SearchComparisons(std::int32_t* greater, std::size_t n) {
  Count comparisons = 0;
  const bool packable = n <= 32767;
  std::size_t packed = 0;
  for (std::size_t i = 1; i < n; ++i) {
    const std::int32_t length = static_cast<std::int32_t>(i);
    const std::int32_t gap = length - greater[i];
    if (gap == length) {
      comparisons += ProbesToTheLastGap(static_cast<std::uint32_t>(length));
    } else if (gap == 0) {
      comparisons += ProbesToTheFirstGap(static_cast<std::uint32_t>(length));
    } else if (packable) {
      greater[packed++] = Pack(length, gap);
    } else {
      comparisons += Probes(length, gap);
    }
  }
  return comparisons + RunPackedSearches(greater, packed);
}

}  // namespace

SortCounts CountedBinaryInsertionSort(const std::int32_t* values, std::int32_t n) {
  if (n <= 1) return counted::ToSortCounts(0, 0);
  const std::size_t size = static_cast<std::size_t>(n);
  // Every element from the second on is taken out once and put back once, and shifts the
  // greater values before it.
  const std::unique_ptr<std::int32_t[]> greater(new std::int32_t[size]);
  const Count shifts = GreaterBefore(values, size, greater.get());
  const Count permutations = shifts + 2 * (Count{n} - 1);
  return counted::ToSortCounts(SearchComparisons(greater.get(), size), permutations);
}
