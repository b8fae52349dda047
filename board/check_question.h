#pragma once

#include <string>

// The comparisons a step makes, as "Проверь себя" asks the learner about them. A window states
// each of its comparisons once, as a `Comparison`, and its step acts on `holds`: the question
// and its right answer come from that same value, never from a second copy of the rule.

// How the subject is compared with the object. All are strict, so equal values never hold.
enum class Relation {
  Less,     // "меньше"
  Greater,  // "больше"
  Lighter,  // "легче": less, in the words of the bubble method
};

// One side of a comparison: a place of the window and the value it holds.
struct Operand {
  std::string place;  // "A[7]", "MIN", "элемент A[5]", "взятый элемент"
  int value = 0;
  bool byValue = false;  // named by its value alone ("взятый элемент 19"), not "A[7] = 12"
};

// Element k of the row: "A[k] = v".
Operand ElementAt(int k, int value);
// Element k of the row where the sentence speaks of an element: "элемент A[k] = v".
Operand NamedElementAt(int k, int value);
// The smallest value found so far: "MIN = v".
Operand MinimumSoFar(int value);
// The element taken out of the row: "взятый элемент v".
Operand TakenElement(int value);

struct Comparison {
  Operand subject;
  Relation relation = Relation::Less;
  Operand object;
  bool holds = false;  // what the step acts on, and the right answer to the question
};

// The subject compared with the object; `holds` is worked out here, once for every window.
Comparison Compare(Operand subject, Relation relation, Operand object);

// "A[7] = 12 меньше, чем MIN = 27?"
std::string QuestionText(const Comparison& comparison);
// "Верно!" for the right answer; otherwise "Неверно: " and the comparison written out as it
// turns out ("Неверно: 12 меньше, чем 27"), saying so when the values are equal.
std::string VerdictText(const Comparison& comparison, bool answeredYes);

// Right answers of the questions answered since the row was set.
struct CheckScore {
  int right = 0;
  int asked = 0;
  friend bool operator==(const CheckScore&, const CheckScore&) = default;
};

// "Верно: R из T"
std::string ScoreText(const CheckScore& score);
// "Сортировка выполнена. Верно: R из T"
std::string FinalScoreText(const CheckScore& score);
