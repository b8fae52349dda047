// Shell's method, counted. A pass with step h sorts the groups p, p + h, p + 2h, ... by straight
// insertion. Seen as rows of h values, a group is a column, and the neighbours in a row belong
// to independent groups: they are inserted four at a time, each scan going on while any of the
// four still shifts. The last pass has a single group; there, runs of elements already in
// place are passed over four at a time.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "compare/counted_count.h"
#include "compare/counted_sorts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using counted::Count;

// The integer part of ln n / ln 2, computed as written so that exact powers of two give the same
// pass count as the floating-point formula.
std::int32_t ShellPassCount(std::int32_t n) {
  return static_cast<std::int32_t>(std::log(static_cast<double>(n)) / std::log(2.0));
}

struct PassCounts {
  Count comparisons = 0;
  Count permutations = 0;

  // An element taken out that shifted `shifts` members of its group: the comparison before the
  // first shift is counted in advance, the one that stops the scan is not.
  void Insertion(Count shifts) {
    comparisons += std::max<Count>(1, shifts);
    permutations += shifts + 2;
  }
};

#if defined(__SSE2__)
__m128i Load(const std::int32_t* at) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}
void Store(std::int32_t* at, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(at), v);
}
// Where `mask` is all ones, `then`; elsewhere `otherwise`.
__m128i Select(__m128i mask, __m128i then, __m128i otherwise) {
  return _mm_or_si128(_mm_and_si128(mask, then), _mm_andnot_si128(mask, otherwise));
}
#endif

// Inserts a[at] into its group, whose members before it are in order.
void InsertOne(std::int32_t* a, std::size_t at, std::size_t h, PassCounts& counts) {
  const std::int32_t x = a[at];
  std::size_t j = at;
  Count shifts = 0;
  while (j >= h && a[j - h] > x) {
    a[j] = a[j - h];
    j -= h;
    ++shifts;
  }
  a[j] = x;
  counts.Insertion(shifts);
}

#if defined(__SSE2__)
// Up to four neighbouring elements of one row, each in its own group, inserted side by side:
// the scan goes up as long as any of them still shifts. Fewer than four use the first lanes;
// the others carry the values that lie there unchanged.
class FourInsertions {
 public:
  void Insert(std::int32_t* a, std::size_t at, std::size_t h, std::size_t lanes) {
    const __m128i x = Load(a + at);
    const __m128i used = _mm_cmpgt_epi32(_mm_set1_epi32(static_cast<std::int32_t>(lanes)),
                                         _mm_setr_epi32(0, 1, 2, 3));
    // All of them already in place, the common case on ordered and reversed rows after the
    // first passes: one comparison each and nothing written.
    if (_mm_movemask_epi8(_mm_and_si128(_mm_cmpgt_epi32(Load(a + at - h), x), used)) == 0) {
      inPlace_ += static_cast<Count>(lanes);
      return;
    }
    __m128i moving = used;
    __m128i shifts = _mm_setzero_si128();
    std::size_t hole = at;
    for (;;) {
      if (hole < h) {
        // Ran off the front of the groups: whatever still moves goes first.
        Store(a + hole, Select(moving, x, Load(a + hole)));
        break;
      }
      const __m128i above = _mm_and_si128(_mm_cmpgt_epi32(Load(a + hole - h), x), moving);
      const __m128i stops = _mm_andnot_si128(above, moving);
      const __m128i here = Select(above, Load(a + hole - h), Load(a + hole));
      Store(a + hole, Select(stops, x, here));
      shifts = _mm_sub_epi32(shifts, above);
      moving = above;
      if (_mm_movemask_epi8(moving) == 0) break;
      hole -= h;
    }
    shifts_ = _mm_add_epi32(shifts_, shifts);
    // A lane that shifted nothing still made its one comparison.
    unshifted_ = _mm_sub_epi32(unshifted_,
                               _mm_and_si128(used, _mm_cmpeq_epi32(shifts, _mm_setzero_si128())));
    taken_ += static_cast<Count>(lanes);
  }

  void AddTo(PassCounts& counts) const {
    alignas(16) std::int32_t shifts[4];
    alignas(16) std::int32_t unshifted[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(shifts), shifts_);
    _mm_store_si128(reinterpret_cast<__m128i*>(unshifted), unshifted_);
    const Count allShifts = Count{shifts[0]} + shifts[1] + shifts[2] + shifts[3];
    counts.comparisons +=
        allShifts + Count{unshifted[0]} + unshifted[1] + unshifted[2] + unshifted[3] + inPlace_;
    counts.permutations += allShifts + 2 * (taken_ + inPlace_);
  }

 private:
  __m128i shifts_ = _mm_setzero_si128();
  __m128i unshifted_ = _mm_setzero_si128();
  Count taken_ = 0;
  Count inPlace_ = 0;
};
#endif

// One pass of step h (3 or more) row by row: the groups share no element, so inserting a row's
// elements before the next row's sorts each group as taking the groups one after the other
// does, and counts the same. Neighbours in a row belong to different groups and go in up to
// four at a time.
void RowPass(std::vector<std::int32_t>& values, std::size_t h, PassCounts& counts) {
  const std::size_t n = values.size();
  std::int32_t* a = values.data();
#if defined(__SSE2__)
  FourInsertions four;
  for (std::size_t start = h; start < n; start += h) {
    const std::size_t end = std::min(n, start + h);
    std::size_t at = start;
    for (; at + 4 <= end; at += 4) four.Insert(a, at, h, 4);
    // The row's last one to three, when the array goes on far enough to load four.
    if (at < end && at + 4 <= n) {
      four.Insert(a, at, h, end - at);
      at = end;
    }
    for (; at < end; ++at) InsertOne(a, at, h, counts);
  }
  four.AddTo(counts);
#else
  for (std::size_t at = h; at < n; ++at) InsertOne(a, at, h, counts);
#endif
}

// True when a[at + t - h] <= a[at + t] for t = 0..3: the four elements from `at` on are in place
// in their groups, and taking them out and putting them back changes nothing.
bool FourInPlace(const std::int32_t* a, std::size_t at, std::size_t h) {
#if defined(__SSE2__)
  return _mm_movemask_epi8(_mm_cmpgt_epi32(Load(a + at - h), Load(a + at))) == 0;
#else
  for (std::size_t t = 0; t < 4; ++t)
    if (a[at + t - h] > a[at + t]) return false;
  return true;
#endif
}

// The last pass, step 1: one group, in index order; runs of four elements already in place are
// passed over at once.
void InsertionPass(std::vector<std::int32_t>& values, std::size_t h, PassCounts& counts) {
  const std::size_t n = values.size();
  std::int32_t* a = values.data();
  std::size_t at = h;
  while (at < n) {
    if (at + 4 <= n && FourInPlace(a, at, h)) {
      counts.comparisons += 4;
      counts.permutations += 8;
      at += 4;
      continue;
    }
    // Some of the four move: all four are inserted one by one before the next look.
    for (const std::size_t end = std::min(n, at + 4); at < end; ++at) InsertOne(a, at, h, counts);
  }
}

}  // namespace

SortCounts CountedShellSort(const std::int32_t* values, std::int32_t n) {
  if (n <= 1) return counted::ToSortCounts(0, 0);
  std::vector<std::int32_t> a(values, values + n);
  PassCounts counts;
  for (std::int32_t s = ShellPassCount(n); s >= 2; --s)
    RowPass(a, (std::size_t{1} << s) - 1, counts);
  InsertionPass(a, 1, counts);
  return counted::ToSortCounts(counts.comparisons, counts.permutations);
}
