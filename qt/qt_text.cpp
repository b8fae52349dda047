/*
 * Converts the program's strings and colours to Qt's and applies colours through a widget's
 * palette.
 */
#include "qt/qt_text.h"

#include <QPalette>
#include <QWidget>

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(Rgb color) {
  return QColor(color.r, color.g, color.b);
}

void SetTextColor(QWidget* widget, Rgb color) {
  QPalette palette = widget->palette();
  // The Disabled group is left out on purpose, since setting it would override the grey.
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
      palette.setColor(group, role, ToQColor(color));
    }
  }
  widget->setPalette(palette);
}

void SetBackgroundColor(QWidget* widget, Rgb color) {
  QPalette palette = widget->palette();
  // Different widgets paint their background from different palette roles, so all three are set.
  palette.setColor(QPalette::Window, ToQColor(color));
  palette.setColor(QPalette::Base, ToQColor(color));
  palette.setColor(QPalette::Button, ToQColor(color));
  widget->setPalette(palette);
  // Without this a plain child widget, such as a label, would let its parent show through.
  widget->setAutoFillBackground(true);
}
