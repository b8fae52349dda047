// What the learner sees of every window of the real program on the Qt host, beyond texts and
// positions: which control is drawn in front of which, and the menu font.

#include <QAbstractButton>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

#include "board/window_registry.h"
#include "tests/qt/e2e_driver.h"

namespace {

// Picture boxes at the back, labels in front of them, buttons, panels and edit fields in front
// of both.
int ExpectedLayer(ControlKind kind) {
  switch (kind) {
    case ControlKind::Picture:
      return 0;
    case ControlKind::Label:
      return 1;
    default:
      return 2;
  }
}

// The first pair of sibling controls of the window drawn in the wrong order, or an empty text.
// Qt keeps a widget's children in stacking order, the frontmost last.
QString StackingProblem(E2eSession& session, WindowId id) {
  const WindowLayout& layout = session.Windows().Get(id).Layout();
  QList<QWidget*> parents = {session.Top(id)};
  parents += session.Top(id)->findChildren<QWidget*>();
  for (QWidget* parent : parents) {
    const LayoutRow* behind = nullptr;  // the highest layer met so far, further back
    for (QObject* child : parent->children()) {
      if (!child->isWidgetType()) continue;
      const LayoutRow* row = layout.Find(child->objectName().toStdString());
      if (row == nullptr || row->kind == ControlKind::Timer || row->kind == ControlKind::MenuItem) {
        continue;
      }
      if (behind != nullptr && ExpectedLayer(row->kind) < ExpectedLayer(behind->kind)) {
        return QStringLiteral("%1: %2 is drawn in front of %3")
            .arg(WindowName(id).data(), std::string(row->name).c_str(),
                 std::string(behind->name).c_str());
      }
      if (behind == nullptr || ExpectedLayer(row->kind) > ExpectedLayer(behind->kind)) {
        behind = row;
      }
    }
  }
  return {};
}

bool SameFont(const QFont& a, const QFont& b) {
  return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() &&
         a.pixelSize() == b.pixelSize() && a.bold() == b.bold() && a.italic() == b.italic() &&
         a.underline() == b.underline();
}

QString Describe(const QFont& font) {
  return QStringLiteral("%1 %2pt%3%4")
      .arg(font.family())
      .arg(font.pointSizeF())
      .arg(font.bold() ? " bold" : "")
      .arg(font.italic() ? " italic" : "");
}

// The outer ring of an edit field's image, `width` pixels wide: its frame, where the text and
// the blinking caret never are.
QImage FrameRing(const QImage& image, int width) {
  QImage ring = image.convertToFormat(QImage::Format_ARGB32);
  for (int y = width; y < ring.height() - width; ++y) {
    for (int x = width; x < ring.width() - width; ++x) ring.setPixel(x, y, 0);
  }
  return ring;
}

// How the control looks: a button or radio button whole, an edit field by its frame.
QImage Look(QWidget* control) {
  const QImage image = control->grab().toImage();
  return qobject_cast<QLineEdit*>(control) != nullptr ? FrameRing(image, 2) : image;
}

}  // namespace

class WindowLookTest : public QObject {
  Q_OBJECT

 private slots:
  void everyWindowDrawsPicturesBehindLabelsAndLabelsBehindButtonsAndPanels() {
    E2eSession session;
    for (WindowId id : kCreationOrder) QCOMPARE(StackingProblem(session, id), QString());
  }

  // Pictures loaded, tiles moved and markers placed, shown and hidden by the windows' own steps
  // and by the host's operations: the order stays as it was built.
  void theStackingHoldsAfterNewArraysStepsAndMoves() {
    E2eSession session;
    QtHost& host = session.Host();
    for (WindowId id : kDemoWindows) {
      host.ShowWindow(id);
      QVERIFY(session.TriggerMenu(id, "N2"));
      QVERIFY(session.SortToTheEnd(id, 3) == -1);  // three steps in, not at the end
      const Control tile(id, "Image2");
      host.SetLeft(tile, 300);
      host.SetTop(tile, 120);
      host.LoadPicture(tile, "Images/7.jpg");
      for (const char* marker : {"LabelKrug", "LabelKrugK"}) {
        host.SetVisible(Control(id, marker), false);
        host.SetVisible(Control(id, marker), true);
        host.SetCaption(Control(id, marker), "^");
        host.SetLeft(Control(id, marker), 310);
      }
      QCOMPARE(StackingProblem(session, id), QString());
      host.HideWindow(id);
    }
  }

  // Where a bracket stands on a tile, the learner sees the bracket: the tile's pixels change
  // when the bracket appears over it.
  void aRangeBracketOverATileIsDrawnOnTheTile_data() {
    QTest::addColumn<WindowId>("window");
    QTest::addColumn<QString>("bracket");
    for (WindowId id : kDemoWindows) {
      if (ParamsOf(id).leftBracket) {
        QTest::addRow("%s LLeft", WindowName(id).data()) << id << "LLeft";
        QTest::addRow("%s LRight", WindowName(id).data()) << id << "LRight";
      }
    }
  }

  void aRangeBracketOverATileIsDrawnOnTheTile() {
    QFETCH(WindowId, window);
    QFETCH(QString, bracket);
    E2eSession session;
    QtHost& host = session.Host();
    host.ShowWindow(window);
    QVERIFY(session.TriggerMenu(window, "N2"));
    auto* panel = session.Find<QWidget>(window, "Panel1");
    auto* tile = session.Find<QLabel>(window, "Image3");
    QVERIFY(panel != nullptr && tile != nullptr);
    const Control mark(window, bracket.toStdString());
    host.SetCaption(mark, bracket == "LLeft" ? "{" : "}");
    host.SetLeft(mark, tile->x() + 5);
    host.SetTop(mark, tile->y() - 20);

    host.SetVisible(mark, false);
    const QImage without = panel->grab(tile->geometry()).toImage();
    host.SetVisible(mark, true);
    const QImage with = panel->grab(tile->geometry()).toImage();
    QVERIFY2(with != without, "the bracket is hidden behind the tile");
  }

  // A learner who works with the keyboard sees which button Enter or Space presses and which
  // field takes the typing, in every window, from its first showing on.
  void everyFocusedButtonAndEditFieldIsDrawnDifferentlyFromAnUnfocusedOne() {
    E2eSession session;
    QtHost& host = session.Host();
    int edits = 0;
    for (WindowId id : kCreationOrder) {
      host.ShowWindow(id);
      if (FactsOf(id).demonstration) QVERIFY(session.TriggerMenu(id, "N2"));  // steps enabled
      QWidget* top = session.Top(id);
      top->activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(top));
      QList<QWidget*> controls;
      for (QWidget* control : top->findChildren<QWidget*>()) {
        const bool kind = qobject_cast<QAbstractButton*>(control) != nullptr ||
                          qobject_cast<QLineEdit*>(control) != nullptr;
        if (kind && control->isVisible() && control->isEnabled() &&
            control->focusPolicy() != Qt::NoFocus) {
          controls << control;
        }
      }
      QVERIFY2(!controls.isEmpty(), WindowName(id).data());
      for (QWidget* control : controls) {
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        const QImage unfocused = Look(control);
        control->setFocus(Qt::OtherFocusReason);
        QVERIFY(control->hasFocus());
        const QImage focused = Look(control);
        const QString where = QStringLiteral("%1 %2 shows no focus")
                                  .arg(WindowName(id).data(), control->objectName());
        QVERIFY2(focused != unfocused, qPrintable(where));
        if (qobject_cast<QLineEdit*>(control) != nullptr) ++edits;
      }
      host.HideWindow(id);
    }
    QCOMPARE(edits, 3);  // the count dialog, the comparison window, the own row dialog
  }

  void everyMenuBarUsesTheDesktopsMenuFontWhateverTheWindowsFont() {
    E2eSession session;
    const QFont desktopBar = QApplication::font("QMenuBar");
    const QFont desktopMenu = QApplication::font("QMenu");
    int bars = 0;
    for (WindowId id : kCreationOrder) {
      auto* bar = session.Top(id)->findChild<QMenuBar*>();
      if (bar == nullptr) continue;
      ++bars;
      const QString where =
          QStringLiteral("%1: %2 instead of %3")
              .arg(WindowName(id).data(), Describe(bar->font()), Describe(desktopBar));
      QVERIFY2(SameFont(bar->font(), desktopBar), qPrintable(where));
      for (QMenu* menu : bar->findChildren<QMenu*>()) {
        QVERIFY2(SameFont(menu->font(), desktopMenu), qPrintable(WindowName(id).data()));
      }
    }
    QCOMPARE(bars, 6);  // the six demonstration windows have the menu "Меню"
  }
};

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
