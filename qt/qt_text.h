#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "board/control.h"

class QWidget;

QString ToQString(std::string_view text);
QColor ToQColor(Rgb color);

// Sets the colour of a widget's text. A disabled widget keeps the style's grey text.
void SetTextColor(QWidget* widget, Rgb color);
// Fills the widget's background (the face of a panel, the field of an edit) with the colour.
void SetBackgroundColor(QWidget* widget, Rgb color);
