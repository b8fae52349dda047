#pragma once

#include <QLabel>

// A picture box: its picture at the top-left corner, unscaled. While the learner can click it and
// it has the keyboard focus, a frame inside its edges shows that Enter and Space act on it.
class QtPicture : public QLabel {
 public:
  explicit QtPicture(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};
