// The check panel of "Проверь себя" on the real widgets: through a whole sort of 15 elements
// (19 in Shell's method) with the mode on, at every click and every animation tick, the panel
// overlaps no other visible control of the window and its texts fit inside their controls.

#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <string>

#include "board/check_question.h"
#include "qt/qt_text.h"
#include "tests/qt/e2e_driver.h"

namespace {

QRect InWindow(const QWidget* widget, const QWidget* top) {
  return QRect(widget->mapTo(top, QPoint(0, 0)), widget->size());
}

// The part of the widget that can be seen: its parents clip it.
QRect SeenInWindow(const QWidget* widget, const QWidget* top) {
  QRect seen = InWindow(widget, top);
  for (const QWidget* parent = widget->parentWidget(); parent != nullptr && parent != top;
       parent = parent->parentWidget())
    seen &= InWindow(parent, top);
  return seen;
}

// What a learner would see wrong with the panel now; empty when nothing.
QString PanelProblem(E2eSession& session, WindowId id) {
  QWidget* top = session.Top(id);
  auto* panel = session.Find(id, "PanelCheck");
  if (panel == nullptr) return "no PanelCheck";
  if (!panel->isVisible()) return "PanelCheck hidden while the mode is on";
  const QRect area = InWindow(panel, top);
  if (!panel->parentWidget()->rect().contains(panel->geometry()))
    return "PanelCheck reaches out of the window";
  const QList<QWidget*> widgets = top->findChildren<QWidget*>();
  for (const QWidget* other : widgets) {
    if (other->objectName().isEmpty() || !other->isVisible()) continue;
    if (other == panel || panel->isAncestorOf(other) || other->isAncestorOf(panel)) continue;
    const QRect seen = SeenInWindow(other, top);
    if (seen.intersects(area)) {
      return QStringLiteral("PanelCheck overlaps %1 at %2,%3")
          .arg(other->objectName())
          .arg(seen.x())
          .arg(seen.y());
    }
  }
  for (const char* name : {"LQuestion", "LScore"}) {
    const auto* label = session.Find<QLabel>(id, name);
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    if (width > label->width() || !panel->rect().contains(label->geometry()))
      return QStringLiteral("%1 \"%2\" does not fit (%3 px)")
          .arg(QString(name), label->text())
          .arg(width);
  }
  for (const char* name : {"BYes", "BNo"}) {
    const auto* button = session.Find<QPushButton>(id, name);
    if (!panel->rect().contains(button->geometry())) return QString(name) + " outside the panel";
  }
  return {};
}

}  // namespace

class CheckPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void thePanelOverlapsNoControlAndItsTextsFitThroughAWholeSort_data() {
    AddDemonstrationWindowRows();
  }

  void thePanelOverlapsNoControlAndItsTextsFitThroughAWholeSort() {
    QFETCH(int, window);
    QFETCH(QString, opener);
    const auto id = static_cast<WindowId>(window);
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, opener));
    QVERIFY(session.TriggerMenu(id, "NCheck"));
    QVERIFY(session.TriggerMenu(id, "N2"));
    QCOMPARE(session.Values(id).size(), std::size_t(ParamsOf(id).tileCount));

    const int questions = session.SortByHand(id, [&](bool) {
      const QString problem = PanelProblem(session, id);
      QVERIFY2(problem.isEmpty(), qPrintable(problem));
      // An open question holds every step button.
      if (session.Find(id, "BYes")->isVisible()) QVERIFY(session.EnabledStepButton(id) == nullptr);
    });
    QVERIFY(session.BannerUp(id));
    QVERIFY(questions > 0);
    QVERIFY2(session.Text(id, "LQuestion").startsWith("Сортировка выполнена. Верно: "),
             qPrintable(session.Text(id, "LQuestion")));
    QCOMPARE(session.Text(id, "LScore").section(' ', 3), QString::number(questions));
    QCOMPARE(session.Problems(), QStringList());
  }

  // The widest texts the panel can show, in every window: two-digit values and indices, the
  // longest words, equal values, and the final score of the longest sort.
  void theWidestQuestionsAndVerdictsFit() {
    E2eSession session;
    const Comparison widest[] = {
        Compare(ElementAt(15, 50), Relation::Less, MinimumSoFar(49)),
        Compare(NamedElementAt(15, 50), Relation::Lighter, ElementAt(14, 50)),
        Compare(NamedElementAt(15, 50), Relation::Lighter, ElementAt(14, 49)),
        Compare(ElementAt(19, 50), Relation::Greater, TakenElement(50)),
        Compare(TakenElement(50), Relation::Less, ElementAt(14, 50)),
        Compare(ElementAt(14, 50), Relation::Greater, ElementAt(15, 50)),
    };
    for (WindowId id : kDemoWindows) {
      const QString opener = OpenerOf(id);
      const auto* label = session.Find<QLabel>(id, "LQuestion");
      QVERIFY(label != nullptr);
      std::vector<std::string> texts = {FinalScoreText({.right = 105, .asked = 105})};
      for (const Comparison& c : widest) {
        texts.push_back(QuestionText(c));
        texts.push_back(VerdictText(c, true));
        texts.push_back(VerdictText(c, false));
      }
      for (const std::string& text : texts) {
        const int width = label->fontMetrics().horizontalAdvance(ToQString(text));
        QVERIFY2(width <= label->width(),
                 qPrintable(QStringLiteral("%1: \"%2\" takes %3 px of %4")
                                .arg(ToQString(WindowName(id)), ToQString(text))
                                .arg(width)
                                .arg(label->width())));
      }
      const auto* score = session.Find<QLabel>(id, "LScore");
      const int width = score->fontMetrics().horizontalAdvance(ToQString(ScoreText({105, 105})));
      QVERIFY2(width <= score->width(), qPrintable(QString::number(width)));
    }
  }
};

QTEST_MAIN(CheckPanelTest)
#include "check_panel_test.moc"
