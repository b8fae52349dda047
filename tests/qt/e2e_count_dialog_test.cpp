// The element count dialog answered on the real widgets as a person would: typing into the
// field, clicking "Ok" and dismissing the message boxes that refused texts bring up.

#include <QtTest>

#include "tests/qt/e2e_driver.h"

class E2eCountDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void refusedTextsShowTheirMessagesAndTheDialogWaitsForAValidCount() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BVibor"));

    const QStringList messages = session.ChangeCount(WindowId::TForm1, {"1a", "20", "3"});
    QCOMPARE(messages, QStringList({"'1a' is not a valid integer value",
                                    "Количество элементов должно быть от 2 до 15"}));
    QCOMPARE(session.Problems(), QStringList());
    QVERIFY(!session.Top(WindowId::TFromN)->isVisible());
    QVERIFY(session.Top(WindowId::TForm1)->isVisible());

    // The count reaches every window that takes it, each at its next new array.
    for (WindowId id : kCountTakers) {
      QCOMPARE(session.Text(id, "LabelN"), QString("N = 3"));
    }
    QVERIFY(session.TriggerMenu(WindowId::TForm1, "N2"));
    QCOMPARE(session.Values(WindowId::TForm1).size(), std::size_t{3});
    QCOMPARE(session.TileRowProblem(WindowId::TForm1), QString());
  }

  void theDialogOpensAgainAndTakesTheCountTypedAfterARefusedText() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BitBtn4"));
    QCOMPARE(session.ChangeCount(WindowId::TForm5, {"5"}), QStringList());

    const QStringList messages = session.ChangeCount(WindowId::TForm5, {"x", "6"});
    QCOMPARE(messages, QStringList({"'x' is not a valid integer value"}));
    QCOMPARE(session.Text(WindowId::TForm5, "LabelN"), QString("N = 6"));
    QVERIFY(session.TriggerMenu(WindowId::TForm5, "N2"));
    QCOMPARE(session.Values(WindowId::TForm5).size(), std::size_t{6});
    QCOMPARE(session.Problems(), QStringList());
  }

  void anErrorFromTheCountDialogLeavesNoTimerRunningAndTheSortStillCompletes() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BitBtn5"));
    QCOMPARE(session.ChangeCount(WindowId::TForm6, {"", "2"}),
             QStringList({"'' is not a valid integer value"}));
    QVERIFY(session.TriggerMenu(WindowId::TForm6, "N2"));
    QVERIFY(!session.AnyTimerRunning(WindowId::TForm6));
    QVERIFY(session.SortToTheEnd(WindowId::TForm6, 20) > 0);
    QVERIFY(session.BannerUp(WindowId::TForm6));
    QVERIFY(std::ranges::is_sorted(session.Values(WindowId::TForm6)));
    QCOMPARE(session.TileRowProblem(WindowId::TForm6), QString());
    QCOMPARE(session.Problems(), QStringList());
  }
};

QTEST_MAIN(E2eCountDialogTest)
#include "e2e_count_dialog_test.moc"
