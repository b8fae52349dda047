#include "toolkit/qt_fonts.h"

#include <array>

#include "toolkit/qt_text.h"

namespace {

struct StandIn {
  std::string_view layoutFace;
  std::string_view installedFace;
  int widthPercent = 100;  // horizontal scale that keeps captions within their laid-out boxes
};

// Layout face -> installed face. The informal face needs Cyrillic and must keep apart what the
// program teaches with: "A[i]" is not "A(I)", and "i", "I", "l" and "1" differ. Comfortaa does
// both (URW Gothic draws square brackets like parentheses and "i" like "I"; Comic Neue has no
// Cyrillic), but it runs about a sixth wider than the face the layouts were drawn with, so it is
// drawn a little narrower.
constexpr std::array<StandIn, 9> kStandIns = {{
    {"Monotype Corsiva", "Z003"},
    {"Times New Roman", "Liberation Serif"},
    {"Georgia", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Trebuchet MS", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Comic Sans MS", "Comfortaa", 88},
}};

const StandIn* FindStandIn(std::string_view face) {
  for (const StandIn& standIn : kStandIns) {
    if (standIn.layoutFace == face) return &standIn;
  }
  return nullptr;
}

}  // namespace

QString SubstituteFace(std::string_view face) {
  const StandIn* standIn = FindStandIn(face);
  return ToQString(standIn != nullptr ? standIn->installedFace : face);
}

QFont MakeFont(const Font& font) {
  QFont result(SubstituteFace(font.face));
  result.setPixelSize(font.pixelSize > 0 ? font.pixelSize : 11);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  const StandIn* standIn = FindStandIn(font.face);
  if (standIn != nullptr && standIn->widthPercent != 100) result.setStretch(standIn->widthPercent);
  return result;
}
