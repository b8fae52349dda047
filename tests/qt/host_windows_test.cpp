// Windows shown, hidden, moved, closed by their close box or a handler, and the modal dialog.

#include <QPushButton>
#include <QtTest>
#include <memory>

#include "fixture_window.h"
#include "qt/qt_host.h"

// Drives three realized windows through showing, hiding, moving and closing: the main menu window,
// whose closing ends the program, a secondary window that is merely hidden, and a dialog run by
// ShowModal. Each FixtureWindow counts the events it receives and can answer them through onEvent,
// so a test sees both what the host delivered and what became of the widget. ShowModal blocks its
// caller, so whatever must happen while the dialog is open is done from a polling timer in
// ShowDialogUntil.
class HostWindowsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<FixtureWindow> mainMenu_;
  std::unique_ptr<FixtureWindow> demo_;
  std::unique_ptr<FixtureWindow> dialog_;

  QWidget* Top(WindowId id) const { return host_->WindowWidget(id); }

  // Runs ShowModal on the dialog while `whileModal` is called every 10 ms until it answers true.
  void ShowDialogUntil(const std::function<bool()>& whileModal) {
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, [&] {
      // The order matters: whileModal runs only once the dialog is the active modal widget, so its
      // clicks and closes cannot come too early. After it answers true it is not called again.
      if (QApplication::activeModalWidget() == Top(WindowId::TFromN) && whileModal()) poll.stop();
    });
    // A dialog that never closes must fail the test, not hang it.
    QTimer::singleShot(5000, Top(WindowId::TFromN), &QWidget::hide);
    // Started before ShowModal, which does not return until the dialog is left; the timer fires
    // from the event loop that runs meanwhile.
    poll.start();
    host_->ShowModal(WindowId::TFromN);
  }

 private slots:
  void init() {
    host_ = std::make_unique<QtHost>();
    mainMenu_ = std::make_unique<FixtureWindow>(*host_, WindowId::TMainForm);
    demo_ = std::make_unique<FixtureWindow>(*host_, WindowId::TForm1);
    dialog_ = std::make_unique<FixtureWindow>(*host_, WindowId::TFromN);
    // All three are realized for every test, because several check how one window's closing or
    // ticking affects another.
    for (FixtureWindow* window : {mainMenu_.get(), demo_.get(), dialog_.get()}) {
      host_->Realize(*window);
    }
  }

  void cleanup() {
    host_.reset();
    mainMenu_.reset();
    demo_.reset();
    dialog_.reset();
  }

  void closeBoxOfASecondaryWindowRunsItsCloseHandlerAndHidesIt() {
    host_->ShowWindow(WindowId::TForm1);
    QVERIFY(Top(WindowId::TForm1)->isVisible());
    // QWidget::close() sends the same close event as a click on the close box. The host passes it
    // on as a Close event with an empty source, since it comes from the window and not from a
    // control.
    Top(WindowId::TForm1)->close();
    QCOMPARE(demo_->Count(EventKind::Close, ""), 1);
    QVERIFY(!Top(WindowId::TForm1)->isVisible());
    QVERIFY(!host_->HasEnded());
  }

  void closingTheMainMenuWindowEndsTheProgram_data() {
    QTest::addColumn<bool>("byCloseBox");
    QTest::newRow("close box") << true;
    QTest::newRow("handler") << false;
  }

  void closingTheMainMenuWindowEndsTheProgram() {
    QFETCH(bool, byCloseBox);
    host_->ShowWindow(WindowId::TMainForm);
    if (byCloseBox) {
      Top(WindowId::TMainForm)->close();
    } else {
      host_->CloseWindow(WindowId::TMainForm);
    }
    // Either way of closing must deliver the event exactly once.
    QCOMPARE(mainMenu_->Count(EventKind::Close, ""), 1);
    QVERIFY(!Top(WindowId::TMainForm)->isVisible());
    QVERIFY(host_->HasEnded());
    // Nothing more reaches the windows once the program has ended.
    host_->Deliver(WindowId::TForm1, EventKind::Click, "BBegin");
    QCOMPARE(demo_->Count(EventKind::Click, "BBegin"), 0);
  }

  // A close handler that closes its own window again must not recurse without end.
  void closeHandlerClosingItsOwnWindowOnlyHidesIt() {
    demo_->onEvent = [&](EventKind kind, std::string_view) {
      if (kind == EventKind::Close) host_->CloseWindow(WindowId::TForm1);
    };
    host_->ShowWindow(WindowId::TForm1);
    host_->CloseWindow(WindowId::TForm1);
    // The outer call delivers Close, the handler calls CloseWindow again, and that inner call
    // delivers nothing more, so the count stays at 1.
    QCOMPARE(demo_->Count(EventKind::Close, ""), 1);
    QVERIFY(!Top(WindowId::TForm1)->isVisible());
  }

  void showModalBlocksUntilAHandlerClosesTheDialog() {
    dialog_->onEvent = [&](EventKind kind, std::string_view source) {
      if (kind == EventKind::Click && source == "BBegin") host_->CloseWindow(WindowId::TFromN);
    };
    // Filled in the lambda and checked afterwards: QVERIFY returns without a value, so it cannot
    // stand in a lambda that answers a bool. The modality has to be read while the dialog is open,
    // as it is NonModal again once ShowModal returns.
    bool wasApplicationModal = false;
    ShowDialogUntil([&] {
      wasApplicationModal = Top(WindowId::TFromN)->windowModality() == Qt::ApplicationModal;
      QTest::mouseClick(Top(WindowId::TFromN)->findChild<QPushButton*>("BBegin"), Qt::LeftButton);
      return true;
    });
    QVERIFY(wasApplicationModal);
    QCOMPARE(dialog_->Count(EventKind::Click, "BBegin"), 1);
    QCOMPARE(dialog_->Count(EventKind::Close, ""), 1);
    QVERIFY(!Top(WindowId::TFromN)->isVisible());
    QCOMPARE(Top(WindowId::TFromN)->windowModality(), Qt::NonModal);
  }

  void showModalReturnsWhenTheDialogsCloseBoxIsUsed() {
    ShowDialogUntil([&] {
      Top(WindowId::TFromN)->close();
      return true;
    });
    QCOMPARE(dialog_->Count(EventKind::Close, ""), 1);
    QVERIFY(!Top(WindowId::TFromN)->isVisible());
  }

  void timersOfOtherWindowsTickWhileTheDialogIsOpen() {
    host_->SetTimerEnabled(Control(WindowId::TForm1, "Timer1"), true);
    ShowDialogUntil([&] {
      // Answering false keeps the poll going. Timer1 belongs to a window that is not shown, and
      // its ticks must still arrive while the dialog's loop runs.
      if (demo_->Count(EventKind::Tick, "Timer1") < 3) return false;
      host_->CloseWindow(WindowId::TFromN);
      return true;
    });
    // Needed although the lambda waits for three ticks: if they never came, the safety hide would
    // end ShowModal and only this check would fail.
    QVERIFY(demo_->Count(EventKind::Tick, "Timer1") >= 3);
  }

  void closingTheMainMenuWindowLeavesTheModalDialog() {
    ShowDialogUntil([&] {
      host_->CloseWindow(WindowId::TMainForm);
      return true;
    });
    QVERIFY(host_->HasEnded());
    // Still shown: the end of the program left the loop, not the test's safety hide.
    QVERIFY(Top(WindowId::TFromN)->isVisible());
  }

  void windowMovesByItsOwnControlHandle() {
    // The window's own handle goes through the same calls as a control's, but the position is then
    // that of the window on the screen.
    const Control self = Control::Self(WindowId::TForm1);
    host_->SetLeft(self, 100);
    host_->SetTop(self, 120);
    QCOMPARE(host_->GetLeft(self), 100);
    QCOMPARE(host_->GetTop(self), 120);
    host_->ShowWindow(WindowId::TForm1);
    // The frame is added by the window system when the window appears, so frameGeometry() is read
    // only after that. The position set is that of the frame's corner, not of the client area.
    QVERIFY(QTest::qWaitForWindowExposed(Top(WindowId::TForm1)));
    QCOMPARE(Top(WindowId::TForm1)->frameGeometry().topLeft(), QPoint(100, 120));
  }

  void windowCaptionIsReadAndWrittenThroughItsHandle() {
    const Control self = Control::Self(WindowId::TForm1);
    QCOMPARE(host_->GetCaption(self), std::string("Проба окна"));
    host_->SetCaption(self, "Сортировка");
    QCOMPARE(Top(WindowId::TForm1)->windowTitle(), QString("Сортировка"));
  }

  void hiddenControlKeepsItsPlaceAndText() {
    const Control label(WindowId::TForm1, "LComment");
    host_->SetLeft(label, 33);
    host_->SetTop(label, 44);
    host_->SetCaption(label, "Текст");
    host_->SetVisible(label, false);
    QWidget* widget = Top(WindowId::TForm1)->findChild<QWidget*>("LComment");
    // isHidden() tells whether the control itself was hidden. isVisible() would be false in any
    // case, because the window is not shown in this test.
    QVERIFY(widget->isHidden());
    QCOMPARE(host_->GetLeft(label), 33);
    QCOMPARE(host_->GetTop(label), 44);
    QCOMPARE(host_->GetCaption(label), std::string("Текст"));
    host_->SetVisible(label, true);
    QVERIFY(!widget->isHidden());
    QCOMPARE(widget->pos(), QPoint(33, 44));
  }
};

QTEST_MAIN(HostWindowsTest)
#include "host_windows_test.moc"
