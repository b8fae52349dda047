#pragma once

#include <optional>
#include <vector>

// An exercise of a lesson as a demonstration window sets it up: the row, the learner's mode and
// the program-wide choices.
struct Exercise {
  enum class Row {
    Values,       // the values given
    Random,       // "Новый массив"
    Ascending,    // "Упорядоченный массив"
    Descending,   // "Массив в обратном порядке"
    FewDistinct,  // "Массив с повторами"
  };
  enum class Mode {
    Watch,  // "смотрю": the step buttons
    Check,  // "проверка": "Проверь себя"
    Self,   // "сам": "Сортирую сам"
  };
  Row row = Row::Random;
  std::vector<int> values;   // Row::Values
  std::optional<int> count;  // the element count of a drawn row, when the lesson sets one
  Mode mode = Mode::Watch;
  bool algorithm = false;
  bool twins = false;
};
