/*
 * Turns a typed row into numbers or into the message that refuses it. Words are converted one by
 * one and the first bad one ends the reading, so it is reported before a wrong count; the count is
 * checked only once the whole text is read.
 */
#include "dialogs/own_values.h"

namespace {

bool IsSeparator(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';';
}

// A word longer than this is shown cut in the message, which must stay readable.
constexpr std::size_t kShownWordLength = 20;

// The limit is in bytes: a Cyrillic letter takes two in UTF-8, so ten such letters fit.
std::string Shown(std::string_view word) {
  if (word.size() <= kShownWordLength) return std::string(word);
  std::size_t end = kShownWordLength;
  // Never split a UTF-8 character.
  while (end > 0 && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) --end;
  return std::string(word.substr(0, end)) + "…";
}

// The value of a word of digits within 1..50; -1 for anything else.
int ValueOf(std::string_view word) {
  int value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return -1;
    // The value is at most 50 before each digit, so it cannot pass 509 here and never overflows.
    // Leading zeros are harmless: "007" gives 7.
    value = value * 10 + (c - '0');
    if (value > kMostValue) return -1;
  }
  return value < kLeastValue ? -1 : value;
}

std::string AllowedCount(RowLength length) {
  if (length.least == length.most) return "ровно " + std::to_string(length.most);
  return "от " + std::to_string(length.least) + " до " + std::to_string(length.most);
}

}  // namespace

std::variant<std::vector<int>, std::string> ReadOwnValues(std::string_view text, RowLength length) {
  std::vector<int> values;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Separators in a row count as one: "3,, 7" gives two values, and separators alone give none.
    if (IsSeparator(text[pos])) {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    while (pos < text.size() && !IsSeparator(text[pos])) ++pos;
    const std::string_view word = text.substr(start, pos - start);
    const int value = ValueOf(word);
    if (value < 0) {
      return "«" + Shown(word) + "» — не целое число от 1 до 50. Числа разделяются пробелами, " +
             "запятыми или точками с запятой.";
    }
    values.push_back(value);
  }
  const int count = static_cast<int>(values.size());
  if (count < length.least || count > length.most) {
    return "Введено чисел: " + std::to_string(count) + ", а нужно " + AllowedCount(length) + ".";
  }
  return values;
}

std::string OwnValuesPrompt(RowLength length) {
  return "Введите " + AllowedCount(length) + " целых чисел от 1 до 50";
}
