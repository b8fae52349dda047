#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/own_row_dialog.h"

inline constexpr int kLeastValue = 1;
inline constexpr int kMostValue = 50;

// Reads a learner's own row: whole numbers from 1 to 50 separated by blanks, commas or
// semicolons. Gives the values in order, or the message that names what is wrong: the first
// word that is not such a number, else the count found and the count allowed. A text of any
// length is read whole: a list that is too long is refused, never cut.
std::variant<std::vector<int>, std::string> ReadOwnValues(std::string_view text, RowLength length);

// The dialog's prompt for a window that takes `length` values.
std::string OwnValuesPrompt(RowLength length);
