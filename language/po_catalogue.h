#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// One translated message of a gettext PO catalogue.
struct CatalogueEntry {
  std::string source;       // msgid: the text as the program writes it
  std::string translation;  // msgstr
  int line = 0;             // where its msgid stands, for messages about it
};

// A catalogue that does not follow the PO format (an unterminated string, a msgstr without its
// msgid, an unknown escape), with the line it stops at.
class CatalogueError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The entries of a PO catalogue in their order: the header entry (empty msgid) and untranslated
// entries (empty msgstr) are left out; comments, flags and msgctxt are read past. Plural forms
// are not used by the program and are refused.
std::vector<CatalogueEntry> ReadPoCatalogue(std::string_view text);
