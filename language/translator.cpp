/*
 * Translates texts by exact lookup first and by patterns second. The constructor sorts catalogue
 * entries into these two stores, cutting each pattern into literal and placeholder pieces.
 * Translate sets the surrounding blanks aside and hands the rest to Core, which lets Match fill
 * the captures and then sends each capture the translation names back through Translate. This
 * recursion ends because a pattern has at least one fixed character, so a capture is shorter than
 * the text it came from. Nothing changes after construction.
 */
#include "language/translator.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// "%1".."%9", or "%L1".."%L9" (a number): the length of the placeholder at `at`, 0 for none.
std::size_t PlaceholderAt(std::string_view text, std::size_t at) {
  // The length covers the whole mark: 2 for "%1", 3 for "%L1". Only one digit belongs to it, so
  // "%12" is placeholder 1 followed by a literal "2", while "%0" and "%%" are plain text.
  if (at + 1 >= text.size() || text[at] != '%') return 0;
  const std::size_t digit = text[at + 1] == 'L' ? at + 2 : at + 1;
  if (digit >= text.size() || text[digit] < '1' || text[digit] > '9') return 0;
  return digit - at + 1;
}

bool IsNumber(std::string_view text) {
  const std::size_t first = !text.empty() && text.front() == '-' ? 1 : 0;
  if (first == text.size()) return false;
  for (std::size_t i = first; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

// These are all single ASCII bytes, so trimming by them cannot cut a UTF-8 character in two.
bool IsBlank(char c) {
  return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// Where the text stands without the blanks and line breaks around it: [first, last).
std::pair<std::size_t, std::size_t> CoreOf(std::string_view text) {
  std::size_t first = 0;
  while (first < text.size() && IsBlank(text[first])) ++first;
  std::size_t last = text.size();
  while (last > first && IsBlank(text[last - 1])) --last;
  return {first, last};
}

}  // namespace

Translator::Translator(const std::vector<CatalogueEntry>& entries) {
  for (const CatalogueEntry& entry : entries) {
    Pattern pattern{.translation = entry.translation, .line = entry.line};
    std::string literal;
    // One bit for each placeholder number in the source: "%1 - %3" sets bits 1 and 3, which gives
    // 10.
    unsigned used = 0;
    for (std::size_t i = 0; i < entry.source.size(); ++i) {
      const std::size_t length = PlaceholderAt(entry.source, i);
      if (length == 0) {
        literal += entry.source[i];
        continue;
      }
      if (!literal.empty()) pattern.pieces.push_back({.literal = std::move(literal)});
      literal.clear();
      const int number = entry.source[i + length - 1] - '0';
      used |= 1u << number;
      pattern.pieces.push_back({.placeholder = number, .number = length == 3});
      i += length - 1;
    }
    if (!literal.empty()) pattern.pieces.push_back({.literal = std::move(literal)});
    if (used == 0) {
      exact_.emplace(entry.source, entry.translation);
      continue;
    }
    // Counted in bytes, the unit of text.size(), because Core also uses it to skip patterns longer
    // than the text.
    for (const Piece& piece : pattern.pieces) pattern.fixed += piece.literal.size();
    if (pattern.fixed == 0) {
      throw CatalogueError("line " + std::to_string(entry.line) +
                           ": an entry of placeholders only would match every text");
    }
    for (std::size_t i = 0; i < entry.translation.size(); ++i) {
      const std::size_t length = PlaceholderAt(entry.translation, i);
      if (length != 0 && (used & (1u << (entry.translation[i + length - 1] - '0'))) == 0) {
        throw CatalogueError("line " + std::to_string(entry.line) +
                             ": the translation names a placeholder the text does not have");
      }
    }
    patterns_.push_back(std::move(pattern));
  }
  // The most specific patterns first; among equals, the catalogue's order.
  std::stable_sort(patterns_.begin(), patterns_.end(),
                   [](const Pattern& a, const Pattern& b) { return a.fixed > b.fixed; });
}

bool Translator::Match(const Pattern& pattern, std::string_view text, std::size_t piece,
                       std::size_t at, std::vector<std::string_view>& captures) const {
  // Reached when the last piece is a literal; text left over means the pattern covers only a
  // beginning.
  if (piece == pattern.pieces.size()) return at == text.size();
  const Piece& current = pattern.pieces[piece];
  if (!current.literal.empty()) {
    if (text.substr(at, current.literal.size()) != current.literal) return false;
    return Match(pattern, text, piece + 1, at + current.literal.size(), captures);
  }
  const auto slot = static_cast<std::size_t>(current.placeholder);
  // A placeholder at the end takes the rest.
  if (piece + 1 == pattern.pieces.size()) {
    if (at >= text.size() || (current.number && !IsNumber(text.substr(at)))) return false;
    captures[slot] = text.substr(at);
    return true;
  }
  // Otherwise it ends where the next fixed piece (if any follows at once) is found, shortest
  // first.
  const Piece& next = pattern.pieces[piece + 1];
  // Starting at at + 1 keeps a capture from being empty. For "%1, %2" and the text "a, b, c" the
  // first end found is 1, so %1 takes "a" and %2 the rest, "b, c"; a later end is tried only if
  // the remaining pieces fail.
  for (std::size_t end = at + 1; end <= text.size(); ++end) {
    if (!next.literal.empty()) {
      end = text.find(next.literal, end);
      if (end == std::string_view::npos) return false;
    }
    captures[slot] = text.substr(at, end - at);
    if (current.number && !IsNumber(captures[slot])) {
      // A number only grows by digits: once a longer capture is no number, none is.
      if (!IsNumber(text.substr(at, 1)) && text[at] != '-') return false;
      // A lone "-" is no number yet, but "-5" is, so a longer capture still has to be tried.
      continue;
    }
    if (Match(pattern, text, piece + 1, end, captures)) return true;
  }
  return false;
}

std::optional<std::string> Translator::Core(std::string_view text) const {
  if (auto it = exact_.find(std::string(text)); it != exact_.end()) return it->second;
  // Slot 0 stays unused so that placeholder numbers index directly. Failed attempts may leave old
  // captures behind, but they are not read: the constructor lets a translation name only
  // placeholders of its own source, and a successful match has set all of those.
  std::vector<std::string_view> captures(10);
  for (const Pattern& pattern : patterns_) {
    if (pattern.fixed > text.size()) continue;
    if (!Match(pattern, text, 0, 0, captures)) continue;
    std::string result;
    const std::string& out = pattern.translation;
    for (std::size_t i = 0; i < out.size(); ++i) {
      if (const std::size_t length = PlaceholderAt(out, i); length != 0) {
        result += Translate(captures[static_cast<std::size_t>(out[i + length - 1] - '0')]);
        i += length - 1;
      } else {
        result += out[i];
      }
    }
    return result;
  }
  return std::nullopt;
}

std::string Translator::Translate(std::string_view text) const {
  const auto [first, last] = CoreOf(text);
  if (first == last) return std::string(text);
  const std::string_view core = text.substr(first, last - first);
  return std::string(text.substr(0, first)) + Core(core).value_or(std::string(core)) +
         std::string(text.substr(last));
}

bool Translator::Knows(std::string_view text) const {
  const auto [first, last] = CoreOf(text);
  // A blank text leaves an empty core, which no pattern matches; only an entry with an empty
  // source would make it known.
  return Core(text.substr(first, last - first)).has_value();
}

const Translator& EnglishCatalogue() {
  static const Translator catalogue(ReadPoCatalogue(EnglishCatalogueText()));
  return catalogue;
}
