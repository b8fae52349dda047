/*
 * Strips keyboard marks from captions and stores generated texts once each, for views to point
 * into.
 */
#include "board/layout.h"

#include <set>

std::string CaptionWithoutMarks(std::string_view caption) {
  std::string text;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "A&&B" gives "A&B"; a lone "&" at the end is kept.
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    text += caption[i];
  }
  return text;
}

std::string_view KeptText(std::string text) {
  static std::set<std::string, std::less<>> kept;  // nodes never move, so views stay valid
  return *kept.insert(std::move(text)).first;
}
