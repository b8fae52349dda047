/*
 * Manages the focus and the close, show and hide events of a top-level window. The Tab order is a
 * fixed chain of controls followed by the clickable pictures and labels, which are chained anew
 * before each Tab move. The same two lists, in the same order, decide which widget gets the first
 * focus.
 */
#include "qt/qt_window.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <utility>

QtWindow::QtWindow(std::function<bool()> closeBox) : closeBox_(std::move(closeBox)) {}

namespace {

// Visibility is asked relative to the window, so the answer also holds while the window itself is
// hidden.
bool TakesTabFocus(const QWidget* widget, const QWidget* window) {
  return (widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isEnabled() &&
         widget->isVisibleTo(window);
}

void Chain(const std::vector<QWidget*>& widgets) {
  for (std::size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

}  // namespace

void QtWindow::SetKeyboardOrder(std::vector<QWidget*> order, std::vector<QWidget*> clickables) {
  keyboardOrder_ = std::move(order);
  clickables_ = std::move(clickables);
  Chain(keyboardOrder_);
  ChainClickables();
}

void QtWindow::SetClickableOrder(std::function<std::vector<QWidget*>()> clickableOrder) {
  clickableOrder_ = std::move(clickableOrder);
}

std::vector<QWidget*> QtWindow::ClickablesNow() const {
  return clickableOrder_ ? clickableOrder_() : clickables_;
}

void QtWindow::ChainClickables() {
  std::vector<QWidget*> chain;
  // Starting from the last control joins the clickables to its end; with no controls they are
  // chained among themselves.
  if (!keyboardOrder_.empty()) chain.push_back(keyboardOrder_.back());
  for (QWidget* widget : ClickablesNow()) chain.push_back(widget);
  Chain(chain);
}

bool QtWindow::focusNextPrevChild(bool next) {
  ChainClickables();
  return QWidget::focusNextPrevChild(next);
}

void QtWindow::closeEvent(QCloseEvent* event) {
  if (closeBox_()) {
    event->accept();
  } else {
    event->ignore();  // the close routine has hidden the window, or kept it open
  }
}

void QtWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Later shows leave the focus where it was.
  if (shownBefore_) return;
  shownBefore_ = true;
  if (QWidget* first = FirstFocusable()) first->setFocus(Qt::OtherFocusReason);
}

QWidget* QtWindow::FirstFocusable() const {
  for (QWidget* widget : keyboardOrder_) {
    if (TakesTabFocus(widget, this)) return widget;
  }
  for (QWidget* widget : ClickablesNow()) {
    if (TakesTabFocus(widget, this)) return widget;
  }
  return nullptr;
}

void QtWindow::FocusFirstControl() {
  QWidget* first = FirstFocusable();
  if (first == nullptr) return;
  first->setFocus(Qt::OtherFocusReason);
  if (auto* edit = qobject_cast<QLineEdit*>(first)) edit->selectAll();
}

void QtWindow::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  // A spontaneous event comes from the window system, so hidden is emitted only when the program
  // hides the window.
  if (!event->spontaneous()) emit hidden();  // minimizing is no hiding
}

void QtWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  emit painted();
}
