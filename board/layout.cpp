#include "board/layout.h"

#include <set>

std::string_view KeptText(std::string text) {
  static std::set<std::string, std::less<>> kept;  // nodes never move, so views stay valid
  return *kept.insert(std::move(text)).first;
}
