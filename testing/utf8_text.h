#pragma once

#include <string>
#include <string_view>
#include <vector>

// An edit field counts its length in characters, not bytes: these split UTF-8 text into
// its code points (a malformed byte counts as one character of its own).
std::vector<std::string_view> SplitCodePoints(std::string_view text);
std::size_t CountCodePoints(std::string_view text);

// The key code a keyboard gives for one typed character: digits and Latin letters their
// upper-case ASCII code, '-' 189, space 32, anything else 0.
int KeyCodeOf(std::string_view character);
