#pragma once

#include <span>
#include <string_view>

// The key codes the windows' handlers see (13 is Enter), one table for every host: a host only
// translates its toolkit's keys to these codes and back.
namespace keys {
inline constexpr int kBackspace = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kMinus = 189;
}  // namespace keys

// A key that is neither a digit nor a letter, with its name (as a web page's key events name it)
// and the character it types, if any.
struct NamedKey {
  int code;
  std::string_view name;
  std::string_view text;
};

// Every named key the program knows.
std::span<const NamedKey> NamedKeys();

// The code of a key by its name: a named key, a digit ("7") or a letter of either case ("a" and
// "A" are the key A); 0 for any other key.
int KeyCodeOfName(std::string_view name);
// The code of the key that types a character (one UTF-8 character): digits, Latin letters of
// either case, the blank and the minus; 0 for a character typed without such a key.
int KeyCodeOfCharacter(std::string_view character);
// Whether a key with this code exists on the keyboard: a named key, a digit or a capital letter.
bool IsKnownKeyCode(int code);
// The name of a named key's code; empty for digits, letters and unknown codes.
std::string_view KeyName(int code);
