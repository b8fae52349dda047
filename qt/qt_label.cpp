#include "qt/qt_label.h"

#include <algorithm>

#include "qt/qt_focus_frame_style.h"

namespace {

// A text is never drawn narrower than this share of its font's width, in percent.
constexpr int kNarrowestStretch = 60;

}  // namespace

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

int QtLabel::RoomToTheRight() const {
  return parentWidget()->contentsRect().right() + 1 - x();
}

void QtLabel::Fit() {
  if (!fullWidthFont_) fullWidthFont_ = font();
  if (font() != *fullWidthFont_) setFont(*fullWidthFont_);
  const int room = RoomToTheRight();
  const int needed = sizeHint().width();
  if (room > 0 && needed > room) {
    QFont narrower = *fullWidthFont_;
    const int fullStretch = narrower.stretch() > 0 ? narrower.stretch() : 100;
    // Widths do not scale exactly with the stretch, so start at the proportional guess and
    // narrow further until the text ends inside.
    for (int stretch = std::min(fullStretch - 1, fullStretch * room / needed);
         stretch >= kNarrowestStretch; --stretch) {
      narrower.setStretch(stretch);
      setFont(narrower);
      if (sizeHint().width() <= room) break;
    }
  }
  const QSize hint = sizeHint();
  if (autoSize_) {
    resize(hint);
  } else if (text().isEmpty()) {
    // An empty label's hint is its font's line height and margins, no text to make room for.
    resize(layoutSize_);
  } else {
    resize(layoutSize_.expandedTo(hint));
  }
}

void QtLabel::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  DrawClickableFocusFrame(this);
}
