// The algorithm panel on the real widgets: the highlighted line stands out (a coloured bar and a
// red marker that no other line has), the window grows by the panel while it is shown, and with
// the panel and "Равные и инверсии" unchecked every window draws exactly what it draws without
// their widgets.

#include "board/algorithm_panel.h"

#include <QLabel>
#include <QMenuBar>
#include <QtTest>

#include "board/twins.h"
#include "tests/qt/e2e_driver.h"

namespace {

QImage Grab(QWidget* widget) {
  return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The band of the panel's image that a line of the listing takes.
QImage LineBand(const QImage& panel, int line) {
  const int height = AlgorithmMarkerTop(2) - AlgorithmMarkerTop(1);
  return panel.copy(0, AlgorithmMarkerTop(line), panel.width(), height);
}

bool HasColour(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == colour) return true;
  return false;
}

// Strongly red pixels: the marker's, since the listing itself is black.
bool HasRed(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 90 && c.blue() < 90) return true;
    }
  }
  return false;
}

// Checks or unchecks "Алгоритм" in the window, whatever an earlier session left remembered.
bool ChoosePanel(E2eSession& session, WindowId id, bool on) {
  const auto* item = session.Find<QAction>(id, "NAlgorithm");
  if (item == nullptr) return false;
  if (item->isChecked() != on) session.TriggerMenu(id, "NAlgorithm");
  return item->isChecked() == on;
}

// Opens the window with a new row and makes its first step, so that the panel has a line.
void OpenAndStep(E2eSession& session, WindowId id, const QString& opener) {
  QVERIFY(session.Click(WindowId::TMainForm, opener));
  QVERIFY(session.TriggerMenu(id, "N2"));
  QPushButton* step = session.EnabledStepButton(id);
  QVERIFY(step != nullptr);
  QTest::mouseClick(step, Qt::LeftButton, Qt::NoModifier, step->rect().center());
}

}  // namespace

class AlgorithmPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void theHighlightedLineIsDrawnDifferentlyFromTheOthers() {
    for (WindowId id : kDemoWindows) {
      const QString opener = OpenerOf(id);
      E2eSession session;
      OpenAndStep(session, id, opener);
      QVERIFY(ChoosePanel(session, id, true));
      QWidget* panel = session.Find(id, "PanelAlgorithm");
      QVERIFY(panel != nullptr);
      QVERIFY2(session.Top(id)->isVisible(), WindowName(id).data());
      QVERIFY2(!panel->isHidden(), WindowName(id).data());
      const int line =
          AlgorithmLineAtMarkerTop(session.Find(id, "LAlgorithmMarker")->geometry().top());
      QVERIFY2(line > 0, WindowName(id).data());
      const QImage image = Grab(panel);
      const QRgb bar = session.Find(id, "LAlgorithmBar")->palette().color(QPalette::Window).rgb();
      const QImage highlighted = LineBand(image, line);
      QVERIFY2(HasColour(highlighted, bar) && HasRed(highlighted), WindowName(id).data());
      const WindowLayout& layout = session.Windows().Get(id).Layout();
      int lines = 0;
      while (layout.Find("LAlgorithmLine" + std::to_string(lines + 1)) != nullptr) ++lines;
      for (int other = 1; other <= lines; ++other) {
        if (other == line) continue;
        const QImage band = LineBand(image, other);
        QVERIFY2(!HasColour(band, bar) && !HasRed(band),
                 qPrintable(QStringLiteral("%1 line %2").arg(WindowName(id).data()).arg(other)));
      }
      // The window grew to the right by the panel, and every line fits the panel.
      QCOMPARE(session.Top(id)->width(), panel->geometry().right() + 1);
      for (int n = 1; n <= lines; ++n) {
        const auto* label = session.Find<QLabel>(id, QString("LAlgorithmLine%1").arg(n));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                 qPrintable(label->text()));
      }
      QVERIFY(session.Problems().isEmpty());
    }
  }

  void withThePanelAndTheLettersUncheckedEveryWindowDrawsAsItDoesWithoutThem() {
    for (WindowId id : kDemoWindows) {
      const QString opener = OpenerOf(id);
      E2eSession session;
      OpenAndStep(session, id, opener);
      QVERIFY(ChoosePanel(session, id, false));
      QWidget* top = session.Top(id);
      const WindowLayout& layout = session.Windows().Get(id).Layout();
      const int menuHeight = top->findChild<QMenuBar*>()->height();
      QCOMPARE(top->size(), QSize(layout.clientWidth, layout.clientHeight + menuHeight));
      const QImage unchecked = Grab(top);
      // Shown and hidden again, the window is as it was.
      QVERIFY(session.TriggerMenu(id, "NAlgorithm"));
      QVERIFY(top->width() > layout.clientWidth);
      QVERIFY(session.TriggerMenu(id, "NAlgorithm"));
      QCOMPARE(top->size(), QSize(layout.clientWidth, layout.clientHeight + menuHeight));
      QVERIFY2(Grab(top) == unchecked, WindowName(id).data());
      // "Равные и инверсии" shown and hidden again leaves it as it was too.
      QVERIFY(session.TriggerMenu(id, "NTwins"));
      QVERIFY(top->height() > layout.clientHeight + menuHeight);
      QVERIFY(session.TriggerMenu(id, "NTwins"));
      QCOMPARE(top->size(), QSize(layout.clientWidth, layout.clientHeight + menuHeight));
      QVERIFY2(Grab(top) == unchecked, WindowName(id).data());
      // Without the widgets of the panel, the strip and the letters at all, the window draws the
      // same pixels.
      delete session.Find(id, "PanelAlgorithm");
      delete session.Find(id, "PanelTwins");
      for (int k = 1; k <= ParamsOf(id).tileCount; ++k)
        delete session.Find(id, QString::fromStdString(TwinLabelName(k)));
      QVERIFY2(Grab(top) == unchecked, WindowName(id).data());
    }
  }

  void theChoiceShowsInEveryWindowAndIsRememberedAcrossARestart() {
    {
      E2eSession session;
      QVERIFY(session.Click(WindowId::TMainForm, "BVibor"));
      QVERIFY(ChoosePanel(session, WindowId::TForm1, false));
      QVERIFY(session.TriggerMenu(WindowId::TForm1, "NAlgorithm"));
      for (WindowId window : kDemoWindows) {
        QVERIFY(session.Find<QAction>(window, "NAlgorithm")->isChecked());
        QVERIFY(!session.Find(window, "PanelAlgorithm")->isHidden());
      }
    }
    {
      E2eSession restarted;
      for (WindowId window : kDemoWindows) {
        QVERIFY(restarted.Find<QAction>(window, "NAlgorithm")->isChecked());
        QVERIFY(!restarted.Find(window, "PanelAlgorithm")->isHidden());
        QCOMPARE(restarted.Top(window)->width(),
                 restarted.Find(window, "PanelAlgorithm")->geometry().right() + 1);
      }
      QVERIFY(restarted.Click(WindowId::TMainForm, "BitBtn2"));
      QVERIFY(restarted.TriggerMenu(WindowId::TForm3, "NAlgorithm"));
    }
    E2eSession again;
    QVERIFY(!again.Find<QAction>(WindowId::TForm7, "NAlgorithm")->isChecked());
    QVERIFY(again.Find(WindowId::TForm7, "PanelAlgorithm")->isHidden());
  }
};

int main(int argc, char* argv[]) {
  // The choices are remembered in the user's settings: this test keeps its own.
  return RunWithOwnSettings<AlgorithmPanelTest>(argc, argv);
}

#include "algorithm_panel_test.moc"
