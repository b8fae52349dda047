#include "qt/qt_fonts.h"

#include "board/font_faces.h"
#include "qt/qt_text.h"

QString SubstituteFace(std::string_view face) {
  return ToQString(StandInFor(face).installedFace);
}

QFont MakeFont(const Font& font) {
  const FaceStandIn standIn = StandInFor(font.face);
  QFont result(ToQString(standIn.installedFace));
  // Qt accepts only pixel sizes above zero, so other values become 11.
  result.setPixelSize(font.pixelSize > 0 ? font.pixelSize : 11);
  result.setBold(font.bold);
  result.setItalic(font.italic);
  result.setUnderline(font.underline);
  if (standIn.widthPercent != 100) result.setStretch(standIn.widthPercent);
  return result;
}
