/*
 * Pins the exact wording of the check mode's questions, verdicts and scores. Compare joins two
 * described values with a relation and works out whether it holds; QuestionText and VerdictText
 * then turn that result into sentences. The strings are compared in full, so a change of word,
 * comma or space in the texts has to be made here as well.
 */
#include "board/check_question.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Asked {
  Comparison comparison;
  const char* question;
  bool holds;
};

TEST(CheckQuestion, namesBothValuesAndTheirPlacesInEachWindowsWords) {
  // The first operand is the subject of the sentence, so swapping the operands changes both the
  // text and the answer. NamedElementAt differs from ElementAt in the noun put before A[5].
  const Asked cases[] = {
      // straight selection: the next element against the smallest so far
      {Compare(ElementAt(7, 12), Relation::Less, MinimumSoFar(27)),
       "A[7] = 12 меньше, чем MIN = 27?", true},
      // bubble: the right element of the pair against the left one
      {Compare(NamedElementAt(5, 31), Relation::Lighter, ElementAt(4, 40)),
       "Элемент A[5] = 31 легче, чем A[4] = 40?", true},
      // straight insertion and Shell's method: the compared element against the taken one
      {Compare(ElementAt(3, 44), Relation::Greater, TakenElement(19)),
       "A[3] = 44 больше, чем взятый элемент 19?", true},
      // binary insertion: the taken element against the middle of the range
      {Compare(TakenElement(19), Relation::Less, ElementAt(4, 25)),
       "Взятый элемент 19 меньше, чем A[4] = 25?", true},
      // counting: the earlier element against the element of the pass
      {Compare(ElementAt(2, 8), Relation::Greater, ElementAt(5, 8)),
       "A[2] = 8 больше, чем A[5] = 8?", false},
  };
  for (const Asked& c : cases) {
    EXPECT_EQ(QuestionText(c.comparison), c.question);
    // Checked apart from the text, because the question reads the same whether or not the relation
    // holds. The last case has equal values, 8 and 8, and so must be false.
    EXPECT_EQ(c.comparison.holds, c.holds) << c.question;
  }
}

// Lighter has to order values as Less does: 29 against 30 holds, 31 against 30 does not. Only its
// wording differs.
TEST(CheckQuestion, strictRelationsNeverHoldForEqualValues) {
  for (Relation relation : {Relation::Less, Relation::Greater, Relation::Lighter}) {
    EXPECT_FALSE(Compare(ElementAt(1, 30), relation, ElementAt(2, 30)).holds);
  }
  EXPECT_TRUE(Compare(ElementAt(1, 29), Relation::Lighter, ElementAt(2, 30)).holds);
  EXPECT_FALSE(Compare(ElementAt(1, 31), Relation::Lighter, ElementAt(2, 30)).holds);
  EXPECT_TRUE(Compare(ElementAt(1, 31), Relation::Greater, ElementAt(2, 30)).holds);
  EXPECT_FALSE(Compare(ElementAt(1, 29), Relation::Greater, ElementAt(2, 30)).holds);
}

// The verdict depends on whether answeredYes agrees with the comparison's outcome, so "no" is the
// right answer to a relation that does not hold.
struct Judged {
  Comparison comparison;
  bool answeredYes;
  const char* verdict;
};

TEST(CheckQuestion, verdictPraisesTheRightAnswerAndWritesOutTheComparisonForAWrongOne) {
  // A wrong answer is corrected with the relation that is true, not the one that was asked. For 31
  // asked as less than 27, the verdict says it is greater; a question about lighter keeps to words
  // of weight, so 45 against 40 is called heavier.
  const Judged cases[] = {
      {Compare(ElementAt(7, 12), Relation::Less, MinimumSoFar(27)), true, "Верно!"},
      {Compare(ElementAt(7, 12), Relation::Less, MinimumSoFar(27)), false,
       "Неверно: 12 меньше, чем 27"},
      {Compare(ElementAt(7, 31), Relation::Less, MinimumSoFar(27)), false, "Верно!"},
      {Compare(ElementAt(7, 31), Relation::Less, MinimumSoFar(27)), true,
       "Неверно: 31 больше, чем 27"},
      {Compare(NamedElementAt(5, 45), Relation::Lighter, ElementAt(4, 40)), true,
       "Неверно: 45 тяжелее, чем 40"},
      {Compare(NamedElementAt(5, 31), Relation::Lighter, ElementAt(4, 40)), false,
       "Неверно: 31 легче, чем 40"},
      {Compare(ElementAt(3, 11), Relation::Greater, TakenElement(19)), true,
       "Неверно: 11 меньше, чем 19"},
      {Compare(TakenElement(19), Relation::Less, ElementAt(4, 25)), false,
       "Неверно: 19 меньше, чем 25"},
  };
  for (const Judged& c : cases) {
    EXPECT_EQ(VerdictText(c.comparison, c.answeredYes), c.verdict) << QuestionText(c.comparison);
  }
}

// With equal values neither the asked relation nor its opposite is true, so a wrong "yes" needs a
// sentence of its own: it states the equality first, then denies the relation in the words of the
// question.
TEST(CheckQuestion, verdictOnEqualValuesSaysTheyAreEqualAndSoTheRelationFails) {
  const Judged cases[] = {
      {Compare(ElementAt(2, 8), Relation::Greater, ElementAt(5, 8)), true,
       "Неверно: 8 и 8 равны, поэтому 8 не больше, чем 8"},
      {Compare(ElementAt(2, 8), Relation::Greater, ElementAt(5, 8)), false, "Верно!"},
      {Compare(ElementAt(9, 27), Relation::Less, MinimumSoFar(27)), true,
       "Неверно: 27 и 27 равны, поэтому 27 не меньше, чем 27"},
      {Compare(NamedElementAt(5, 40), Relation::Lighter, ElementAt(4, 40)), true,
       "Неверно: 40 и 40 равны, поэтому 40 не легче, чем 40"},
      {Compare(TakenElement(19), Relation::Less, ElementAt(4, 19)), true,
       "Неверно: 19 и 19 равны, поэтому 19 не меньше, чем 19"},
  };
  for (const Judged& c : cases) {
    EXPECT_EQ(VerdictText(c.comparison, c.answeredYes), c.verdict) << QuestionText(c.comparison);
  }
}

TEST(CheckQuestion, scoreCountsRightAnswersOfAnsweredQuestions) {
  // An empty score must read 0 of 0, which is the state before the first answer.
  EXPECT_EQ(ScoreText({}), "Верно: 0 из 0");
  EXPECT_EQ(ScoreText({.right = 3, .asked = 5}), "Верно: 3 из 5");
  EXPECT_EQ(FinalScoreText({.right = 104, .asked = 105}),
            "Сортировка выполнена. Верно: 104 из 105");
}

}  // namespace
