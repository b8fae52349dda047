#pragma once

#include <QFont>
#include <QLabel>
#include <QSize>
#include <optional>

// A transparent one-line label. One that sizes itself to its text follows every caption change;
// one of fixed size keeps its layout box but grows where a substituted face is wider, so that
// its text is never clipped. A text that would then run past the inner edge of the label's panel
// is drawn in a narrower width of the same font, just narrow enough to end inside it; the label
// never moves. While the learner can click it and it has the keyboard focus, a frame inside its
// edges shows that Enter and Space act on it.
class QtLabel : public QLabel {
 public:
  QtLabel(const QString& caption, QSize layoutSize, bool autoSize, bool centred, QWidget* parent);

  void SetCaption(const QString& caption);
  // Sizes the label again, after a change of its text or font.
  void Fit();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // The room from the label's left edge to the inside of its parent's right edge.
  int RoomToTheRight() const;

  QSize layoutSize_;
  bool autoSize_;
  std::optional<QFont> fullWidthFont_;  // the font the label was given before its first fitting
};
