// The dialog "Свой массив" on the real widgets: a paste of any length is taken whole and refused
// by its count; a typed list sets the row; Cancel hands nothing over.

#include "e2e_driver.h"

// Each test opens the bubble window from the main menu and reaches the dialog through its menu
// item. Answer runs the test's callback while the dialog is up, and the callback must close it
// again before the menu call can return. Values gathered inside the callback are compared after
// that, with the row the window then holds.
class OwnValuesDialogTest : public QObject {
  Q_OBJECT

 private:
  // Opens the dialog from the bubble window and runs `answer` on it while it is shown.
  static void Answer(E2eSession& session, const std::function<void(QWidget*)>& answer) {
    bool seen = false;
    // Set up before the menu item is triggered, because the modal dialog holds that call until it
    // closes and later code could not answer it.
    auto watch =
        session.WhenModalShows([](QWidget* modal) { return modal->objectName() == "TOwnValues"; },
                               [&](QWidget* dialog) {
                                 seen = true;
                                 answer(dialog);
                               });
    QVERIFY(session.TriggerMenu(WindowId::TForm5, "NOwnValues"));
    QVERIFY(seen);
  }

 private slots:
  void aVeryLongPasteIsKeptWholeAndRefusedByItsCount() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BitBtn4"));
    QString pasted;
    // 20000 times two characters is 40000, more than the 32767 a QLineEdit accepts by default; a
    // field with that limit would cut the paste and the message would report fewer numbers.
    for (int k = 0; k < 20000; ++k) pasted += QStringLiteral("7 ");
    QString message;
    int kept = 0;
    Answer(session, [&](QWidget* dialog) {
      auto* edit = dialog->findChild<QLineEdit*>("EditValues");
      edit->clear();
      edit->insert(pasted);  // as a paste inserts
      kept = static_cast<int>(edit->text().size());
      auto boxWatch = session.WhenModalShows(E2eSession::IsMessageBox, [&](QWidget* box) {
        message = E2eSession::MessageText(box);
        E2eSession::Dismiss(box);
      });
      QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonOk"), Qt::LeftButton);
      QVERIFY(dialog->isVisible());
      // The refusal leaves the dialog open, so Cancel is what ends the modal call.
      QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    });
    QCOMPARE(kept, static_cast<int>(pasted.size()));
    QCOMPARE(message, QStringLiteral("Введено чисел: 20000, а нужно от 2 до 15."));
    QVERIFY(session.Values(WindowId::TForm5).size() == 15);
    QVERIFY(session.Problems().isEmpty());
  }

  void aTypedListSetsTheRowAndCancelHandsNothingOver() {
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BitBtn4"));
    Answer(session, [&](QWidget* dialog) {
      E2eSession::TypeInto(dialog->findChild<QLineEdit*>("EditValues"), "12; 3, 44");
      QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonOk"), Qt::LeftButton);
    });
    QCOMPARE(session.Values(WindowId::TForm5), (std::vector<int>{12, 3, 44}));
    QCOMPARE(session.Text(WindowId::TForm5, "LabelN"), QStringLiteral("N = 3"));
    QVERIFY(session.Find<QLabel>(WindowId::TForm5, "Image3")->isVisible());
    QVERIFY(!session.Find<QLabel>(WindowId::TForm5, "Image4")->isVisible());
    Answer(session, [&](QWidget* dialog) {
      // Two numbers are within the accepted 2 to 15, so only Cancel keeps this list from replacing
      // 12, 3, 44.
      E2eSession::TypeInto(dialog->findChild<QLineEdit*>("EditValues"), "1 2");
      QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonCancel"), Qt::LeftButton);
    });
    QCOMPARE(session.Values(WindowId::TForm5), (std::vector<int>{12, 3, 44}));
    QVERIFY(session.Problems().isEmpty());
  }
};

QTEST_MAIN(OwnValuesDialogTest)
#include "own_values_dialog_test.moc"
