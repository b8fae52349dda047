#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "language/po_catalogue.h"

// Turns a text the program shows into its translation from a catalogue. The program builds its
// texts in Russian from pieces (numbers, names, sentences of their own), so a catalogue entry may
// be a pattern: "%1".."%9" in its source stand for any text of at least one character, which is
// translated in turn and put where its translation names the same number; "%L1".."%L9" stand
// for a whole number only (as in "%L1а": a value with its letter). The rules:
//   - blanks and line breaks around the whole text are kept as they are, outside the lookup;
//   - an entry whose source is the text itself wins;
//   - otherwise the patterns are tried, those with more fixed characters first, each placeholder
//     taking as few characters as lets the whole text match;
//   - a text that nothing matches is shown as it is.
class Translator {
 public:
  Translator() = default;
  // Raises CatalogueError for an entry that is all placeholders, or whose translation names a
  // placeholder its source does not have.
  explicit Translator(const std::vector<CatalogueEntry>& entries);

  std::string Translate(std::string_view text) const;
  // Whether the text has a translation: an entry, or a pattern that matches it.
  bool Knows(std::string_view text) const;
  std::size_t Size() const { return exact_.size() + patterns_.size(); }

 private:
  struct Piece {
    std::string literal;  // empty: a placeholder
    int placeholder = 0;  // 1..9
    bool number = false;  // "%L1": digits only, with an optional minus
  };
  struct Pattern {
    std::vector<Piece> pieces;
    std::string translation;
    std::size_t fixed = 0;  // characters outside placeholders
    int line = 0;
  };
  bool Match(const Pattern& pattern, std::string_view text, std::size_t piece, std::size_t at,
             std::vector<std::string_view>& captures) const;
  // The translation of a text with no blanks around it; nothing when none matches.
  std::optional<std::string> Core(std::string_view text) const;

  std::unordered_map<std::string, std::string> exact_;
  std::vector<Pattern> patterns_;
};

// The program's English catalogue, read once from the catalogue built into the program.
const Translator& EnglishCatalogue();
// The catalogue's text as built in.
std::string_view EnglishCatalogueText();
