#pragma once

#include <cstdint>

#include "compare/counted_sorts.h"

// What the three counted routines share: they add up in 64 bits and hand back the window's
// 32-bit counts (which hold for every n up to 32000).
namespace counted {

using Count = std::int64_t;

inline SortCounts ToSortCounts(Count comparisons, Count permutations) {
  return SortCounts{static_cast<std::int32_t>(comparisons),
                    static_cast<std::int32_t>(permutations)};
}

}  // namespace counted
