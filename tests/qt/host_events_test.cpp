// Events reach the window's handlers through the host's one dispatch point, and what escapes a
// handler becomes a message box while the program goes on.

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>

#include "fixture_window.h"
#include "qt/qt_host.h"
#include "tests/qt/own_settings.h"

// Drives a realized fixture window with simulated input and timers, then checks what its handlers
// recorded and what the host showed. Every test starts with a new host and window from init, so
// event counts begin at zero. Input goes to the Qt widgets through Child, while state is set and
// read through host calls that take a Ctl. The events come back from window_, counted by Count or
// listed in order by EventsFrom. Tests that expect a message box must arrange for it to be closed
// from within, because the call that opens it blocks.
class HostEventsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<FixtureWindow> window_;
  // Borrowed, not owned: init takes it from the host anew for each test, so it has no use after
  // cleanup.
  QWidget* top_ = nullptr;

  // Searches all descendants of the window and gives null when no child has both this name and
  // type T, so a misspelt name here shows up as a null widget.
  template <class T = QWidget>
  T* Child(const char* name) {
    return top_->findChild<T*>(name);
  }
  Control Ctl(const char* name) const { return Control(WindowId::TForm1, name); }

  // Keeps the order of arrival, which lets a test compare the whole sequence and so catch extra
  // events as well as missing ones.
  std::vector<RecordedEvent> EventsFrom(std::string_view source) const {
    std::vector<RecordedEvent> from;
    for (const RecordedEvent& event : window_->events) {
      if (event.source == source) from.push_back(event);
    }
    return from;
  }

 private slots:
  void init() {
    host_ = std::make_unique<QtHost>();
    window_ = std::make_unique<FixtureWindow>(*host_, WindowId::TForm1);
    host_->Realize(*window_);
    top_ = host_->WindowWidget(WindowId::TForm1);
    host_->ShowWindow(WindowId::TForm1);
    // Simulated mouse and key input needs a window that is really on screen; if this check fails,
    // the test function is not run.
    QVERIFY(QTest::qWaitForWindowExposed(top_));
  }

  void cleanup() {
    // The host was given the window by reference, so it goes first. Left to the members' own
    // destruction, the order would be the reverse, window before host.
    host_.reset();
    window_.reset();
  }

  void buttonClickReachesItsHandlerOnlyWhileEnabled_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("clicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
  }

  void buttonClickReachesItsHandlerOnlyWhileEnabled() {
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    host_->SetEnabled(Ctl("BBegin"), enabled);
    QTest::mouseClick(Child("BBegin"), Qt::LeftButton);
    QCOMPARE(window_->Count(EventKind::Click, "BBegin"), clicks);
  }

  void pointerOverAnEnabledButtonIsReported_data() {
    buttonClickReachesItsHandlerOnlyWhileEnabled_data();
  }

  void pointerOverAnEnabledButtonIsReported() {
    QFETCH(bool, enabled);
    QFETCH(int, clicks);
    host_->SetEnabled(Ctl("BThrow"), enabled);
    // The event is sent straight to the button, so the real cursor's place does not matter.
    // Delivery is synchronous, and the count can be read on the next line.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(Child("BThrow"), &move);
    QCOMPARE(window_->Count(EventKind::MouseMove, "BThrow"), clicks);
  }

  // The lowest keyboard order, not the first row of the table, holds the focus at first.
  void enterOnTheFocusedButtonClicksIt() {
    // Without an active window focusWidget returns null, so activation has to be awaited first.
    QVERIFY(QTest::qWaitForWindowActive(top_));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->objectName(), QString("BZamena"));
    QTest::keyClick(focused, Qt::Key_Return);
    QCOMPARE(window_->Count(EventKind::Click, "BZamena"), 1);
    // The count is cumulative: Return brought it to 1, and Space on the same button brings it to
    // 2.
    QTest::keyClick(focused, Qt::Key_Space);
    QCOMPARE(window_->Count(EventKind::Click, "BZamena"), 2);
  }

  void menuItemReachesItsHandler() {
    auto* action = top_->findChild<QAction*>("N6");
    QVERIFY(action != nullptr);
    action->trigger();
    QCOMPARE(EventsFrom("N6"), std::vector<RecordedEvent>({{EventKind::Click, "N6", 0}}));
  }

  void handlerErrorIsShownInAMessageBoxAndTheProgramGoesOn() {
    const auto text = MessageBoxDuring([&] { QTest::mouseClick(Child("BThrow"), Qt::LeftButton); });
    QVERIFY(text.has_value());
    QCOMPARE(*text, QString(kHandlerErrorText));
    // A second button is clicked after the box has gone, to prove that events are still dispatched
    // after an error.
    QTest::mouseClick(Child("BBegin"), Qt::LeftButton);
    QCOMPARE(window_->Count(EventKind::Click, "BBegin"), 1);
  }

  // The box answers the keyboard as a desktop box does: Enter presses its OK, Escape too.
  void aMessageBoxIsAnsweredByEnterAndByEscape_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << static_cast<int>(Qt::Key_Return);
    QTest::newRow("Escape") << static_cast<int>(Qt::Key_Escape);
  }
  void aMessageBoxIsAnsweredByEnterAndByEscape() {
    QFETCH(int, key);
    QString text;
    bool pressed = false;
    bool stuck = false;
    QTimer poll;
    poll.setInterval(10);
    // ShowMessage blocks, so the key has to be sent from this timer, which runs inside the box's
    // event loop. The first tick that sees the box presses the key; if a later tick still finds it
    // visible, the key did not work.
    connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      if (pressed) {
        // The key left it open: close it, or the test would wait for ever.
        stuck = true;
        box->done(QMessageBox::Ok);
        return;
      }
      // The text is read before the key is sent, since the key may close the box.
      text = box->text();
      pressed = true;
      QTest::keyClick(box, static_cast<Qt::Key>(key));
    });
    poll.start();
    host_->ShowMessage("Ряд задан");
    poll.stop();
    QCOMPARE(text, QString("Ряд задан"));
    QVERIFY(pressed);
    QVERIFY(!stuck);
    QVERIFY(!host_->BoxWaits());
  }

  void missingPictureIsReportedNamingTheFile() {
    const auto text =
        MessageBoxDuring([&] { QTest::mouseClick(Child("BPicture"), Qt::LeftButton); });
    QVERIFY(text.has_value());
    QVERIFY2(text->contains(kMissingPicture), qPrintable(*text));
    // A failed load must also leave the image without a picture.
    QVERIFY(Child<QLabel>("ImageMin")->pixmap().isNull());
  }

  // A misspelt control name is a programming fault: it must be reported, not crash.
  void unknownControlNameIsReportedByName() {
    const auto text =
        MessageBoxDuring([&] { QTest::mouseClick(Child("BUnknown"), Qt::LeftButton); });
    QVERIFY(text.has_value());
    QVERIFY2(text->contains("NoSuchControl"), qPrintable(*text));
  }

  // Failing ticks must not stack one error box on another while the first is open.
  void errorsWhileAnErrorBoxIsOpenAreDropped() {
    window_->onEvent = [](EventKind kind, std::string_view) {
      if (kind == EventKind::Tick) throw std::runtime_error(kHandlerErrorText);
    };
    int mostBoxesOpen = 0;
    int ticksWhenOpened = -1;
    int ticksWhileOpen = 0;
    bool closed = false;
    QElapsedTimer openFor;
    QTimer watcher;
    watcher.setInterval(20);
    // Every 20 ms this counts the visible boxes. The first sighting starts the clock and notes the
    // tick count; at 300 ms the difference is taken, so 4 ticks then and 21 now give 17.
    connect(&watcher, &QTimer::timeout, [&] {
      QList<QMessageBox*> boxes;
      // All top-level widgets are searched, because the active modal widget alone would hide a
      // second box stacked beneath it.
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible()) boxes << box;
      }
      mostBoxesOpen = std::max(mostBoxesOpen, static_cast<int>(boxes.size()));
      if (boxes.isEmpty()) return;
      const int ticks =
          window_->Count(EventKind::Tick, "Timer1") + window_->Count(EventKind::Tick, "Timer2");
      if (!openFor.isValid()) {
        openFor.start();
        ticksWhenOpened = ticks;
      }
      if (openFor.elapsed() < 300) return;
      ticksWhileOpen = ticks - ticksWhenOpened;
      // Both timers stop before the boxes close; otherwise the next failing tick could open a new
      // one.
      host_->SetTimerEnabled(Ctl("Timer1"), false);
      host_->SetTimerEnabled(Ctl("Timer2"), false);
      for (QMessageBox* box : boxes) box->done(QMessageBox::Ok);
      closed = true;
    });
    watcher.start();
    host_->SetTimerEnabled(Ctl("Timer1"), true);
    host_->SetTimerEnabled(Ctl("Timer2"), true);
    QTRY_VERIFY_WITH_TIMEOUT(closed, 5000);
    // Exactly one: zero would mean the error was never shown, two that boxes were stacked.
    QCOMPARE(mostBoxesOpen, 1);
    QVERIFY2(ticksWhileOpen >= 5, "failing ticks went on arriving while the box was open");
  }

  // The animations were designed for ticks no faster than about 16 ms, whatever the layout asks.
  void oneMillisecondTimerTicksNoFasterThanThePlatformPace() {
    QElapsedTimer elapsed;
    elapsed.start();
    host_->SetTimerEnabled(Ctl("Timer1"), true);
    QVERIFY(host_->IsTimerEnabled(Ctl("Timer1")));
    QTest::qWait(400);
    host_->SetTimerEnabled(Ctl("Timer1"), false);
    // The measured span is used because qWait may overrun its 400 ms. It starts before the timer
    // does and ends after it stops, so the limit is never too tight: 403 ms allows 403 / 16 + 1 =
    // 26 ticks.
    const qint64 span = elapsed.elapsed();
    const int ticks = window_->Count(EventKind::Tick, "Timer1");
    QVERIFY(!host_->IsTimerEnabled(Ctl("Timer1")));
    QVERIFY(ticks >= 1);
    QVERIFY2(ticks <= span / 16 + 1, qPrintable(QString("%1 ticks in %2 ms").arg(ticks).arg(span)));
  }

  void editFieldReportsKeyDownChangeAndKeyUpInThatOrder() {
    auto* edit = Child<QLineEdit>("Edit1");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_5);
    // The field already holds "15", and the typed 5 is added to it.
    QCOMPARE(edit->text(), QString("155"));
    // Key events carry the key code, 53 for the digit 5, while Change carries 0.
    QCOMPARE(EventsFrom("Edit1"), std::vector<RecordedEvent>({{EventKind::KeyDown, "Edit1", 53},
                                                              {EventKind::Change, "Edit1", 0},
                                                              {EventKind::KeyUp, "Edit1", 53}}));
  }

  void mousePressInTheEditFieldIsAClick() {
    QTest::mouseClick(Child("Edit1"), Qt::LeftButton);
    QCOMPARE(window_->Count(EventKind::Click, "Edit1"), 1);
  }

  void editFieldTakesNoCharacterBeyondItsLimit() {
    auto* edit = Child<QLineEdit>("Edit1");
    edit->clear();
    QTest::keyClicks(edit, "1234567");
    // Seven characters are typed and the first five stay; the field is cleared beforehand so that
    // its initial text takes up none of the limit.
    QCOMPARE(QString::fromStdString(host_->GetCaption(Ctl("Edit1"))), QString("12345"));
  }

  // The limit is the learner's: a longer text the program sets is shown whole, as "??????" is.
  void textSetByTheProgramIsNotCutToTheLimit() {
    host_->SetCaption(Ctl("Edit1"), "??????");
    QCOMPARE(QString::fromStdString(host_->GetCaption(Ctl("Edit1"))), QString("??????"));
    auto* edit = Child<QLineEdit>("Edit1");
    // Moves the cursor to the end without selecting, so the 7 would be appended rather than
    // replace a selection. The six characters already exceed the limit of five, so it is refused.
    edit->end(false);
    QTest::keyClicks(edit, "7");
    QCOMPARE(QString::fromStdString(host_->GetCaption(Ctl("Edit1"))), QString("??????"));
  }

  // Digits and letters keep their ASCII codes, but minus, delete and backspace need translating
  // from Qt's values. Both enter keys share 13, and F5 stands for keys without a code, reported as
  // 0.
  void keysCarryTheirVirtualKeyCodes_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("code");
    QTest::newRow("digit 0") << int(Qt::Key_0) << 48;
    QTest::newRow("digit 9") << int(Qt::Key_9) << 57;
    QTest::newRow("letter A") << int(Qt::Key_A) << 65;
    QTest::newRow("letter Z") << int(Qt::Key_Z) << 90;
    QTest::newRow("minus") << int(Qt::Key_Minus) << 189;
    QTest::newRow("delete") << int(Qt::Key_Delete) << 46;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << 8;
    QTest::newRow("space") << int(Qt::Key_Space) << 32;
    QTest::newRow("return") << int(Qt::Key_Return) << 13;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << 13;
    QTest::newRow("other") << int(Qt::Key_F5) << 0;
  }

  void keysCarryTheirVirtualKeyCodes() {
    QFETCH(int, key);
    QFETCH(int, code);
    QTest::keyClick(Child("Edit1"), static_cast<Qt::Key>(key));
    const std::vector<RecordedEvent> events = EventsFrom("Edit1");
    // Only the first and last events are compared, because a key that alters the text puts a
    // Change between them: a digit gives three events, F5 just two.
    QVERIFY(events.size() >= 2);
    QCOMPARE(events.front(), (RecordedEvent{EventKind::KeyDown, "Edit1", code}));
    QCOMPARE(events.back(), (RecordedEvent{EventKind::KeyUp, "Edit1", code}));
  }
};

// The pace the user chose last would change how fast the timers tick.
int main(int argc, char* argv[]) {
  return RunWithOwnSettings<HostEventsTest>(argc, argv);
}
#include "host_events_test.moc"
