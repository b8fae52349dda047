/*
 * Finds which menu item a typed letter chooses, and which letters are marked twice within one
 * menu. The typed letter and the letter marked in a caption both pass through LetterInCapitals, so
 * they compare as plain strings whatever their case. Menus are not stored as objects: each is the
 * set of MenuItem rows that share a parent, gathered from the layout on every call. Captions come
 * from the caller's function, so the letters follow the language shown.
 */
#include "hostcore/menu_keys.h"

#include <algorithm>
#include <map>

#include "hostcore/utf8_text.h"

namespace {

// The code point of a two-byte UTF-8 character (Cyrillic letters are), or nothing.
std::optional<char32_t> TwoByteCodePoint(std::string_view character) {
  if (character.size() != 2) return std::nullopt;
  const auto lead = static_cast<unsigned char>(character[0]);
  const auto tail = static_cast<unsigned char>(character[1]);
  // Only a 110xxxxx lead with a 10xxxxxx tail passes. For "м", D0 BC, the payload bits 0x10 and
  // 0x3C give 0x43C.
  if ((lead & 0xE0) != 0xC0 || (tail & 0xC0) != 0x80) return std::nullopt;
  return static_cast<char32_t>(((lead & 0x1F) << 6) | (tail & 0x3F));
}

// Holds for codes 0x80 to 0x7FF only, which the ranges in LetterInCapitals keep to: 0x41C becomes
// D0 9C, "М".
std::string TwoByteCharacter(char32_t code) {
  return {static_cast<char>(0xC0 | (code >> 6)), static_cast<char>(0x80 | (code & 0x3F))};
}

bool IsSeparator(const LayoutRow& row) {
  return row.caption == "-";
}

}  // namespace

std::string LetterInCapitals(std::string_view character) {
  if (character.size() == 1) {
    const char c = character[0];
    return std::string(1, c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
  }
  const std::optional<char32_t> code = TwoByteCodePoint(character);
  if (!code) return std::string(character);
  // а..я are А..Я moved by 0x20; ѐ..џ (ё among them) are Ѐ..Џ moved by 0x50.
  if (*code >= 0x430 && *code <= 0x44F) return TwoByteCharacter(*code - 0x20);
  if (*code >= 0x450 && *code <= 0x45F) return TwoByteCharacter(*code - 0x50);
  return std::string(character);
}

std::string AcceleratorOf(std::string_view caption) {
  const std::vector<std::string_view> characters = SplitCodePoints(caption);
  // Stopping one short of the end keeps i + 1 valid, so a lone "&" at the end marks nothing; an
  // empty caption skips the loop.
  for (std::size_t i = 0; i + 1 < characters.size(); ++i) {
    if (characters[i] != "&") continue;
    if (characters[i + 1] == "&") {
      ++i;  // "&&" is an ampersand of the text
      continue;
    }
    // The first single "&" decides: "A&&B &C" skips the pair and gives "C".
    return LetterInCapitals(characters[i + 1]);
  }
  return {};
}

std::vector<std::string_view> MenuItemsOf(const WindowLayout& layout, std::string_view parent) {
  std::vector<std::string_view> items;
  for (const LayoutRow& row : layout.controls) {
    if (row.kind == ControlKind::MenuItem && row.parent == parent && !IsSeparator(row))
      items.push_back(row.name);
  }
  return items;
}

bool OpensMenu(const WindowLayout& layout, std::string_view item) {
  return std::any_of(layout.controls.begin(), layout.controls.end(), [&](const LayoutRow& row) {
    return row.kind == ControlKind::MenuItem && row.parent == item;
  });
}

std::optional<std::string> ItemOfLetter(const WindowLayout& layout, std::string_view parent,
                                        std::string_view letter, const MenuCaptionOf& captionOf,
                                        const std::function<bool(std::string_view)>& inMenu) {
  const std::string wanted = LetterInCapitals(letter);
  // Unmarked captions yield an empty letter too, so an empty input would otherwise match the first
  // of them.
  if (wanted.empty()) return std::nullopt;
  for (std::string_view name : MenuItemsOf(layout, parent)) {
    if (inMenu(name) && AcceleratorOf(captionOf(name)) == wanted) return std::string(name);
  }
  return std::nullopt;
}

// Hidden items count as well, since no visibility is asked for here; the result covers only the
// captions that captionOf gives.
std::vector<std::string> AcceleratorClashes(const WindowLayout& layout,
                                            const MenuCaptionOf& captionOf) {
  // Every menu: the bar's titles, then each item that holds items.
  std::vector<std::string_view> menus{""};
  for (const LayoutRow& row : layout.controls)
    if (row.kind == ControlKind::MenuItem && OpensMenu(layout, row.name)) menus.push_back(row.name);
  std::vector<std::string> clashes;
  for (std::string_view menu : menus) {
    // Made afresh for each menu, so the same letter in two different menus is no clash.
    std::map<std::string, std::vector<std::string_view>> byLetter;
    for (std::string_view name : MenuItemsOf(layout, menu)) {
      const std::string letter = AcceleratorOf(captionOf(name));
      if (!letter.empty()) byLetter[letter].push_back(name);
    }
    for (const auto& [letter, names] : byLetter) {
      if (names.size() < 2) continue;
      // Two titles N1 and N2 that both mark F give "the menu bar: F (N1, N2)".
      std::string clash = std::string(menu.empty() ? "the menu bar" : menu) + ": " + letter + " (";
      for (std::size_t i = 0; i < names.size(); ++i)
        clash += (i == 0 ? "" : ", ") + std::string(names[i]);
      clashes.push_back(clash + ")");
    }
  }
  return clashes;
}
