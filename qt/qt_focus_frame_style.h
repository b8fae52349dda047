#pragma once

#include <QProxyStyle>

class QWidget;

// The application's style with the keyboard focus always shown, as a desktop program shows it:
// a dotted frame inside the focused button or radio button from a window's first showing on, not
// only after the Tab key was used. The base style already outlines a focused edit field;
// everything else it draws unchanged. Its menus answer the keys as every host's do: the arrow
// keys pass over disabled items, and Space chooses nothing.
class QtFocusFrameStyle : public QProxyStyle {
  Q_OBJECT

 public:
  explicit QtFocusFrameStyle(const QString& baseStyle);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

// Puts the focus-showing style on the application, over the style it has; once per application.
void InstallFocusFrameStyle();

// A picture box or label that the learner can click shows that it has the keyboard focus with a
// solid dark frame just inside its edges, over its picture or text, so that Enter and Space are
// seen to act on it; drawn from its paint event after its own contents. A widget without the
// focus, or one that cannot take it, is left as it is.
void DrawClickableFocusFrame(QWidget* widget);
