/*
 * Lets the label paint its picture first, so that the focus frame lies on top.
 */
#include "qt/qt_picture.h"

#include "qt/qt_focus_frame_style.h"

QtPicture::QtPicture(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setScaledContents(false);
}

void QtPicture::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  DrawClickableFocusFrame(this);
}
