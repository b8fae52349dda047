// The letters of equal values on the real widgets: through a whole sort of a row with many equal
// values, in every window, whenever the window waits for the learner (after each step and each
// animation, and at the banner), no letter overlaps what any other control draws, nor another
// letter, and the strip with the inversions and the verdict fits its texts.

#include <QLabel>
#include <QtTest>

#include "board/twins.h"
#include "tests/qt/e2e_driver.h"

namespace {

QRect InWindow(const QWidget* widget, const QWidget* top) {
  return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

QImage Grab(QWidget* top) {
  return top->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool SameIn(const QImage& a, const QImage& b, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

// The first letter that overlaps what another control draws, or an empty text. A label's box is
// larger than its text (a marker's "^" fills the top of a tall box), so each control whose box
// meets a letter is taken away in turn: the letters overlap nothing when the pixels under every
// letter stay the same.
QString LetterOverlap(E2eSession& session, WindowId id) {
  QWidget* top = session.Top(id);
  QList<QLabel*> letters;
  for (int k = 1; k <= ParamsOf(id).tileCount; ++k) {
    auto* letter = session.Find<QLabel>(id, QString::fromStdString(TwinLabelName(k)));
    if (letter == nullptr) return "no letter label " + QString::number(k);
    if (letter->isVisible() && !letter->text().isEmpty()) letters.push_back(letter);
  }
  for (QLabel* letter : letters) letter->setVisible(false);
  const QImage without = Grab(top);
  QString problem;
  const QList<QWidget*> widgets = top->findChildren<QWidget*>();
  for (QWidget* other : widgets) {
    if (other->objectName().isEmpty() || !other->isVisible() || letters.contains(other)) continue;
    QList<QLabel*> met;
    for (QLabel* letter : letters) {
      if (!other->isAncestorOf(letter) && InWindow(other, top).intersects(InWindow(letter, top)))
        met.push_back(letter);
    }
    if (met.isEmpty()) continue;
    other->setVisible(false);
    const QImage bare = Grab(top);
    other->setVisible(true);
    for (QLabel* letter : met) {
      const QRect area = InWindow(letter, top) & InWindow(other, top);
      if (!SameIn(without, bare, area) && problem.isEmpty())
        problem = QStringLiteral("%1 \"%2\" overlaps %3")
                      .arg(letter->objectName(), letter->text(), other->objectName());
    }
  }
  for (QLabel* letter : letters) letter->setVisible(true);
  // Letters overlap no other letter.
  for (QLabel* a : letters)
    for (QLabel* b : letters)
      if (a != b && InWindow(a, top).intersects(InWindow(b, top)) && problem.isEmpty())
        problem = a->objectName() + " overlaps " + b->objectName();
  return problem;
}

QString StripProblem(E2eSession& session, WindowId id) {
  for (const char* name : {"LInversions", "LStability"}) {
    const auto* label = session.Find<QLabel>(id, name);
    if (label == nullptr) return QString("no ") + name;
    if (label->fontMetrics().horizontalAdvance(label->text()) > label->width())
      return QStringLiteral("%1 \"%2\" does not fit").arg(QString(name), label->text());
  }
  return {};
}

}  // namespace

class TwinLettersTest : public QObject {
  Q_OBJECT

 private slots:
  void theLettersOverlapNothingThroughAWholeSort_data() { AddDemonstrationWindowRows(); }

  void theLettersOverlapNothingThroughAWholeSort() {
    QFETCH(int, window);
    QFETCH(QString, opener);
    const auto id = static_cast<WindowId>(window);
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, opener));
    if (!session.Find<QAction>(id, "NTwins")->isChecked())
      QVERIFY(session.TriggerMenu(id, "NTwins"));
    QVERIFY(session.Find<QAction>(id, "NTwins")->isChecked());
    // Only three values: many letters.
    QVERIFY(session.TriggerMenu(id, "NFewDistinct"));
    int letters = 0;
    for (int k = 1; k <= ParamsOf(id).tileCount; ++k)
      letters += session.Text(id, QString::fromStdString(TwinLabelName(k))).isEmpty() ? 0 : 1;
    QVERIFY(letters > 3);
    int waits = 0;
    session.SortByHand(id, [&](bool waiting) {
      if (!waiting) return;
      ++waits;
      const QString overlap = LetterOverlap(session, id);
      QVERIFY2(overlap.isEmpty(), qPrintable(overlap));
      const QString strip = StripProblem(session, id);
      QVERIFY2(strip.isEmpty(), qPrintable(strip));
    });
    QVERIFY(session.BannerUp(id));
    QVERIFY(session.Find(id, "LStability")->isVisible());
    QVERIFY(waits > 10);
    QCOMPARE(session.Problems(), QStringList());
  }
};

int main(int argc, char* argv[]) {
  // The choices are remembered in the user's settings: this test keeps its own.
  return RunWithOwnSettings<TwinLettersTest>(argc, argv);
}

#include "twin_letters_test.moc"
