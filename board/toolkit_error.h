#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// An error the toolkit raises (a picture that cannot be loaded, a text that is not a whole
// number). Handlers do not catch it: the host's dispatch point reports its text in a message box.
class ToolkitError : public std::runtime_error {
 public:
  explicit ToolkitError(const std::string& message) : std::runtime_error(message) {}
};

// The text of a picture that cannot be loaded, the same in every host.
inline std::string PictureErrorText(std::string_view path, std::string_view reason) {
  return "Cannot open picture \"" + std::string(path) + "\": " + std::string(reason);
}
