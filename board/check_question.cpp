/*
 * Builds comparisons and puts them into Russian sentences. The operand makers fix how each side is
 * named, Compare works out the result once, and QuestionText and VerdictText only read it, so the
 * wording cannot disagree with the step. Nothing is kept between calls.
 */
#include "board/check_question.h"

#include <utility>

namespace {

std::string Word(Relation relation) {
  switch (relation) {
    case Relation::Less:
      return "меньше";
    case Relation::Greater:
      return "больше";
    case Relation::Lighter:
      return "легче";
  }
  return "";
}

// The word for the other way round, when the values differ and the relation does not hold.
std::string OppositeWord(Relation relation) {
  switch (relation) {
    case Relation::Less:
      return "больше";
    case Relation::Greater:
      return "меньше";
    case Relation::Lighter:
      return "тяжелее";
  }
  return "";
}

// A value-only operand drops the equals sign: "взятый элемент 19" against "A[7] = 12".
std::string Phrase(const Operand& operand) {
  if (operand.byValue) return operand.place + " " + std::to_string(operand.value);
  return operand.place + " = " + std::to_string(operand.value);
}

// The question is a sentence: a small Cyrillic first letter becomes a capital.
std::string StartOfSentence(std::string text) {
  // A Cyrillic letter takes two bytes in UTF-8, so a shorter text has none to change.
  if (text.size() < 2) return text;
  const auto lead = static_cast<unsigned char>(text[0]);
  const auto next = static_cast<unsigned char>(text[1]);
  // In this range the capital shares the lead byte: "в" is D0 B2 and becomes D0 92. Latin starts
  // such as "A[" or "MIN" match neither branch and stay as they are.
  if (lead == 0xD0 && next >= 0xB0 && next <= 0xBF) {  // а .. п
    text[1] = static_cast<char>(next - 0x20);
  } else if (lead == 0xD1 && next >= 0x80 && next <= 0x8F) {  // р .. я
    // These capitals sit under the other lead byte, so both bytes change: "э", D1 8D, becomes "Э",
    // D0 AD.
    text[0] = static_cast<char>(0xD0);
    text[1] = static_cast<char>(next + 0x20);
  }
  return text;
}

std::string Number(int value) {
  return std::to_string(value);
}

}  // namespace

Operand ElementAt(int k, int value) {
  return {.place = "A[" + std::to_string(k) + "]", .value = value};
}

Operand NamedElementAt(int k, int value) {
  return {.place = "элемент A[" + std::to_string(k) + "]", .value = value};
}

Operand MinimumSoFar(int value) {
  return {.place = "MIN", .value = value};
}

Operand TakenElement(int value) {
  return {.place = "взятый элемент", .value = value, .byValue = true};
}

Comparison Compare(Operand subject, Relation relation, Operand object) {
  bool holds = false;
  switch (relation) {
    case Relation::Less:
    // Lighter differs from Less in its words alone. Equal values, say 12 and 12, hold under no
    // relation.
    case Relation::Lighter:
      holds = subject.value < object.value;
      break;
    case Relation::Greater:
      holds = subject.value > object.value;
      break;
  }
  return {.subject = std::move(subject),
          .relation = relation,
          .object = std::move(object),
          .holds = holds};
}

std::string QuestionText(const Comparison& comparison) {
  return StartOfSentence(Phrase(comparison.subject)) + " " + Word(comparison.relation) + ", чем " +
         Phrase(comparison.object) + "?";
}

std::string VerdictText(const Comparison& comparison, bool answeredYes) {
  if (answeredYes == comparison.holds) return "Верно!";
  const std::string a = Number(comparison.subject.value);
  const std::string b = Number(comparison.object.value);
  // Equal values never hold, so this is reached only after a wrong "yes".
  if (comparison.subject.value == comparison.object.value) {
    // Where equal values go decides whether the sort keeps their order.
    return "Неверно: " + a + " и " + b + " равны, поэтому " + a + " не " +
           Word(comparison.relation) + ", чем " + b;
  }
  // The values differ here, so a relation that fails means its opposite is true: "yes" to 30
  // меньше 27 gives "Неверно: 30 больше, чем 27".
  const std::string word =
      comparison.holds ? Word(comparison.relation) : OppositeWord(comparison.relation);
  return "Неверно: " + a + " " + word + ", чем " + b;
}

std::string ScoreText(const CheckScore& score) {
  return "Верно: " + std::to_string(score.right) + " из " + std::to_string(score.asked);
}

std::string FinalScoreText(const CheckScore& score) {
  return "Сортировка выполнена. " + ScoreText(score);
}
