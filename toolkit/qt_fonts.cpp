#include "toolkit/qt_fonts.h"

#include <array>
#include <utility>

#include "toolkit/qt_text.h"

namespace {

// Layout face -> installed face. Comic Neue would look closer to Comic Sans but has no Cyrillic;
// URW Gothic is as informal as fonts with Cyrillic get here, and about as wide, so the banner and
// the button captions fit their boxes.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kFaceSubstitutes = {{
    {"Monotype Corsiva", "Z003"},
    {"Times New Roman", "Liberation Serif"},
    {"Georgia", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Trebuchet MS", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Comic Sans MS", "URW Gothic"},
}};

}  // namespace

QString SubstituteFace(std::string_view face) {
  for (const auto& [layoutFace, installedFace] : kFaceSubstitutes) {
    if (layoutFace == face) return ToQString(installedFace);
  }
  return ToQString(face);
}

QFont MakeFont(const Font& font) {
  QFont result(SubstituteFace(font.face));
  result.setPixelSize(font.pixelSize > 0 ? font.pixelSize : 11);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  return result;
}
