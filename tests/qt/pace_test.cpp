// The animation pace on the real Qt host: the same ticks at every pace, only the time between
// them changes; the choice is the program's and outlives a restart.

#include "e2e_driver.h"

namespace {

// Where the user's settings go during this test (set before the application starts).
QString gConfigFolder;

// Sets the own row `values` in `id` through "Свой массив...", as a learner does; a message box
// on the way is a failure, noted in the session's problems and dismissed.
void SetOwnRow(E2eSession& session, WindowId id, const QString& values) {
  std::unique_ptr<QTimer> boxWatch;
  auto watch = session.WhenModalShows(
      [](QWidget* modal) { return modal->objectName() == "TOwnValues"; },
      [&](QWidget* dialog) {
        boxWatch = session.WhenModalShows([](QWidget*) { return false; }, [](QWidget*) {});
        E2eSession::TypeInto(dialog->findChild<QLineEdit*>("EditValues"), values);
        QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonOk"), Qt::LeftButton);
        // Whatever went wrong, the dialog must not stay open and hold the test.
        if (dialog->isVisible()) dialog->close();
      });
  QVERIFY(session.TriggerMenu(id, "NOwnValues"));
}

bool Checked(E2eSession& session, WindowId id, const QString& item) {
  const auto* action = session.Find<QAction>(id, item);
  return action != nullptr && action->isChecked();
}

}  // namespace

class PaceTest : public QObject {
  Q_OBJECT

 private slots:
  // One exchange of the bubble window takes 55 ticks of its timer at every pace: 55 timer
  // events of 16 ms at the normal pace, 55 of 32 ms at the slow one, and 14 of 16 ms at the
  // fast one, whose events carry four ticks each (the last one only the three left).
  void eachPaceTakesTheSameTicksAndOnlyTheTimeBetweenThemChanges_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("timerEvents");
    QTest::newRow("normal") << "NSpeedNormal" << 16 << 55;
    QTest::newRow("slow") << "NSpeedSlow" << 32 << 55;
    QTest::newRow("fast") << "NSpeedFast" << 16 << 14;
  }

  void eachPaceTakesTheSameTicksAndOnlyTheTimeBetweenThemChanges() {
    QFETCH(QString, item);
    QFETCH(int, interval);
    QFETCH(int, timerEvents);
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, "BitBtn4"));
    QVERIFY(session.TriggerMenu(WindowId::TForm5, item));
    SetOwnRow(session, WindowId::TForm5, "30 10");
    QVERIFY2(session.Problems().isEmpty(), qPrintable(session.Problems().join("; ")));
    QCOMPARE(session.Values(WindowId::TForm5), (std::vector<int>{30, 10}));
    auto* timer = session.Find<QTimer>(WindowId::TForm5, "Timer1");
    QVERIFY(timer != nullptr);
    QCOMPARE(timer->interval(), interval);
    int events = 0;
    QObject::connect(timer, &QTimer::timeout, [&] { ++events; });
    QVERIFY(session.Click(WindowId::TForm5, "BBegin"));
    QVERIFY(session.Click(WindowId::TForm5, "BPoisk"));
    QVERIFY(session.Click(WindowId::TForm5, "BZamena"));
    QVERIFY(timer->isActive());
    QVERIFY(QTest::qWaitFor([&] { return !timer->isActive(); }, kStepWaitMs));
    QCOMPARE(events, timerEvents);
    // The animation ended exactly where it ends at the normal pace.
    QCOMPARE(session.Find<QLabel>(WindowId::TForm5, "Image1")->pos(), E2eSession::Slot(1));
    QCOMPARE(session.Find<QLabel>(WindowId::TForm5, "Image2")->pos(), E2eSession::Slot(2));
    QCOMPARE(session.Text(WindowId::TForm5, "LPeres"), QStringLiteral("1"));
    QVERIFY(session.BannerUp(WindowId::TForm5));
    QVERIFY(session.Problems().isEmpty());
  }

  void theChosenPaceShowsInEveryWindowAndIsRememberedAcrossARestart() {
    {
      E2eSession session;
      QVERIFY(session.Click(WindowId::TMainForm, "BVibor"));
      QVERIFY(session.TriggerMenu(WindowId::TForm1, "NSpeedSlow"));
      for (WindowId window : kDemoWindows) {
        QVERIFY(Checked(session, window, "NSpeedSlow"));
        QVERIFY(!Checked(session, window, "NSpeedNormal"));
        QVERIFY(!Checked(session, window, "NSpeedFast"));
      }
    }
    QVERIFY(QFile::exists(gConfigFolder + "/sortdemo/sortdemo.conf"));
    {
      E2eSession restarted;
      QCOMPARE(restarted.Host().GetTimerPace(), TimerPace::Slow);
      for (WindowId window : kDemoWindows) {
        const BoardParams& params = ParamsOf(window);
        QVERIFY(Checked(restarted, params.window, "NSpeedSlow"));
        QVERIFY(!Checked(restarted, params.window, "NSpeedNormal"));
        QCOMPARE(restarted.Find<QTimer>(params.window, "Timer1")->interval(),
                 2 * std::max(params.timers.front().intervalMs, 16));
      }
      QVERIFY(restarted.Click(WindowId::TMainForm, "BitBtn2"));
      QVERIFY(restarted.TriggerMenu(WindowId::TForm3, "NSpeedNormal"));
    }
    E2eSession again;
    QCOMPARE(again.Host().GetTimerPace(), TimerPace::Normal);
    QVERIFY(Checked(again, WindowId::TForm7, "NSpeedNormal"));
  }
};

int main(int argc, char* argv[]) {
  return RunWithOwnSettings<PaceTest>(argc, argv, &gConfigFolder);
}

#include "pace_test.moc"
