// Start-up builds the widgets of the hidden windows after the main menu window has painted. A
// window built late must look and behave exactly as one built at start-up: whatever the logic did
// to its controls before they existed is on them, and its pixels are the same.

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "board/window_registry.h"
#include "fixture_window.h"
#include "program/program.h"
#include "qt/qt_host.h"

namespace {

// A host whose random draws repeat from run to run, so that two programs draw the same rows.
std::unique_ptr<QtHost> MakeHost(bool buildAtRealize) {
  return std::make_unique<QtHost>(
      QtHostOptions{.dataFolder = {}, .seedFromClock = false, .buildAtRealize = buildAtRealize});
}

// One program on its host.
struct Run {
  explicit Run(bool buildAtRealize)
      : host(MakeHost(buildAtRealize)), program(std::make_unique<Program>(*host)) {
    StartUp(*program, *host);
  }
  ~Run() {
    program.reset();
    host.reset();
  }
  std::unique_ptr<QtHost> host;
  std::unique_ptr<Program> program;
};

QString PictureKey(const QLabel* label) {
  const QPixmap pixmap = label->pixmap();
  if (pixmap.isNull()) return "none";
  const QImage image = pixmap.toImage();
  return QString("%1x%2 #%3")
      .arg(image.width())
      .arg(image.height())
      .arg(qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes())));
}

QString TextOf(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) return edit->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return {};
}

// Everything the learner could tell apart on a window's named widgets and menu items, one line
// each, in a fixed order.
QStringList Describe(const QWidget* window) {
  QStringList lines;
  for (const QWidget* widget : window->findChildren<QWidget*>()) {
    if (widget->objectName().isEmpty()) continue;
    const QRect place = widget->geometry();
    QString line = QString("%1 %2 at %3,%4 size %5x%6 %7 %8 text \"%9\" colour %10")
                       .arg(widget->objectName(), widget->metaObject()->className())
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height())
                       .arg(widget->isVisibleTo(window) ? "visible" : "hidden",
                            widget->isEnabled() ? "enabled" : "disabled", TextOf(widget),
                            widget->palette().color(QPalette::WindowText).name());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
      line += " picture " + PictureKey(label);
    lines << line;
  }
  for (const QAction* action : window->findChildren<QAction*>()) {
    if (action->objectName().isEmpty()) continue;
    lines << QString("%1 \"%2\" %3 %4 %5")
                 .arg(action->objectName(), action->text(),
                      action->isCheckable() ? (action->isChecked() ? "checked" : "unchecked")
                                            : "no mark",
                      action->isEnabled() ? "enabled" : "disabled",
                      action->isVisible() ? "visible" : "hidden");
  }
  lines.sort();
  return lines;
}

// The window shown by its host, as the screen shows it.
QImage ShownPixels(QtHost& host, WindowId id) {
  host.ShowWindow(id);
  QWidget* window = host.WindowWidget(id);
  if (!QTest::qWaitForWindowExposed(window)) return {};
  return window->grab().toImage();
}

// Delivers the ticks of the window's running timers until none runs, as a learner who waits
// would see them, so that no animation is half way when the window is looked at.
bool SettleAnimations(QtHost& host, const Window& window) {
  for (int tick = 0; tick < 100000; ++tick) {
    const LayoutRow* running = nullptr;
    for (const LayoutRow& row : window.Layout().controls) {
      if (row.kind == ControlKind::Timer &&
          host.IsTimerEnabled(Control(window.Id(), std::string(row.name))))
        running = &row;
    }
    if (running == nullptr) return true;
    host.Deliver(window.Id(), EventKind::Tick, running->name);
  }
  return false;
}

// A window as the learner first sees it, in a program of its own.
struct Look {
  QImage pixels;
  QStringList description;
  bool builtWhenFirstShown = false;  // its widgets did not exist until then
};

Look LookOf(bool buildAtRealize, WindowId id, const QStringList& clicksWhileHidden) {
  Run run(buildAtRealize);
  Look look;
  for (const QString& click : clicksWhileHidden) {
    run.host->Deliver(id, EventKind::Click, click.toStdString());
    if (!SettleAnimations(*run.host, run.program->Get(id))) return look;
  }
  look.builtWhenFirstShown = !run.host->HasBuiltControls(id);
  if (id != WindowId::TMainForm) run.host->HideWindow(WindowId::TMainForm);
  look.pixels = ShownPixels(*run.host, id);
  look.description = Describe(run.host->WindowWidget(id));
  return look;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int count = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) count += a.pixel(x, y) != b.pixel(x, y);
  return count;
}

// The error text of a host call, or "no error".
QString ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::exception& error) {
    return QString::fromUtf8(error.what());
  }
  return "no error";
}

// What the learner does to a demonstration window, delivered while it is still hidden: a new row
// (pictures, visibility, captions) and the first step (markers moved, buttons switched).
const QStringList kNewRowAndFirstStep = {"N2", "BBegin"};

}  // namespace

class LateBuildTest : public QObject {
  Q_OBJECT

 private slots:
  void theHiddenWindowsAreBuiltAfterTheMainMenuWindowHasPainted() {
    Run run(false);
    QVERIFY(run.host->HasBuiltControls(WindowId::TMainForm));
    for (WindowId id : kCreationOrder) {
      if (id != WindowId::TMainForm)
        QVERIFY2(!run.host->HasBuiltControls(id), WindowName(id).data());
    }
    QVERIFY(QTest::qWaitForWindowExposed(run.host->WindowWidget(WindowId::TMainForm)));
    for (WindowId id : kCreationOrder) {
      QTRY_VERIFY2(run.host->HasBuiltControls(id), WindowName(id).data());
    }
  }

  void aWindowBuiltLateLooksAsOneBuiltAtStartUp_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QStringList>("clicksWhileHidden");
    for (WindowId id : kCreationOrder) {
      const bool demonstration = FactsOf(id).demonstration;
      QTest::newRow(WindowName(id).data())
          << static_cast<int>(id) << (demonstration ? kNewRowAndFirstStep : QStringList());
    }
  }

  void aWindowBuiltLateLooksAsOneBuiltAtStartUp() {
    QFETCH(int, window);
    QFETCH(QStringList, clicksWhileHidden);
    const auto id = static_cast<WindowId>(window);
    const Look early = LookOf(true, id, clicksWhileHidden);
    const Look late = LookOf(false, id, clicksWhileHidden);
    QVERIFY(!early.builtWhenFirstShown);
    QCOMPARE(late.builtWhenFirstShown, id != WindowId::TMainForm);
    QVERIFY(!early.pixels.isNull());
    QCOMPARE(late.description, early.description);
    QVERIFY2(
        late.pixels == early.pixels,
        qPrintable(QString("%1 pixels differ").arg(DifferingPixels(late.pixels, early.pixels))));
  }

  void callsOnControlsBeforeTheirWidgetsExistAreAllApplied() {
    const auto late = MakeHost(false);
    FixtureWindow window(*late, WindowId::TForm1);
    late->Realize(window);
    const auto ctl = [](const char* name) { return Control(WindowId::TForm1, name); };

    // The calls made on both hosts, the late one's before its widgets exist.
    const auto change = [&](QtHost& host) {
      host.SetCaption(ctl("LComment"), "Последний комментарий");
      host.SetCaption(ctl("BBegin"), "Дальше");
      host.SetCaption(ctl("N2"), "Другой массив");
      host.SetLeft(ctl("LAuto"), 123);
      host.SetTop(ctl("LAuto"), 45);
      host.LoadPicture(ctl("ImageMin"), "Images/37.jpg");
      host.SetEnabled(ctl("BZamena"), false);
      host.SetEnabled(ctl("N6"), false);
      host.SetVisible(ctl("LNarrow"), false);
      host.SetFontColor(ctl("LCentred"), kRed);
    };
    late->SetCaption(ctl("LComment"), "Новый комментарий");  // the last one counts
    change(*late);
    late->SetTimerEnabled(ctl("Timer2"), true);  // timers exist from the start

    // Read back before the widgets exist, as the widgets would answer.
    QVERIFY(!late->HasBuiltControls(WindowId::TForm1));
    QCOMPARE(late->GetCaption(ctl("LComment")), std::string("Последний комментарий"));
    QCOMPARE(late->GetCaption(ctl("Edit1")), std::string("15"));
    QCOMPARE(late->GetCaption(ctl("N5")), std::string(""));  // a separator has no text
    QCOMPARE(late->GetLeft(ctl("LAuto")), 123);
    QCOMPARE(late->GetTop(ctl("LAuto")), 45);
    QCOMPARE(late->GetLeft(ctl("BBegin")), 10);
    QVERIFY(late->IsTimerEnabled(ctl("Timer2")));
    QVERIFY(!late->HasBuiltControls(WindowId::TForm1));

    QWidget* top = late->WindowWidget(WindowId::TForm1);  // builds the widgets
    QVERIFY(late->HasBuiltControls(WindowId::TForm1));
    QCOMPARE(top->findChild<QLabel*>("LComment")->text(), QString("Последний комментарий"));
    QCOMPARE(top->findChild<QAbstractButton*>("BBegin")->text(), QString("Дальше"));
    QCOMPARE(top->findChild<QAction*>("N2")->text(), QString("Другой массив"));
    QCOMPARE(top->findChild<QLabel*>("LAuto")->pos(), QPoint(123, 45));
    QVERIFY(!top->findChild<QLabel*>("ImageMin")->pixmap().isNull());
    QVERIFY(!top->findChild<QWidget*>("BZamena")->isEnabled());
    QVERIFY(!top->findChild<QAction*>("N6")->isEnabled());
    QVERIFY(!top->findChild<QWidget*>("LNarrow")->isVisibleTo(top));
    QCOMPARE(top->findChild<QWidget*>("LCentred")->palette().color(QPalette::WindowText),
             QColor(255, 0, 0));

    // The same calls on a window built at once leave the same widgets.
    const auto early = MakeHost(true);
    FixtureWindow twin(*early, WindowId::TForm1);
    early->Realize(twin);
    change(*early);
    QCOMPARE(Describe(top), Describe(early->WindowWidget(WindowId::TForm1)));
  }

  void aMisusedControlFailsAlikeBeforeAndAfterItsWidgetExists() {
    const auto late = MakeHost(false);
    const auto early = MakeHost(true);
    FixtureWindow lateWindow(*late, WindowId::TForm1);
    FixtureWindow earlyWindow(*early, WindowId::TForm1);
    late->Realize(lateWindow);
    early->Realize(earlyWindow);
    const auto ctl = [](const char* name) { return Control(WindowId::TForm1, name); };
    const std::vector<std::function<void(QtHost&)>> misuses = {
        [&](QtHost& host) { host.SetCaption(ctl("ImageMin"), "x"); },
        [&](QtHost& host) { host.GetCaption(ctl("PanelVibor1")); },
        [&](QtHost& host) { host.SetCaption(ctl("NoSuchControl"), "x"); },
        [&](QtHost& host) { host.SetEnabled(ctl("Timer1"), false); },
        [&](QtHost& host) { host.SetTimerEnabled(ctl("LComment"), true); },
        [&](QtHost& host) { host.IsTimerEnabled(ctl("BBegin")); },
        [&](QtHost& host) { host.GetLeft(ctl("N2")); },
        [&](QtHost& host) { host.SetTop(ctl("N6"), 3); },
        [&](QtHost& host) { host.SetFontColor(ctl("N2"), kRed); },
        [&](QtHost& host) { host.SetChecked(ctl("N2"), true); },
        [&](QtHost& host) { host.LoadPicture(ctl("LComment"), "Images/37.jpg"); },
        [&](QtHost& host) { host.LoadPicture(ctl("ImageMin"), kMissingPicture); },
        [&](QtHost& host) { host.ClearPicture(ctl("BBegin")); },
    };
    for (const auto& misuse : misuses) {
      const QString lateError = ErrorOf([&] { misuse(*late); });
      QVERIFY(lateError != "no error");
      QCOMPARE(lateError, ErrorOf([&] { misuse(*early); }));
    }
    QVERIFY(!late->HasBuiltControls(WindowId::TForm1));
  }
};

QTEST_MAIN(LateBuildTest)
#include "late_build_test.moc"
