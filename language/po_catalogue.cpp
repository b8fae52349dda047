/*
 * Turns PO text into catalogue entries in a single pass over its lines. Each keyword line opens a
 * field, and the string lines after it are appended to that field, so a message may be spread over
 * several lines. An entry is complete only when the next one begins or the text ends, and only
 * then can it be judged whether its source or translation is empty. The first line that breaks the
 * format stops the reading with a CatalogueError, and no entries are returned.
 */
#include "language/po_catalogue.h"

#include <optional>

namespace {

std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

[[noreturn]] void Refuse(int line, const std::string& why) {
  throw CatalogueError("line " + std::to_string(line) + ": " + why);
}

// The text of one quoted PO string, its escapes resolved.
std::string Unquoted(std::string_view quoted, int line) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') {
    Refuse(line, "a string must stand in double quotes");
  }
  std::string text;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"') Refuse(line, "a double quote inside a string must be escaped");
    if (c != '\\') {
      text += c;
      continue;
    }
    // The last character is the closing quote, so a backslash just before it has nothing to
    // escape. In "a\" (four characters, the backslash at index 2) 2 + 2 reaches the size and the
    // string is refused.
    if (i + 2 >= quoted.size()) Refuse(line, "a string ends in a backslash");
    switch (quoted[++i]) {
      case 'n':
        text += '\n';
        break;
      case 't':
        text += '\t';
        break;
      case '"':
        text += '"';
        break;
      case '\\':
        text += '\\';
        break;
      default:
        Refuse(line, "unknown escape in a string");
    }
  }
  return text;
}

}  // namespace

std::vector<CatalogueEntry> ReadPoCatalogue(std::string_view text) {
  std::vector<CatalogueEntry> entries;
  enum class Field { None, Context, Id, Str };
  Field field = Field::None;
  std::optional<CatalogueEntry> entry;
  std::string ignored;  // msgctxt
  auto finish = [&] {
    if (entry && !entry->source.empty() && !entry->translation.empty()) {
      entries.push_back(std::move(*entry));
    }
    // Moving the value out leaves the optional engaged, so the reset is what marks that no entry
    // is open.
    entry.reset();
    field = Field::None;
  };
  int number = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    ++number;
    // Blank lines and comments leave the field as it is, so a string after them still continues
    // it.
    if (line.empty() || line.front() == '#') continue;
    std::string* into = nullptr;
    if (line.starts_with("msgctxt ")) {
      finish();
      field = Field::Context;
      ignored = Unquoted(Trimmed(line.substr(8)), number);
      continue;
    }
    if (line.starts_with("msgid_plural") || line.starts_with("msgstr[")) {
      Refuse(number, "plural forms are not used");
    }
    if (line.starts_with("msgid ")) {
      if (field == Field::Id) Refuse(number, "a msgid without its msgstr");
      if (field != Field::Context) finish();
      entry = CatalogueEntry{.line = number};
      field = Field::Id;
      into = &entry->source;
      *into = Unquoted(Trimmed(line.substr(6)), number);
      continue;
    }
    if (line.starts_with("msgstr ")) {
      // This also guarantees that entry holds a value below, and it refuses a second msgstr for
      // the same msgid.
      if (field != Field::Id) Refuse(number, "a msgstr without its msgid");
      field = Field::Str;
      entry->translation = Unquoted(Trimmed(line.substr(7)), number);
      continue;
    }
    if (line.front() == '"') {
      switch (field) {
        case Field::Context:
          ignored += Unquoted(line, number);
          break;
        case Field::Id:
          entry->source += Unquoted(line, number);
          break;
        case Field::Str:
          entry->translation += Unquoted(line, number);
          break;
        case Field::None:
          Refuse(number, "a string outside any entry");
      }
      continue;
    }
    Refuse(number, "a line that is neither a keyword, a string nor a comment");
  }
  if (field == Field::Id) Refuse(number, "a msgid without its msgstr");
  finish();
  return entries;
}
