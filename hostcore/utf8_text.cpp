/*
 * Walks UTF-8 text by lead byte, taking a single byte where a sequence is cut off or broken;
 * counting and truncating share this split, so they agree on malformed text.
 */
#include "hostcore/utf8_text.h"

namespace {

std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF7) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitCodePoints(std::string_view text) {
  std::vector<std::string_view> points;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t length = SequenceLength(static_cast<unsigned char>(text[pos]));
    // E2 82 at the end asks for 3 bytes with 2 left: each becomes its own character, and the loop
    // below stays inside the text.
    if (pos + length > text.size()) length = 1;
    for (std::size_t i = 1; i < length; ++i) {
      if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) {
        length = 1;
        break;
      }
    }
    points.push_back(text.substr(pos, length));
    pos += length;
  }
  return points;
}

std::size_t CountCodePoints(std::string_view text) {
  return SplitCodePoints(text).size();
}

std::string TruncateToCodePoints(std::string_view text, int maxLength) {
  if (maxLength <= 0) return std::string(text);
  std::string kept;
  int count = 0;
  for (std::string_view point : SplitCodePoints(text)) {
    if (count++ == maxLength) break;
    kept += point;
  }
  return kept;
}
