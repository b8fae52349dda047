/*
 * Shows plain text and keeps the label's size in step with it: the constructor only sets the text,
 * so the size is settled when SetCaption or the owner calls Fit.
 */
#include "toolkit/qt_label.h"

QtLabel::QtLabel(const QString& caption, QSize layoutSize, bool autoSize, bool centred,
                 QWidget* parent)
    : QLabel(parent), layoutSize_(layoutSize), autoSize_(autoSize) {
  setTextFormat(Qt::PlainText);  // captions such as "<- ..." are never markup
  setWordWrap(false);
  setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  setAutoFillBackground(false);
  setText(caption);
}

void QtLabel::SetCaption(const QString& caption) {
  setText(caption);
  Fit();
}

void QtLabel::Fit() {
  const QSize hint = sizeHint();
  if (autoSize_) {
    resize(hint);
  } else {
    // Takes the larger width and height separately: a 100x16 box with a 120x14 hint becomes
    // 120x16, and a shorter caption later brings back 100x16.
    resize(layoutSize_.expandedTo(hint));
  }
}
