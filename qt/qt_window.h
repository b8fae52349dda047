#pragma once

#include <QWidget>
#include <functional>
#include <vector>

// A top-level window of the program. Its close box does not close it directly: it calls the
// host's close routine, which runs the window's close handler and hides it. Only when the
// program is ending does a close request really close the window.
class QtWindow : public QWidget {
  Q_OBJECT

 public:
  // `closeBox` handles a close request and answers whether the window may simply close.
  explicit QtWindow(std::function<bool()> closeBox);

  // The controls in keyboard order, then the pictures and labels, which Tab reaches only while
  // they take the focus (while the learner can click them); the first one that can take the
  // focus gets it when the window is shown for the first time.
  void SetKeyboardOrder(std::vector<QWidget*> order, std::vector<QWidget*> clickables);
  // Where the pictures and labels that take clicks now stand in the Tab order, after the window's
  // own controls: asked anew before every Tab move, since tiles change places.
  void SetClickableOrder(std::function<std::vector<QWidget*>()> clickableOrder);
  // Gives the focus to the first control in keyboard order that can take it; an edit field gets
  // its whole text selected, so that typing replaces it.
  void FocusFirstControl();
  // The first control in keyboard order that can take the focus from Tab now; nullptr when none
  // can.
  QWidget* FirstFocusable() const;

 signals:
  void hidden();
  // After every paint of the window's own area.
  void painted();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The pictures and labels that take clicks now, in their order; all of them when no order is
  // given.
  std::vector<QWidget*> ClickablesNow() const;
  // Chains the clickables after the window's own controls in the order they have now.
  void ChainClickables();

  std::function<bool()> closeBox_;
  std::vector<QWidget*> keyboardOrder_;
  std::vector<QWidget*> clickables_;
  std::function<std::vector<QWidget*>()> clickableOrder_;
  bool shownBefore_ = false;
};
