// A learner sorts a short row by straight selection on the real widgets, clicking the buttons
// with the mouse while the real timers run the exchanges.

#include <QtTest>
#include <algorithm>

#include "tests/qt/e2e_driver.h"

namespace {

// The tests here open this window with the main form's BVibor button and then address it by this
// id.
constexpr WindowId kWindow = WindowId::TForm1;

// Straight selection done by hand: the sorted row and the smallest element's index in the last
// pass, 1-based, which the last exchange comment names.
struct SelectionRun {
  // Row after the last pass, in ascending order.
  std::vector<int> sorted;
  // Stays 0 for a row of fewer than two elements, since no pass runs.
  int lastSmallest = 0;
};

// Works on its own copy, so the caller's drawn row stays as it was. For {3, 1, 2} pass 0 finds the
// 1 at index 1 and gives {1, 3, 2}; pass 1 finds the 2 at index 2 and gives {1, 2, 3}, so
// lastSmallest ends as 3.
SelectionRun SelectByHand(std::vector<int> a) {
  SelectionRun run;
  const int n = static_cast<int>(a.size());
  for (int i = 0; i + 1 < n; ++i) {
    int k = i;
    for (int j = i + 1; j < n; ++j)
      if (a[j] < a[k]) k = j;
    std::swap(a[i], a[k]);
    // Overwritten on each pass, also when k equals i and the swap changes nothing, so the value of
    // the final pass is what remains.
    run.lastSmallest = k + 1;
  }
  run.sorted = a;
  return run;
}

}  // namespace

// Drives whole sorts through the session and checks the window against SelectByHand, which
// computes the same result apart from the program.
class E2eSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void aLearnerClickingTheEnabledButtonsSortsFourTilesAndSeesTheTotals() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BVibor"));
    QVERIFY(session.Top(kWindow)->isVisible());

    QCOMPARE(session.ChangeCount(kWindow, {"4"}), QStringList());
    QCOMPARE(session.Text(kWindow, "LabelN"), QString("N = 4"));
    QVERIFY(session.TriggerMenu(kWindow, "N2"));
    // Taken before the sort, because the window's values change as the exchanges run and the hand
    // sort needs the row as drawn.
    const std::vector<int> drawn = session.Values(kWindow);
    QCOMPARE(drawn.size(), std::size_t{4});
    QVERIFY(!session.BannerUp(kWindow));
    QCOMPARE(session.Find<QPushButton>(kWindow, "BBegin")->text(), QString("Начало.."));
    QCOMPARE(session.TileRowProblem(kWindow), QString());

    const int n = 4;
    const int clicks = session.SortToTheEnd(kWindow, 100);
    // Each pass i: "Начало.."/"Дальше..", N - i + 1 searches, one exchange.
    int expectedClicks = 0;
    // For n = 4 the passes take 6, 5 and 4 clicks, 15 in all.
    for (int i = 1; i < n; ++i) expectedClicks += 1 + (n - i + 1) + 1;
    QCOMPARE(clicks, expectedClicks);

    const SelectionRun byHand = SelectByHand(drawn);
    QCOMPARE(session.Values(kWindow), byHand.sorted);
    // Holds the result to ascending order without leaning on SelectByHand.
    QVERIFY(std::ranges::is_sorted(session.Values(kWindow)));
    QVERIFY(session.BannerUp(kWindow));
    QCOMPARE(session.Text(kWindow, "LRezultVibor"), QString("Сортировка выполнена!!!"));
    // Six comparisons for four tiles, fewer than the nine search clicks, which include one extra
    // click in each pass.
    QCOMPARE(session.Text(kWindow, "LSrav"), QString::number(n * (n - 1) / 2));
    // One exchange is counted per pass, even when the smallest element already stands in its
    // place.
    QCOMPARE(session.Text(kWindow, "LPeres"), QString::number(n - 1));
    QCOMPARE(session.Text(kWindow, "LComment"),
             QStringLiteral("Производится замена элементов A[%1] и A[%2]")
                 .arg(n - 1)
                 .arg(byHand.lastSmallest));
    QVERIFY(!session.AnyTimerRunning(kWindow));
    QVERIFY(session.EnabledStepButton(kWindow) == nullptr);
    QCOMPARE(session.TileRowProblem(kWindow), QString());
    QCOMPARE(session.Problems(), QStringList());
  }

  void aNewArrayAfterTheSortLetsTheLearnerSortAgain() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BVibor"));
    QCOMPARE(session.ChangeCount(kWindow, {"3"}), QStringList());
    QVERIFY(session.TriggerMenu(kWindow, "N2"));
    QVERIFY(session.SortToTheEnd(kWindow, 100) > 0);
    QVERIFY(session.BannerUp(kWindow));

    // Drawing again must take down the banner and empty both totals; otherwise the second sort
    // would start from the first one's figures.
    QVERIFY(session.TriggerMenu(kWindow, "N2"));
    QVERIFY(!session.BannerUp(kWindow));
    QCOMPARE(session.Text(kWindow, "LSrav"), QString());
    QCOMPARE(session.Text(kWindow, "LPeres"), QString());
    // Read again because the second draw replaced the row.
    const std::vector<int> drawn = session.Values(kWindow);
    QCOMPARE(drawn.size(), std::size_t{3});
    QVERIFY(session.SortToTheEnd(kWindow, 100) > 0);
    QCOMPARE(session.Values(kWindow), SelectByHand(drawn).sorted);
    QCOMPARE(session.Text(kWindow, "LSrav"), QString::number(3));
    QCOMPARE(session.TileRowProblem(kWindow), QString());
    QCOMPARE(session.Problems(), QStringList());
  }
};

QTEST_MAIN(E2eSelectionTest)
#include "e2e_selection_test.moc"
