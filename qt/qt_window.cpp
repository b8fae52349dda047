/*
 * A top-level window that hands close requests to a callback, reports hiding and painting by
 * signals, and picks its first focus from the keyboard order. That order should be set before the
 * first show, which is the only one to place the focus.
 */
#include "qt/qt_window.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QLineEdit>
#include <utility>

QtWindow::QtWindow(std::function<bool()> closeBox) : closeBox_(std::move(closeBox)) {}

void QtWindow::SetKeyboardOrder(std::vector<QWidget*> order) {
  // Links each widget to the one before it; an empty or single-entry list needs no link.
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
  keyboardOrder_ = std::move(order);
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
  if (shownBefore_) return;
  shownBefore_ = true;
  if (QWidget* first = FirstFocusable()) first->setFocus(Qt::OtherFocusReason);
}

QWidget* QtWindow::FirstFocusable() const {
  for (QWidget* widget : keyboardOrder_) {
    // isVisibleTo ignores whether the window itself is shown, so this also works while it is
    // hidden.
    if (widget->isEnabled() && widget->isVisibleTo(this)) return widget;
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
  if (!event->spontaneous()) emit hidden();  // minimizing is no hiding
}

void QtWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  emit painted();
}
