/*
 * Checks how typed text becomes a list of whole numbers from 1 to 50, or a Russian message saying
 * why it was refused. ReadOwnValues returns a variant, and the two helpers each demand one side of
 * it, so a test compares either the numbers or the message. Wrong words are tried before wrong
 * counts, then the prompt that states the same limits.
 */
#include "dialogs/own_values.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

// The smallest and largest count allowed; equal bounds, as in kShell, turn "от 2 до 15" into
// "ровно 19".
constexpr RowLength kFive{2, 15};
constexpr RowLength kShell{19, 19};

std::vector<int> Accepted(std::string_view text, RowLength length = kFive) {
  const auto read = ReadOwnValues(text, length);
  EXPECT_TRUE(std::holds_alternative<std::vector<int>>(read)) << text;
  // EXPECT_TRUE does not stop the test, so the empty fallback keeps std::get from throwing on the
  // other alternative.
  return std::holds_alternative<std::vector<int>>(read) ? std::get<std::vector<int>>(read)
                                                        : std::vector<int>{};
}

std::string Refusal(std::string_view text, RowLength length = kFive) {
  const auto read = ReadOwnValues(text, length);
  EXPECT_TRUE(std::holds_alternative<std::string>(read)) << text;
  return std::holds_alternative<std::string>(read) ? std::get<std::string>(read) : "";
}

TEST(OwnValues, blanksCommasSemicolonsAndTheirRunsSeparateTheValues) {
  EXPECT_EQ(Accepted("3 1 2"), (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(Accepted(" 50,1;;07\t 2\n9 , "), (std::vector<int>{50, 1, 7, 2, 9}));
}

TEST(OwnValues, theFirstWordThatIsNoWholeNumberFromOneToFiftyIsNamed) {
  const std::string tail =
      "» — не целое число от 1 до 50. Числа разделяются пробелами, "
      "запятыми или точками с запятой.";
  const std::pair<const char*, const char*> cases[] = {
      {"1 0 x", "0"},   {"51 0", "51"},
      {"+4 5", "+4"},   {"5 -3", "-3"},
      {"2.5 1", "2.5"}, {"1 2 a3", "a3"},
      {"5 ٣", "٣"},     {"9 99999999999999999999", "99999999999999999999"},
  };
  for (const auto& [text, word] : cases) EXPECT_EQ(Refusal(text), "«" + std::string(word) + tail);
}

TEST(OwnValues, aLongWrongWordIsShownCutWithoutSplittingALetter) {
  const std::string word = "ааааааааааааааааааааааааа";  // 25 two-byte letters
  const std::string message = Refusal("1 " + word);
  // substr counts bytes: 20 of the word's 50 bytes are ten whole letters, followed by the
  // ellipsis.
  EXPECT_EQ(message.substr(0, message.find("»")), "«" + word.substr(0, 20) + "…");
}

TEST(OwnValues, aWrongCountNamesTheCountFoundAndTheCountAllowed) {
  EXPECT_EQ(Refusal(""), "Введено чисел: 0, а нужно от 2 до 15.");
  EXPECT_EQ(Refusal("7"), "Введено чисел: 1, а нужно от 2 до 15.");
  EXPECT_EQ(Refusal("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16"),
            "Введено чисел: 16, а нужно от 2 до 15.");
  EXPECT_EQ(Refusal("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18", kShell),
            "Введено чисел: 18, а нужно ровно 19.");
  EXPECT_EQ(Accepted("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19", kShell).size(), 19u);
}

TEST(OwnValues, aListOfAnyLengthIsReadWholeAndRefusedNeverCut) {
  std::string text;
  // The text ends in a separator, which must not add a value to the 100000.
  for (int k = 0; k < 100000; ++k) text += "1 ";
  EXPECT_EQ(Refusal(text), "Введено чисел: 100000, а нужно от 2 до 15.");
}

TEST(OwnValues, thePromptNamesTheWindowsCount) {
  EXPECT_EQ(OwnValuesPrompt(kFive), "Введите от 2 до 15 целых чисел от 1 до 50");
  EXPECT_EQ(OwnValuesPrompt(kShell), "Введите ровно 19 целых чисел от 1 до 50");
}

}  // namespace
