#pragma once

#include <cstdint>
#include <vector>

// The kinds of input the comparison window can give the three methods, all made from the same
// random draws.
enum class InputKind {
  Random,        // as drawn
  Ascending,     // sorted ascending
  Descending,    // sorted descending
  NearlySorted,  // sorted ascending, then every tenth value exchanged with its right neighbour
};

// Rearranges the drawn values into the kind asked for.
void ArrangeInput(InputKind kind, std::vector<std::int32_t>& values);
