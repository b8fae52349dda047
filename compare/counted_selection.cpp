// Straight selection, counted. Every pass makes one comparison per later element, so only the
// number of times a smaller value became the running minimum needs finding. A pass's running
// minima form a chain of positions (each the first one after the previous below it); the chain
// of the next pass is mostly the same one, so it is carried from pass to pass and only its two
// changed ends are searched again, with a tree of group minimums.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>
#include <vector>

#include "compare/counted_count.h"
#include "compare/counted_sorts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using counted::Count;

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

// The working copy with the minimum of every group of kGroup values, of every group of those
// minimums, and so on up to a single group: the first value below a bound is found by a few
// group scans, skipping every group that holds none.
class MinimumLevels {
 public:
  MinimumLevels(const std::int32_t* values, std::size_t size) : size_(size) {
    // Padding is never below any bound, so it is never found.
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

// The positions of one pass's running minima, in order: taken off at both ends, added at both
// ends. It never holds more positions than the array has, so a ring of that size will do.
class MinimumChain {
 public:
  explicit MinimumChain(std::size_t size)
      : ring_(std::bit_ceil(size + 1)), mask_(ring_.size() - 1) {}

  bool empty() const { return head_ == tail_; }
  std::size_t size() const { return tail_ - head_; }
  std::size_t Front() const { return ring_[head_ & mask_]; }
  std::size_t Back() const { return ring_[(tail_ - 1) & mask_]; }
  void PopFront() { ++head_; }
  void PopBack() { --tail_; }
  void PushBack(std::size_t position) { ring_[tail_++ & mask_] = position; }
  void PushFront(std::size_t position) { ring_[--head_ & mask_] = position; }

 private:
  std::vector<std::size_t> ring_;
  std::size_t mask_;
  // Counters that only ever meet through their difference and the mask, so wrapping is harmless.
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
};

// Appends the running minima after the chain's last one, to the end of the array.
void ExtendToTheEnd(const MinimumLevels& a, MinimumChain& chain) {
  for (std::size_t j = a.FirstBelow(chain.Back() + 1, a[chain.Back()]); j < a.size();
       j = a.FirstBelow(j + 1, a[j]))
    chain.PushBack(j);
}

// Puts in front of the chain the running minima that start at `first` and come before `stop`,
// the chain's front (or the array's end): each one's search ends at `stop` at the latest, since
// the value there is below every value from `first` up to it.
void PrependFrom(const MinimumLevels& a, std::size_t first, std::size_t stop, MinimumChain& chain,
                 std::vector<std::size_t>& found) {
  found.clear();
  for (std::size_t j = first; j < stop; j = a.FirstBelow(j + 1, a[j])) found.push_back(j);
  for (auto it = found.rbegin(); it != found.rend(); ++it) chain.PushFront(*it);
}

}  // namespace

SortCounts CountedSelectionSort(const std::int32_t* values, std::int32_t n) {
  if (n <= 1) return counted::ToSortCounts(0, 0);
  MinimumLevels a(values, static_cast<std::size_t>(n));
  const std::size_t size = a.size();
  MinimumChain chain(size);
  std::vector<std::size_t> found;
  PrependFrom(a, 0, size, chain, found);
  Count newMinimums = 0;
  for (std::size_t i = 0; i + 1 < size; ++i) {
    // The chain starts at i and ends at the first smallest value of a[i..]; every later link
    // replaced the running minimum once.
    newMinimums += static_cast<Count>(chain.size() - 1);
    const std::size_t k = chain.Back();
    chain.PopFront();
    if (k != i) {
      // The exchange: the smallest value's place takes a[i], which is above every minimum still
      // in the chain, so that place leaves the chain and the search resumes after it.
      chain.PopBack();
      const std::int32_t min = a[k];
      a.Set(k, a[i]);
      a.Settle(i, min);
    }
    if (i + 2 >= size) break;
    // The chain from i + 1: its new running minima before the old second link (every value
    // there is at least the old a[i], above that link's value), then the carried links, then
    // the ones after the place that took a[i].
    const bool carried = !chain.empty();
    PrependFrom(a, i + 1, carried ? chain.Front() : size, chain, found);
    if (carried) ExtendToTheEnd(a, chain);
  }
  // One comparison for every pair i < j; each pass copies the minimum out once and makes the
  // two copies of the exchange.
  const Count count = n;
  return counted::ToSortCounts(count * (count - 1) / 2, 3 * (count - 1) + newMinimums);
}
