#include "qt/qt_focus_frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPen>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>

namespace {

void DrawDottedFrame(QPainter* painter, const QRect& rect, const QColor& color) {
  painter->save();
  painter->setPen(QPen(color, 1, Qt::DotLine));
  painter->setBrush(Qt::NoBrush);
  painter->drawRect(rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

// The frame of a focused clickable picture or label: wide enough to be seen over the tiles'
// white border, narrow enough to leave a short caption readable.
constexpr int kClickableFrameWidth = 3;
constexpr Qt::GlobalColor kClickableFrameColor = Qt::black;

}  // namespace

QtFocusFrameStyle::QtFocusFrameStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

void QtFocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                      QPainter* painter, const QWidget* widget) const {
  switch (element) {
    case PE_FrameFocusRect:
      // The base style draws nothing here until the keyboard has moved the focus once, so a
      // learner who starts with Enter would never see which control it presses.
      DrawDottedFrame(painter, option->rect, option->palette.color(QPalette::ButtonText));
      return;
    default:
      QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
}

void QtFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option,
                                    QPainter* painter, const QWidget* widget) const {
  QProxyStyle::drawControl(element, option, painter, widget);
  if (element == CE_PushButton && (option->state & State_HasFocus)) {
    // The base style draws a push button's focus only after a keyboard focus change.
    DrawDottedFrame(painter, subElementRect(SE_PushButtonFocusRect, option, widget),
                    option->palette.color(QPalette::ButtonText));
  }
}

int QtFocusFrameStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                                 QStyleHintReturn* returnData) const {
  switch (hint) {
    case SH_Menu_AllowActiveAndDisabled:
    case SH_Menu_SpaceActivatesItem:
      return 0;
    default:
      return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
}

void InstallFocusFrameStyle() {
  if (qobject_cast<QtFocusFrameStyle*>(QApplication::style()) != nullptr) return;
  QApplication::setStyle(new QtFocusFrameStyle(QApplication::style()->name()));
}

void DrawClickableFocusFrame(QWidget* widget) {
  if (!widget->hasFocus() || widget->focusPolicy() == Qt::NoFocus) return;
  QPainter painter(widget);
  const int width = std::min({kClickableFrameWidth, widget->width() / 4, widget->height() / 4});
  if (width <= 0) return;
  const QRect rect = widget->rect();
  // Four bands: a pen's width would straddle the edge and lose half of it outside the widget.
  painter.fillRect(rect.left(), rect.top(), rect.width(), width, kClickableFrameColor);
  painter.fillRect(rect.left(), rect.bottom() - width + 1, rect.width(), width,
                   kClickableFrameColor);
  painter.fillRect(rect.left(), rect.top(), width, rect.height(), kClickableFrameColor);
  painter.fillRect(rect.right() - width + 1, rect.top(), width, rect.height(),
                   kClickableFrameColor);
}
