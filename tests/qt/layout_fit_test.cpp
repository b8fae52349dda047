// Every text of every layout fits its window with the installed fonts that stand in for the
// layouts' faces: a substitute that is too wide would cut off captions and the banner.

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QtTest>
#include <memory>

#include "shell/program.h"
#include "toolkit/qt_fonts.h"
#include "toolkit/qt_host.h"
#include "toolkit/qt_text.h"

class LayoutFitTest : public QObject {
  Q_OBJECT

 private:
  // The width of a row's parent: a panel of the layout, or the window's client area.
  static int ParentWidth(const WindowLayout& layout, const LayoutRow& row) {
    if (row.parent.empty()) return layout.clientWidth;
    const LayoutRow* parent = layout.Find(row.parent);
    return parent != nullptr ? parent->width : layout.clientWidth;
  }

 private slots:
  void everyCaptionFitsInsideItsParent() {
    QtHost host;  // only the layouts are read; no window is realized
    Program program(host);
    QStringList misfits;
    for (WindowId id : kCreationOrder) {
      const WindowLayout& layout = program.Get(id).Layout();
      for (const LayoutRow& row : layout.controls) {
        if (row.caption.empty()) continue;
        const bool isLabel = row.kind == ControlKind::Label;
        const bool isRadio = row.kind == ControlKind::RadioButton;
        // A radio button's text has its round mark before it; a group box's title sits inside
        // its frame.
        const bool isButton =
            row.kind == ControlKind::Button || isRadio || row.kind == ControlKind::GroupBox;
        if (!isLabel && !isButton) continue;
        const QFontMetrics metrics(MakeFont(row.font.value_or(layout.font)));
        const QStyle* style = QApplication::style();
        const int mark = isRadio ? style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                       style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing)
                                 : 0;
        const int width = metrics.horizontalAdvance(ToQString(row.caption)) + mark;
        const QString where =
            QString("%1 %2 (%3 px)").arg(ToQString(WindowName(id)), ToQString(row.name)).arg(width);
        const bool fits =
            isButton ? width <= row.width : row.left + width <= ParentWidth(layout, row);
        if (!fits) misfits << where;
      }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
  }
};

QTEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"
