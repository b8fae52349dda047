#pragma once

#include <QLabel>
#include <QSize>

// A transparent one-line label. One that sizes itself to its text follows every caption change;
// one of fixed size keeps its layout box but grows where a substituted face is wider, so that
// its text is never clipped.
class QtLabel : public QLabel {
 public:
  QtLabel(const QString& caption, QSize layoutSize, bool autoSize, bool centred, QWidget* parent);

  void SetCaption(const QString& caption);
  // Sizes the label again, after a change of its text or font.
  void Fit();

 private:
  QSize layoutSize_;
  bool autoSize_;
};
