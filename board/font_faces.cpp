#include "board/font_faces.h"

#include <array>

namespace {

// Layout face -> installed face. The informal face needs Cyrillic and must keep apart what the
// program teaches with: "A[i]" is not "A(I)", and "i", "I", "l" and "1" differ. Comfortaa does
// both (URW Gothic draws square brackets like parentheses and "i" like "I"; Comic Neue has no
// Cyrillic), but it runs about a sixth wider than the face the layouts were drawn with, so it is
// drawn a little narrower.
constexpr std::array<FaceStandIn, 10> kStandIns = {{
    {"Monotype Corsiva", "Z003"},
    {"Times New Roman", "Liberation Serif"},
    {"Georgia", "Liberation Serif"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Tahoma", "Liberation Sans"},
    {"Trebuchet MS", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Comic Sans MS", "Comfortaa", 88},
    {"Courier New", "Liberation Mono"},
}};

}  // namespace

FaceStandIn StandInFor(std::string_view face) {
  for (const FaceStandIn& standIn : kStandIns) {
    if (standIn.layoutFace == face) return standIn;
  }
  return FaceStandIn{face, face};
}

std::span<const FaceStandIn> StandIns() {
  return kStandIns;
}
