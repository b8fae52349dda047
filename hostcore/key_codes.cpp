/*
 * Translates key names and typed characters to key codes, and codes to names. Named keys sit in
 * one table searched from the top; digits and letters are computed, their codes being their
 * uppercase ASCII values. Zero or an empty name means no match.
 */
#include "hostcore/key_codes.h"

namespace {

constexpr NamedKey kNamedKeys[] = {
    {keys::kBackspace, "Backspace", "\b"},
    {keys::kTab, "Tab", "\t"},
    {keys::kEnter, "Enter", "\r"},
    {keys::kEscape, "Escape", "\x1b"},
    {keys::kSpace, " ", " "},
    {keys::kEnd, "End", ""},
    {keys::kHome, "Home", ""},
    {keys::kLeft, "ArrowLeft", ""},
    {keys::kUp, "ArrowUp", ""},
    {keys::kRight, "ArrowRight", ""},
    {keys::kDown, "ArrowDown", ""},
    {keys::kDelete, "Delete", ""},
    {keys::kMinus, "-", "-"},
};

bool IsDigitOrCapital(int code) {
  return (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z');
}

}  // namespace

std::span<const NamedKey> NamedKeys() {
  return kNamedKeys;
}

int KeyCodeOfName(std::string_view name) {
  // The table goes first: " " and "-" are one character long too, and the checks below would give
  // them 0.
  for (const NamedKey& key : kNamedKeys)
    if (key.name == name) return key.code;
  if (name.size() != 1) return 0;
  const char c = name[0];
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  return IsDigitOrCapital(c) ? c : 0;
}

int KeyCodeOfCharacter(std::string_view character) {
  if (character == " ") return keys::kSpace;
  if (character == "-") return keys::kMinus;
  if (character.size() != 1) return 0;
  const char c = character[0];
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  // '.' is 46, the code of Delete, so other characters must not pass through as their own codes.
  return IsDigitOrCapital(c) ? c : 0;
}

bool IsKnownKeyCode(int code) {
  return IsDigitOrCapital(code) || !KeyName(code).empty();
}

std::string_view KeyName(int code) {
  for (const NamedKey& key : kNamedKeys)
    if (key.code == code) return key.name;
  return {};
}
