/*
 * Gives std::ranges a set of stateless function objects whose call operators take a whole range,
 * split it with std::ranges::begin and end, and hand the pair to the classic algorithm of the
 * matching name. The __config header comes before the version test because it defines
 * _LIBCPP_VERSION. Both ends of a range must have the same type, as the classic algorithms demand.
 * A returned iterator points into the argument, so it must not outlive that range.
 */
#pragma once

// The libc++ of Debian's emscripten (libc++ 13) has ranges and their access functions but none
// of the range algorithms of C++20. The web build includes this header in every file (and only
// there), so the program's logic compiles unchanged: each algorithm the logic uses is given here
// over the classic one, for a whole range with an optional comparison or function (no
// projections). A newer libc++ brings its own, and this header then adds nothing.

#include <__config>

#if defined(__EMSCRIPTEN__) && _LIBCPP_VERSION < 15000

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>

namespace std::ranges {

// Sorts in place and needs random access iterators; elements that compare equal may change their
// order. The comparison must be strict, as less is and less-or-equal is not.
struct CompatSort {
  template <class Range, class Compare = std::less<>>
  auto operator()(Range&& range, Compare compare = {}) const {
    std::sort(std::ranges::begin(range), std::ranges::end(range), compare);
    return std::ranges::end(range);
  }
};
inline constexpr CompatSort sort{};

// Equal neighbours count as sorted: 1, 1, 2 gives true with the default comparison, and so does an
// empty range.
struct CompatIsSorted {
  template <class Range, class Compare = std::less<>>
  bool operator()(Range&& range, Compare compare = {}) const {
    return std::is_sorted(std::ranges::begin(range), std::ranges::end(range), compare);
  }
};
inline constexpr CompatIsSorted is_sorted{};

struct CompatAnyOf {
  template <class Range, class Predicate>
  bool operator()(Range&& range, Predicate predicate) const {
    return std::any_of(std::ranges::begin(range), std::ranges::end(range), predicate);
  }
};
inline constexpr CompatAnyOf any_of{};

// An empty range gives true here and in none_of but false in any_of.
struct CompatAllOf {
  template <class Range, class Predicate>
  bool operator()(Range&& range, Predicate predicate) const {
    return std::all_of(std::ranges::begin(range), std::ranges::end(range), predicate);
  }
};
inline constexpr CompatAllOf all_of{};

struct CompatNoneOf {
  template <class Range, class Predicate>
  bool operator()(Range&& range, Predicate predicate) const {
    return std::none_of(std::ranges::begin(range), std::ranges::end(range), predicate);
  }
};
inline constexpr CompatNoneOf none_of{};

struct CompatFind {
  template <class Range, class Value>
  auto operator()(Range&& range, const Value& value) const {
    return std::find(std::ranges::begin(range), std::ranges::end(range), value);
  }
};
inline constexpr CompatFind find{};

// Returns the range's end when nothing matches, so the result is compared with end before use, as
// MessageAnswered does with boxes_.
struct CompatFindIf {
  template <class Range, class Predicate>
  auto operator()(Range&& range, Predicate predicate) const {
    return std::find_if(std::ranges::begin(range), std::ranges::end(range), predicate);
  }
};
inline constexpr CompatFindIf find_if{};

struct CompatCount {
  template <class Range, class Value>
  auto operator()(Range&& range, const Value& value) const {
    return std::count(std::ranges::begin(range), std::ranges::end(range), value);
  }
};
inline constexpr CompatCount count{};

struct CompatCountIf {
  template <class Range, class Predicate>
  auto operator()(Range&& range, Predicate predicate) const {
    return std::count_if(std::ranges::begin(range), std::ranges::end(range), predicate);
  }
};
inline constexpr CompatCountIf count_if{};

// The output needs room for every element, or must be an inserter. Returns only the position after
// the last element written, where the C++20 algorithm returns the input's end as well.
struct CompatTransform {
  template <class Range, class Output, class Function>
  auto operator()(Range&& range, Output output, Function function) const {
    return std::transform(std::ranges::begin(range), std::ranges::end(range), output, function);
  }
};
inline constexpr CompatTransform transform{};

// Returns the output position alone, like transform. The output must not start inside the range
// being copied.
struct CompatCopy {
  template <class Range, class Output>
  auto operator()(Range&& range, Output output) const {
    return std::copy(std::ranges::begin(range), std::ranges::end(range), output);
  }
};
inline constexpr CompatCopy copy{};

struct CompatFill {
  template <class Range, class Value>
  auto operator()(Range&& range, const Value& value) const {
    std::fill(std::ranges::begin(range), std::ranges::end(range), value);
    return std::ranges::end(range);
  }
};
inline constexpr CompatFill fill{};

struct CompatReverse {
  template <class Range>
  auto operator()(Range&& range) const {
    std::reverse(std::ranges::begin(range), std::ranges::end(range));
    return std::ranges::end(range);
  }
};
inline constexpr CompatReverse reverse{};

// The four-iterator form takes the lengths into account: 1, 2 against 1, 2, 3 gives false.
struct CompatEqual {
  template <class Range1, class Range2>
  bool operator()(Range1&& first, Range2&& second) const {
    return std::equal(std::ranges::begin(first), std::ranges::end(first),
                      std::ranges::begin(second), std::ranges::end(second));
  }
};
inline constexpr CompatEqual equal{};

// The first of equal smallest elements wins: 3, 1, 1 gives the position at index 1. An empty range
// gives its end, which must not be dereferenced.
struct CompatMinElement {
  template <class Range, class Compare = std::less<>>
  auto operator()(Range&& range, Compare compare = {}) const {
    return std::min_element(std::ranges::begin(range), std::ranges::end(range), compare);
  }
};
inline constexpr CompatMinElement min_element{};

// The comparison still means "less", so passing std::greater here finds the smallest element.
struct CompatMaxElement {
  template <class Range, class Compare = std::less<>>
  auto operator()(Range&& range, Compare compare = {}) const {
    return std::max_element(std::ranges::begin(range), std::ranges::end(range), compare);
  }
};
inline constexpr CompatMaxElement max_element{};

}  // namespace std::ranges

#endif
