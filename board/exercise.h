#pragma once

#include <optional>
#include <vector>

// An exercise of a lesson as a demonstration window sets it up: the row, the learner's mode and
// the program-wide choices.
struct Exercise {
  enum class Row { Values, Random, Ascending, Descending, FewDistinct };
  enum class Mode { Watch, Check, Self };
  Row row = Row::Random;
  std::vector<int> values;   // Row::Values
  std::optional<int> count;  // the element count of a drawn row, when the lesson sets one
  Mode mode = Mode::Watch;
  bool algorithm = false;
  bool twins = false;
};
