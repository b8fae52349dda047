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

  // Answered with the keyboard alone: type the count, Tab to "Ok", Space. That leaves the focus
  // on "Ok" when the dialog closes, and the next opening must still start in the field; closing
  // with the close box must not change that either.
  void everyOpeningOfTheDialogPutsTheKeyboardInItsFieldReadyToRetype() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BVibor"));
    struct Opening {
      QString typed;
      bool confirm;  // Tab and Space on "Ok"; otherwise the close box
    };
    const Opening openings[] = {{"7", true}, {"9", true}, {"5", false}, {"4", true}};
    for (const Opening& opening : openings) {
      QString focused;
      QString fieldText;
      QStringList messages;
      auto watch = session.WhenModalShows(
          [](QWidget* modal) { return modal->objectName() == "TFromN"; },
          [&](QWidget* dialog) {
            // The keys go to the control that holds the dialog's keyboard focus, as a keyboard's
            // would. (The offscreen platform does not always report a reopened window as the
            // application's active one, so the dialog's own focus control is asked.)
            QWidget* keyboard =
                QTest::qWaitForWindowExposed(dialog) ? dialog->focusWidget() : nullptr;
            if (keyboard != nullptr) {
              focused = keyboard->objectName();
              QTest::keyClicks(keyboard, opening.typed);
              fieldText = dialog->findChild<QLineEdit*>("Edit1")->text();
              if (opening.confirm) {
                auto boxWatch = session.WhenModalShows(E2eSession::IsMessageBox, [&](QWidget* box) {
                  messages << E2eSession::MessageText(box);
                  E2eSession::Dismiss(box);
                });
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Space);
              }
            }
            if (dialog->isVisible()) dialog->close();
          });
      QVERIFY(session.TriggerMenu(WindowId::TForm1, "N8"));
      QCOMPARE(focused, QString("Edit1"));
      QCOMPARE(fieldText, opening.typed);  // the typing replaced the text kept from before
      QCOMPARE(messages, QStringList());
      QVERIFY(!session.Top(WindowId::TFromN)->isVisible());
      if (opening.confirm) {
        QCOMPARE(session.Text(WindowId::TForm1, "LabelN"), "N = " + opening.typed);
      }
    }
    QCOMPARE(session.Text(WindowId::TForm1, "LabelN"), QString("N = 4"));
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
