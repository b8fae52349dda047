/*
 * Turns one set of draws into the requested order in place: values are moved, never added or
 * changed.
 */
#include "compare/input_kind.h"

#include <algorithm>
#include <functional>
#include <utility>

void ArrangeInput(InputKind kind, std::vector<std::int32_t>& values) {
  switch (kind) {
    case InputKind::Random:
      return;
    case InputKind::Ascending:
      std::sort(values.begin(), values.end());
      return;
    case InputKind::Descending:
      std::sort(values.begin(), values.end(), std::greater<>());
      return;
    case InputKind::NearlySorted:
      // Ten values or fewer stay fully sorted, since the first exchange needs an eleventh.
      std::sort(values.begin(), values.end());
      // Positions 10 and 11, 20 and 21, ... counted from 1.
      for (std::size_t i = 10; i < values.size(); i += 10) std::swap(values[i - 1], values[i]);
      return;
  }
}
