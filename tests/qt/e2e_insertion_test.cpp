// A learner sorts a short row by straight insertion on the real widgets, clicking the buttons
// with the mouse while the real timers lift, shift and insert the tiles.

#include <QtTest>
#include <algorithm>

#include "tests/qt/e2e_driver.h"

namespace {

constexpr WindowId kWindow = WindowId::TForm6;

// Straight insertion done by hand. Taking an element out, each shift and each insertion count
// as exchanges.
struct InsertionRun {
  std::vector<int> sorted;
  int comparisons = 0;
  int exchanges = 0;
  int lastCompared = 0;  // 1-based index of the last comparison of the last element
};

InsertionRun InsertByHand(std::vector<int> a) {
  InsertionRun run;
  const int n = static_cast<int>(a.size());
  for (int i = 1; i < n; ++i) {
    const int taken = a[i];
    ++run.exchanges;
    int k = i - 1;
    while (k >= 0) {
      ++run.comparisons;
      run.lastCompared = k + 1;
      if (a[k] <= taken) break;
      a[k + 1] = a[k];
      ++run.exchanges;
      --k;
    }
    a[k + 1] = taken;
    ++run.exchanges;
  }
  run.sorted = a;
  return run;
}

}  // namespace

class E2eInsertionTest : public QObject {
  Q_OBJECT

 private slots:
  void aLearnerClickingTheEnabledButtonsSortsFourTilesAndSeesTheTotals() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BitBtn5"));
    QVERIFY(session.Top(kWindow)->isVisible());

    QCOMPARE(session.ChangeCount(kWindow, {"4"}), QStringList());
    QVERIFY(session.TriggerMenu(kWindow, "N2"));
    const std::vector<int> drawn = session.Values(kWindow);
    QCOMPARE(drawn.size(), std::size_t{4});
    QCOMPARE(session.TileRowProblem(kWindow), QString());

    const int n = 4;
    const InsertionRun byHand = InsertByHand(drawn);
    const int clicks = session.SortToTheEnd(kWindow, 100);
    // Per element from A[2] on: take it out, one click a comparison, insert it.
    QCOMPARE(clicks, 2 * (n - 1) + byHand.comparisons);

    QCOMPARE(session.Values(kWindow), byHand.sorted);
    QVERIFY(std::ranges::is_sorted(session.Values(kWindow)));
    QVERIFY(session.BannerUp(kWindow));
    QCOMPARE(session.Text(kWindow, "LRezultVibor"), QString("Сортировка выполнена!!!"));
    QCOMPARE(session.Text(kWindow, "LSrav"), QString::number(byHand.comparisons));
    QCOMPARE(session.Text(kWindow, "LPeres"), QString::number(byHand.exchanges));
    QCOMPARE(session.Text(kWindow, "LComment"),
             QStringLiteral("Сравниваем элементы: A[%1] <= A[%2]").arg(byHand.lastCompared).arg(n));
    QVERIFY(!session.AnyTimerRunning(kWindow));
    QVERIFY(session.EnabledStepButton(kWindow) == nullptr);
    QCOMPARE(session.TileRowProblem(kWindow), QString());
    QCOMPARE(session.Problems(), QStringList());
  }
};

QTEST_MAIN(E2eInsertionTest)
#include "e2e_insertion_test.moc"
