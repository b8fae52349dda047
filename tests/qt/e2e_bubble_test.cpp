// A learner sorts a short row by bubble sort on the real widgets, clicking the buttons with the
// mouse while the real timers run the exchanges.

#include <QtTest>
#include <algorithm>

#include "tests/qt/e2e_driver.h"

namespace {

constexpr WindowId kWindow = WindowId::TForm5;

// Bubble sort done by hand, the lighter element rising to the left end of A[i..N] each pass.
struct BubbleRun {
  std::vector<int> sorted;
  int comparisons = 0;
  int exchanges = 0;
  bool lastPairExchanged = false;
};

BubbleRun BubbleByHand(std::vector<int> a) {
  BubbleRun run;
  const int n = static_cast<int>(a.size());
  for (int pass = 0; pass + 1 < n; ++pass) {
    for (int j = n - 2; j >= pass; --j) {
      ++run.comparisons;
      run.lastPairExchanged = a[j + 1] < a[j];
      if (run.lastPairExchanged) {
        std::swap(a[j], a[j + 1]);
        ++run.exchanges;
      }
    }
  }
  run.sorted = a;
  return run;
}

}  // namespace

class E2eBubbleTest : public QObject {
  Q_OBJECT

 private slots:
  void aLearnerClickingTheEnabledButtonsSortsFourTilesAndSeesTheTotals() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BitBtn4"));
    QVERIFY(session.Top(kWindow)->isVisible());

    QCOMPARE(session.ChangeCount(kWindow, {"4"}), QStringList());
    QVERIFY(session.TriggerMenu(kWindow, "N2"));
    const std::vector<int> drawn = session.Values(kWindow);
    QCOMPARE(drawn.size(), std::size_t{4});
    QCOMPARE(session.Text(kWindow, "LSrav"), QString("0"));
    QCOMPARE(session.Text(kWindow, "LPeres"), QString("0"));
    QCOMPARE(session.TileRowProblem(kWindow), QString());

    const int n = 4;
    const BubbleRun byHand = BubbleByHand(drawn);
    const int clicks = session.SortToTheEnd(kWindow, 100);
    // One "Начало.."/"Дальше.." a pass, one click a comparison and one an exchange.
    QCOMPARE(clicks, (n - 1) + byHand.comparisons + byHand.exchanges);

    QCOMPARE(session.Values(kWindow), byHand.sorted);
    QVERIFY(std::ranges::is_sorted(session.Values(kWindow)));
    QVERIFY(session.BannerUp(kWindow));
    QCOMPARE(session.Text(kWindow, "LRezultVibor"), QString("Сортировка выполнена!!!"));
    QCOMPARE(session.Text(kWindow, "LSrav"), QString::number(byHand.comparisons));
    QCOMPARE(session.Text(kWindow, "LPeres"), QString::number(byHand.exchanges));
    const QString lastComment =
        byHand.lastPairExchanged
            ? QStringLiteral("Меняем элементы местами, т.к. A[%1] \"легче\" чем A[%2]")
                  .arg(n)
                  .arg(n - 1)
            : QStringLiteral("Сравниваем элементы A[%1] и A[%2]").arg(n - 1).arg(n);
    QCOMPARE(session.Text(kWindow, "LComment"), lastComment);
    QVERIFY(!session.AnyTimerRunning(kWindow));
    QVERIFY(session.EnabledStepButton(kWindow) == nullptr);
    QCOMPARE(session.TileRowProblem(kWindow), QString());
    QCOMPARE(session.Problems(), QStringList());
  }
};

QTEST_MAIN(E2eBubbleTest)
#include "e2e_bubble_test.moc"
