/*
 * Parses decimal text by hand in one pass, summing the digits in 64 bits and sending each
 * rejection through one throwing helper.
 */
#include "board/integer_text.h"

#include <limits>
#include <string>

#include "board/toolkit_error.h"

std::int32_t StrToInt(std::string_view text) {
  auto fail = [&]() -> std::int32_t {
    throw ToolkitError("'" + std::string(text) + "' is not a valid integer value");
  };
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    negative = text[pos] == '-';
    ++pos;
  }
  // Empty text, blanks alone or a lone sign end here.
  if (pos == text.size()) return fail();
  std::int64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') return fail();
    value = value * 10 + (c - '0');
    // Stopping at once keeps the 64-bit sum from overflowing; 2147483648 still passes, because
    // with a minus it is the smallest 32-bit value.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return fail();
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return fail();
  return static_cast<std::int32_t>(value);
}
