#pragma once

#include <array>
#include <cstdint>
#include <string>

// The kinds of input the comparison window can give the three methods, all made from the same
// random draws.
enum class InputKind {
  Random,        // as drawn
  Ascending,     // sorted ascending
  Descending,    // sorted descending
  NearlySorted,  // sorted ascending, then every tenth value exchanged with its right neighbour
};

// What the comparison window asks of its growth chart: the counts of its three methods for
// sizes up to `maxN`, on arrays of `kind` whose draws all come from generators seeded from
// `seed` (so that one request always gives the same chart).
struct GrowthChartRequest {
  std::int32_t maxN = 0;
  InputKind kind = InputKind::Random;
  std::uint32_t seed = 0;
  std::array<std::string, 3> methodNames;  // the window's rows, in their order
  std::string inputName;                   // the kind of input as the window names it
};
