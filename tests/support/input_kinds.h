#pragma once

// The kinds of input the counted routines are checked and timed on: the comparison window's four
// (made from draws of 1..n, as the window draws) and the shapes that stress the routines' short
// cuts: few distinct values, values at the 32-bit limits, the whole 32-bit range, a sawtooth.

#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "compare/input_kind.h"

namespace input_kinds {

using Values = std::vector<std::int32_t>;

struct Kind {
  const char* name;
  Values (*make)(std::mt19937& engine, std::int32_t n);
};

inline Values Drawn(std::mt19937& engine, std::int32_t n, std::int32_t from, std::int32_t to) {
  std::uniform_int_distribution<std::int32_t> draw(from, to);
  Values v(static_cast<std::size_t>(n > 0 ? n : 0));
  for (std::int32_t& x : v) x = draw(engine);
  return v;
}

inline Values WindowArray(std::mt19937& engine, std::int32_t n, InputKind kind) {
  Values v = Drawn(engine, n, 1, n > 1 ? n : 1);
  ArrangeInput(kind, v);
  return v;
}

inline const std::vector<Kind>& AllKinds() {
  using Limits = std::numeric_limits<std::int32_t>;
  static const std::vector<Kind> kinds = {
      {"Random",
       [](std::mt19937& e, std::int32_t n) { return WindowArray(e, n, InputKind::Random); }},
      {"Ascending",
       [](std::mt19937& e, std::int32_t n) { return WindowArray(e, n, InputKind::Ascending); }},
      {"Descending",
       [](std::mt19937& e, std::int32_t n) { return WindowArray(e, n, InputKind::Descending); }},
      {"NearlySorted",
       [](std::mt19937& e, std::int32_t n) { return WindowArray(e, n, InputKind::NearlySorted); }},
      {"FewDistinct", [](std::mt19937& e, std::int32_t n) { return Drawn(e, n, 1, 4); }},
      {"Limits",
       [](std::mt19937& e, std::int32_t n) {
         const std::int32_t edges[] = {Limits::min(),     Limits::min() + 1, -1, 0, 1,
                                       Limits::max() - 1, Limits::max()};
         Values v = Drawn(e, n, 0, 6);
         for (std::int32_t& x : v) x = edges[x];
         return v;
       }},
      {"FullRange",
       [](std::mt19937& e, std::int32_t n) { return Drawn(e, n, Limits::min(), Limits::max()); }},
      {"Sawtooth",
       [](std::mt19937& e, std::int32_t n) {
         // Falling teeth of a drawn width.
         const std::int32_t width = std::uniform_int_distribution<std::int32_t>(2, 97)(e);
         Values v(static_cast<std::size_t>(n > 0 ? n : 0));
         for (std::int32_t i = 0; i < n; ++i) v[static_cast<std::size_t>(i)] = width - i % width;
         return v;
       }},
  };
  return kinds;
}

}  // namespace input_kinds
