// The real program started on the Qt host.

#include <QtTest>
#include <memory>

#include "program/program.h"
#include "qt/qt_host.h"

// Checks the state right after start-up: which windows exist, which one is visible and where, and
// which button has the keyboard focus. Qt Test calls init and cleanup around each test, so the
// Enter test, which switches windows, cannot affect the other one.
class StartupTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<Program> program_;

  QWidget* Top(WindowId id) const { return host_->WindowWidget(id); }

 private slots:
  void init() {
    host_ = std::make_unique<QtHost>();
    program_ = std::make_unique<Program>(*host_);
    StartUp(*program_, *host_);
  }

  void cleanup() {
    // The program was built on a reference to the host, so it goes first, while the host still
    // exists.
    program_.reset();
    host_.reset();
  }

  void onlyTheMainMenuWindowIsShownAtOneHundredOneHundred() {
    QWidget* mainMenu = Top(WindowId::TMainForm);
    QVERIFY(QTest::qWaitForWindowExposed(mainMenu));
    QCOMPARE(mainMenu->objectName(), QString("TMainForm"));
    QCOMPARE(mainMenu->windowTitle(), QString("Обучающая программа сортировок"));
    QCOMPARE(mainMenu->frameGeometry().topLeft(), QPoint(100, 100));
    for (WindowId id : kCreationOrder) {
      QVERIFY2(Top(id) != nullptr, WindowName(id).data());
      QCOMPARE(Top(id)->objectName(), QString::fromUtf8(WindowName(id).data()));
      QCOMPARE(Top(id)->isVisible(), id == WindowId::TMainForm);
    }
  }

  void enterRightAfterStartUpOpensTheStraightSelectionWindow() {
    // Keyboard focus belongs to the active window; before activation focusWidget() may be null and
    // there would be no widget to send Enter to.
    QVERIFY(QTest::qWaitForWindowActive(Top(WindowId::TMainForm)));
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused != nullptr);
    QCOMPARE(focused->objectName(), QString("BVibor"));
    QTest::keyClick(focused, Qt::Key_Return);
    QVERIFY(Top(WindowId::TForm1)->isVisible());
    QVERIFY(!Top(WindowId::TMainForm)->isVisible());
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
