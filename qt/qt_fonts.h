#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "board/layout.h"

// The installed face with Cyrillic glyphs that stands in for a face the layouts name; a face
// missing from the table is asked for by its own name.
QString SubstituteFace(std::string_view face);

// The Qt font for a layout font: substituted face, pixel height and style.
QFont MakeFont(const Font& font);
