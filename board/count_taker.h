#pragma once

#include <cstdint>
#include <string_view>

// A window that takes the element count (`takesCount` in the window registry): the element
// count dialog hands it every count it accepts. The dialog lives above the board; start-up
// connects the two.
class CountTaker {
 public:
  virtual ~CountTaker() = default;
  // `count` is the number the dialog accepted; `typed` is the text it was read from, which the
  // count label shows as typed ("N = 07").
  virtual void TakeCount(std::int32_t count, std::string_view typed) = 0;
};
