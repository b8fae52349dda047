// What a screen reader is told by the real program on the Qt host: every widget a learner can
// see has a name, the tiles say their place and value, the comment line's changes are said as a
// live text's, once each, and a move is announced once, when its tiles have landed.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <string>
#include <vector>

#include "board/board_params.h"
#include "board/window_registry.h"
#include "program/program.h"
#include "qt/qt_host.h"
#include "tests/qt/own_settings.h"

namespace {

// The events Qt raised for screen readers, as they came.
struct Heard {
  QPointer<QObject> object;
  QAccessible::Event type;
  QString removed;
  QString inserted;
};
std::vector<Heard>& Events() {
  static std::vector<Heard> events;
  return events;
}

void Listen(QAccessibleEvent* event) {
  Heard heard{event->object(), event->type(), {}, {}};
  if (event->type() == QAccessible::TextUpdated) {
    const auto* update = static_cast<QAccessibleTextUpdateEvent*>(event);
    heard.removed = update->textRemoved();
    heard.inserted = update->textInserted();
  }
  Events().push_back(heard);
}

std::vector<Heard> EventsOf(const QObject* object, QAccessible::Event type) {
  std::vector<Heard> found;
  for (const Heard& heard : Events())
    if (heard.object == object && heard.type == type) found.push_back(heard);
  return found;
}

QString NameOf(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<Program> program_;
  QStringList unnamed_;  // "window control (kind)", each once
  int looked_ = 0;

  QWidget* Top(WindowId id) const { return host_->WindowWidget(id); }

  template <class T = QWidget>
  T* Find(WindowId id, std::string_view name) const {
    return Top(id)->findChild<T*>(Q(name));
  }

  // Notes every widget of the window on the screen that a screen reader would find without a
  // name: the window itself and the widgets of its layout.
  void LookForUnnamed(WindowId id) {
    QCoreApplication::processEvents();
    QWidget* top = Top(id);
    if (!top->isVisible()) return;
    const WindowLayout& layout = program_->Get(id).Layout();
    const auto note = [&](const QString& what) {
      if (!unnamed_.contains(what)) unnamed_ << what;
    };
    ++looked_;
    if (NameOf(top).isEmpty()) note(Q(WindowName(id)) + " (window)");
    for (const LayoutRow& row : layout.controls) {
      if (!KindFacts(row.kind).drawn) continue;
      QWidget* widget = top->findChild<QWidget*>(Q(row.name));
      QVERIFY2(widget != nullptr, qPrintable(Q(WindowName(id)) + " " + Q(row.name)));
      if (!widget->isVisible()) continue;
      ++looked_;
      if (NameOf(widget).isEmpty())
        note(QStringLiteral("%1 %2 (%3)")
                 .arg(Q(WindowName(id)), Q(row.name), Q(KindFacts(row.kind).name)));
    }
  }

  // Whether a timer of the window runs.
  bool Moving(WindowId id) const {
    for (const TimerParams& timer : ParamsOf(id).timers)
      if (host_->IsTimerEnabled(Control(id, std::string(timer.name)))) return true;
    return false;
  }

  // One tick of every running timer of the window.
  void TickOnce(WindowId id) {
    for (const TimerParams& timer : ParamsOf(id).timers)
      if (host_->IsTimerEnabled(Control(id, std::string(timer.name))))
        host_->Deliver(id, EventKind::Tick, timer.name);
  }

  // The step button a learner can click now, or nullptr.
  QPushButton* EnabledStep(WindowId id) const {
    for (const ::StepButton& step : ParamsOf(id).stepButtons) {
      auto* button = Find<QPushButton>(id, step.name);
      if (button != nullptr && button->isEnabled() && button->isVisible()) return button;
    }
    return nullptr;
  }

  // Runs the action with the dialog it opens modally answered by `inDialog`, then closed.
  void WithDialog(WindowId dialog, const std::function<void()>& open,
                  const std::function<void()>& inDialog) {
    bool seen = false;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
      if (seen || !Top(dialog)->isVisible()) return;
      seen = true;
      inDialog();
      host_->HideWindow(dialog);
    });
    watch.start();
    open();
    watch.stop();
    QVERIFY2(seen, WindowName(dialog).data());
  }

 private slots:
  void initTestCase() {
    // The offscreen platform has no screen reader to wake Qt's accessibility: the test is one.
    QAccessible::installUpdateHandler(Listen);
    QPlatformAccessibility* platform =
        QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform != nullptr);
    platform->setActive(true);
    QVERIFY(QAccessible::isActive());
  }

  void init() {
    host_ = std::make_unique<QtHost>(
        QtHostOptions{.seedFromClock = false, .language = Language::Russian});
    program_ = std::make_unique<Program>(*host_);
    StartUp(*program_, *host_);
    Events().clear();
  }

  void cleanup() {
    program_.reset();
    host_.reset();
  }

  // The main menu, each method window opened from it with a row set and sorted step by step to
  // its banner, its count dialog and own row dialog, the lesson window and the comparison window.
  void everyWidgetOnTheScreenHasANameForScreenReaders() {
    LookForUnnamed(WindowId::TMainForm);
    for (WindowId id : kCreationOrder) {
      const std::string_view opener = FactsOf(id).mainMenuButton;
      if (opener.empty()) continue;
      host_->ShowWindow(WindowId::TMainForm);
      host_->Click(WindowId::TMainForm, opener);
      QVERIFY2(Top(id)->isVisible(), WindowName(id).data());
      LookForUnnamed(id);
      if (!FactsOf(id).demonstration) {
        host_->HideWindow(id);
        continue;
      }
      // The dialogs of the learner menu, where the window has them.
      const WindowLayout& layout = program_->Get(id).Layout();
      if (layout.Find("N8") != nullptr)
        WithDialog(
            WindowId::TFromN, [&] { host_->Menu(id, "N8"); },
            [&] { LookForUnnamed(WindowId::TFromN); });
      if (layout.Find("NOwnValues") != nullptr)
        WithDialog(
            WindowId::TOwnValues, [&] { host_->Menu(id, "NOwnValues"); },
            [&] { LookForUnnamed(WindowId::TOwnValues); });
      host_->Menu(id, "N2");
      LookForUnnamed(id);
      for (int step = 0; step < 200000 && !Find(id, "LRezultVibor")->isVisible(); ++step) {
        if (Moving(id)) {
          TickOnce(id);
          continue;
        }
        QPushButton* button = EnabledStep(id);
        QVERIFY2(button != nullptr, WindowName(id).data());
        QTest::mouseClick(button, Qt::LeftButton);
        LookForUnnamed(id);
      }
      host_->Settle();
      QVERIFY2(Find(id, "LRezultVibor")->isVisible(), WindowName(id).data());
      LookForUnnamed(id);
      if (id == WindowId::TForm5) {
        host_->ScriptFileChoice("Lessons/all_methods.urok");
        host_->Menu(id, "NLesson");
        QVERIFY(Top(WindowId::TLesson)->isVisible());
        LookForUnnamed(WindowId::TLesson);
        host_->HideWindow(WindowId::TLesson);
      }
      host_->HideWindow(id);
    }
    QVERIFY(looked_ > 500);
    QVERIFY2(unnamed_.isEmpty(), qPrintable("no name: " + unnamed_.join(", ")));
  }

  // Each tile is "A[k] = v" while the row rests: its place and the value it shows.
  void theTilesSayTheirPlaceAndValue() {
    for (WindowId id : kDemoWindows) {
      host_->ShowWindow(id);
      for (const char* row : {"N2", "NDescending", "NFewDistinct"}) {
        host_->Menu(id, row);
        host_->Settle();
        const std::vector<int> values = program_->Get(id).Values();
        QVERIFY(!values.empty());
        for (std::size_t k = 1; k <= values.size(); ++k) {
          const QString expected = QStringLiteral("A[%1] = %2").arg(k).arg(values[k - 1]);
          auto* tile = Find<QLabel>(id, "Image" + std::to_string(k));
          QVERIFY(tile != nullptr);
          QCOMPARE(QAccessible::queryAccessibleInterface(tile)->role(), QAccessible::Graphic);
          QCOMPARE(NameOf(tile), expected);
        }
      }
      host_->HideWindow(id);
    }
  }

  // Every change of the comment line is said once, as a live text's: its name changed and its
  // text was replaced by the new one; an action that leaves it as it was says nothing.
  void theCommentLinesChangesAreSaidOnceEach() {
    for (WindowId id : kDemoWindows) {
      host_->ShowWindow(id);
      host_->Menu(id, "N2");
      auto* comment = Find<QLabel>(id, "LComment");
      QVERIFY(comment != nullptr);
      QVERIFY(QAccessible::queryAccessibleInterface(comment)->textInterface() != nullptr);
      int changes = 0;
      for (int step = 0; step < 200000 && !Find(id, "LRezultVibor")->isVisible(); ++step) {
        const QString before = comment->text();
        Events().clear();
        if (Moving(id)) {
          TickOnce(id);
        } else {
          QPushButton* button = EnabledStep(id);
          QVERIFY2(button != nullptr, WindowName(id).data());
          QTest::mouseClick(button, Qt::LeftButton);
        }
        const std::vector<Heard> replaced = EventsOf(comment, QAccessible::TextUpdated);
        const QString where = QStringLiteral("%1 step %2").arg(Q(WindowName(id))).arg(step);
        // The replacements lead from the text before to the text now, each a change.
        QString said = before;
        for (const Heard& heard : replaced) {
          QVERIFY2(heard.removed == said, qPrintable(where));
          QVERIFY2(heard.inserted != heard.removed, qPrintable(where));
          said = heard.inserted;
        }
        QVERIFY2(said == comment->text(), qPrintable(where));
        QCOMPARE(EventsOf(comment, QAccessible::NameChanged).size(), replaced.size());
        changes += static_cast<int>(replaced.size());
      }
      QVERIFY2(Find(id, "LRezultVibor")->isVisible(), WindowName(id).data());
      QVERIFY2(changes > 3, WindowName(id).data());
      host_->HideWindow(id);
    }
  }

  // A move of the bubble window is announced once its tiles have landed, not while they travel,
  // and the announcer says where they stand now.
  void aMoveIsAnnouncedOnceWhenItsTilesHaveLanded() {
    const WindowId id = WindowId::TForm5;
    host_->ShowWindow(id);
    host_->ScriptValues(id, std::vector<int>{5, 9, 1, 7, 3, 8});
    host_->Menu(id, "N2");
    QWidget* announcer = host_->AnnouncerOf(id);
    QVERIFY(announcer != nullptr);
    QVERIFY(!announcer->isVisibleTo(Top(id)) || announcer->size() == QSize(1, 1));
    QCOMPARE(announcer->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::StatusBar);
    int moves = 0;
    for (int step = 0; step < 400 && moves < 3; ++step) {
      QPushButton* button = EnabledStep(id);
      QVERIFY(button != nullptr);
      Events().clear();
      QTest::mouseClick(button, Qt::LeftButton);
      if (!Moving(id)) continue;
      // The tiles travel: nothing is announced at any tick until they stop.
      int ticks = 0;
      while (Moving(id)) {
        QVERIFY(EventsOf(announcer, QAccessible::TextUpdated).empty());
        TickOnce(id);
        QVERIFY(++ticks < 1000);
      }
      QVERIFY(ticks > 1);
      const std::vector<Heard> said = EventsOf(announcer, QAccessible::TextUpdated);
      QCOMPARE(said.size(), std::size_t(1));
      QCOMPARE(said.front().inserted, Q(host_->LastAnnouncement(id)));
      QCOMPARE(NameOf(announcer), said.front().inserted);
      // It names the tiles where they landed, as they now say themselves.
      for (const QString& part : said.front().inserted.split(", ")) {
        const int bracket = part.indexOf(']');
        QVERIFY2(part.startsWith("A[") && bracket > 2, qPrintable(part));
        QCOMPARE(NameOf(Find(id, "Image" + part.mid(2, bracket - 2).toStdString())), part);
      }
      ++moves;
    }
    QCOMPARE(moves, 3);
  }
};

int main(int argc, char* argv[]) {
  return RunWithOwnSettings<AccessibilityTest>(argc, argv);
}
#include "accessibility_test.moc"
