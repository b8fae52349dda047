#pragma once

#include <string>
#include <string_view>
#include <vector>

// An edit field counts its length in characters, not bytes: these split UTF-8 text into
// its code points (a malformed byte counts as one character of its own).
std::vector<std::string_view> SplitCodePoints(std::string_view text);
std::size_t CountCodePoints(std::string_view text);
// The text cut to its first `maxLength` characters, as a field with that limit keeps a paste;
// a limit of 0 or less keeps it whole.
std::string TruncateToCodePoints(std::string_view text, int maxLength);
