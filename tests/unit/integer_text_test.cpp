/*
 * Pins down which texts StrToInt turns into an int and which it refuses with a ToolkitError
 * quoting the text.
 */
#include "board/integer_text.h"

#include <gtest/gtest.h>

#include <string>

#include "board/toolkit_error.h"

namespace {

struct Accepted {
  const char* text;
  int value;
};

TEST(IntegerText, convertsWholeNumbersAsTheDialogReadsThem) {
  // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
  const Accepted cases[] = {
      {"7", 7},
      {"07", 7},
      {"15", 15},
      {"-3", -3},
      {"+4", 4},
      {"  12", 12},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
  };
  for (const Accepted& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
}

TEST(IntegerText, refusesTextsThatAreNoWholeNumberWithTheToolkitMessage) {
  // Leading blanks are accepted above, but a trailing one is refused here.
  const char* refused[] = {"",   "1a",  "a",          "-",           "+",
                           "1 ", "1.5", "2147483648", "-2147483649", "99999999999999999999"};
  for (const char* text : refused) {
    try {
      StrToInt(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const ToolkitError& e) {
      EXPECT_EQ(std::string(e.what()), "'" + std::string(text) + "' is not a valid integer value");
    }
  }
}

}  // namespace
