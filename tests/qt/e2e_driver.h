#pragma once

// Drives the real program on the Qt host the way a learner does: mouse clicks on the real
// buttons, the window menu, the element count dialog and the message boxes, with the real timers
// running. Checks stay in the tests; the driver only acts and reports what it saw.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/board_params.h"
#include "board/window_registry.h"
#include "program/program.h"
#include "qt/jpeg_loader.h"
#include "qt/qt_host.h"
#include "tests/qt/own_settings.h"

// The main menu's button that opens the window.
inline QString OpenerOf(WindowId id) {
  const std::string_view button = FactsOf(id).mainMenuButton;
  return QString::fromUtf8(button.data(), static_cast<qsizetype>(button.size()));
}

// The columns "window" and "opener" of a data-driven test, with a row for every demonstration
// window in main menu order.
inline void AddDemonstrationWindowRows() {
  QTest::addColumn<int>("window");
  QTest::addColumn<QString>("opener");
  for (WindowId id : kDemoWindows)
    QTest::newRow(WindowName(id).data()) << static_cast<int>(id) << OpenerOf(id);
}

// Every wait is bounded, so that a stuck window fails the test instead of hanging it.
inline constexpr int kStepWaitMs = 10000;

class E2eSession {
 public:
  E2eSession() : program_(host_) { StartUp(program_, host_); }

  QtHost& Host() { return host_; }
  Program& Windows() { return program_; }
  std::vector<int> Values(WindowId id) { return program_.Get(id).Values(); }
  // Whatever a modal watcher met that it did not wait for.
  const QStringList& Problems() const { return problems_; }

  QWidget* Top(WindowId id) const { return host_.WindowWidget(id); }

  template <class T = QWidget>
  T* Find(WindowId id, const QString& name) const {
    return Top(id)->findChild<T*>(name);
  }

  QString Text(WindowId id, const QString& label) const {
    const auto* found = Find<QLabel>(id, label);
    return found ? found->text() : QStringLiteral("<no label %1>").arg(label);
  }

  bool Click(WindowId id, const QString& button) {
    auto* found = Find<QPushButton>(id, button);
    if (found == nullptr) return false;
    QTest::mouseClick(found, Qt::LeftButton, Qt::NoModifier, found->rect().center());
    return true;
  }

  bool TriggerMenu(WindowId id, const QString& item) {
    auto* action = Find<QAction>(id, item);
    if (action == nullptr) return false;
    action->trigger();
    return true;
  }

  bool AnyTimerRunning(WindowId id) const {
    return std::ranges::any_of(ParamsOf(id).timers, [&](const TimerParams& timer) {
      return host_.IsTimerEnabled(Control(id, std::string(timer.name)));
    });
  }

  // The step button a learner can click now, or nullptr while none is enabled.
  QPushButton* EnabledStepButton(WindowId id) const {
    for (const StepButton& step : ParamsOf(id).stepButtons) {
      auto* button = Find<QPushButton>(id, QString::fromUtf8(step.name.data(), step.name.size()));
      if (button != nullptr && button->isEnabled()) return button;
    }
    return nullptr;
  }

  bool BannerUp(WindowId id) const {
    const auto* banner = Find<QLabel>(id, "LRezultVibor");
    return banner != nullptr && banner->isVisible();
  }

  // Clicks whichever step button is enabled, waiting for the animations in between, until the
  // banner is up and every timer of the window has stopped. Returns the clicks it took, or -1
  // when the window got stuck or needed more than `maxClicks`.
  int SortToTheEnd(WindowId id, int maxClicks) {
    for (int clicks = 0; clicks <= maxClicks; ++clicks) {
      const bool ready = QTest::qWaitFor(
          [&] {
            return EnabledStepButton(id) != nullptr || (BannerUp(id) && !AnyTimerRunning(id));
          },
          kStepWaitMs);
      if (!ready) return -1;
      if (QPushButton* button = EnabledStepButton(id)) {
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
      } else {
        return clicks;
      }
    }
    return -1;
  }

  // Sorts to the banner one event at a time, so that every position of every animation is seen:
  // ticks each running timer of the window in turn, answers an open question of "Проверь себя"
  // with "Да" and "Нет" alternately, and otherwise clicks the enabled step button. `look(waiting)`
  // runs before every tick and click; `waiting`: no timer runs, the window waits for the learner.
  // Returns the questions answered.
  template <class Look>
  int SortByHand(WindowId id, Look look) {
    int questions = 0;
    for (int event = 0; event < 200000; ++event) {
      const bool waiting = !AnyTimerRunning(id);
      look(waiting);
      if (!waiting) {
        for (const TimerParams& timer : ParamsOf(id).timers) {
          if (host_.IsTimerEnabled(Control(id, std::string(timer.name))))
            host_.Deliver(id, EventKind::Tick, timer.name);
        }
        continue;
      }
      if (Find(id, "BYes")->isVisible()) {
        ++questions;
        Click(id, questions % 2 == 1 ? "BYes" : "BNo");
        continue;
      }
      QPushButton* step = EnabledStepButton(id);
      if (step == nullptr) break;
      QTest::mouseClick(step, Qt::LeftButton, Qt::NoModifier, step->rect().center());
    }
    return questions;
  }

  // Types into an edit field as a person does: click into it, select all, delete, type.
  static void TypeInto(QLineEdit* edit, const QString& text) {
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  // Runs `act` on the modal widget that `wanted` picks, as soon as the event loop shows one:
  // the program's dialog and message boxes block their caller, so a person's answer must come
  // from the event loop. A message box it does not want is noted as a problem and dismissed.
  // The watch ends when it has acted or when the returned handle goes away.
  std::unique_ptr<QTimer> WhenModalShows(std::function<bool(QWidget*)> wanted,
                                         std::function<void(QWidget*)> act) {
    auto watch = std::make_unique<QTimer>();
    watch->setInterval(10);
    QTimer* self = watch.get();
    QObject::connect(self, &QTimer::timeout, self, [this, self, wanted, act] {
      QWidget* modal = QApplication::activeModalWidget();
      if (modal == nullptr) return;
      if (wanted(modal)) {
        self->stop();
        act(modal);
      } else if (IsMessageBox(modal)) {
        problems_ << QStringLiteral("unexpected message: %1").arg(MessageText(modal));
        Dismiss(modal);
      }
    });
    watch->start();
    return watch;
  }

  static bool IsMessageBox(QWidget* widget) { return qobject_cast<QMessageBox*>(widget); }

  static QString MessageText(QWidget* widget) {
    const auto* box = qobject_cast<QMessageBox*>(widget);
    return box ? box->text() : QString();
  }

  static void Dismiss(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      QAbstractButton* ok = box->button(QMessageBox::Ok);
      if (ok != nullptr) {
        QTest::mouseClick(ok, Qt::LeftButton);
        return;
      }
    }
    modal->close();
  }

  // "Изменить N" of window `id`: answers the element count dialog with each text in turn,
  // clicking "Ok" after each. Returns the texts of the message boxes the answers brought up,
  // each dismissed with its OK button as a person would.
  QStringList ChangeCount(WindowId id, const QStringList& answers) {
    QStringList messages;
    bool dialogSeen = false;
    auto dialogWatch = WhenModalShows(
        [](QWidget* modal) { return modal->objectName() == "TFromN"; },
        [&](QWidget* dialog) {
          dialogSeen = true;
          for (const QString& answer : answers) {
            TypeInto(dialog->findChild<QLineEdit*>("Edit1"), answer);
            auto boxWatch = WhenModalShows(IsMessageBox, [&](QWidget* box) {
              messages << MessageText(box);
              Dismiss(box);
            });
            QTest::mouseClick(dialog->findChild<QPushButton*>("Button1"), Qt::LeftButton);
          }
          if (dialog->isVisible()) {
            problems_ << "the element count dialog stayed open";
            dialog->close();
          }
        });
    if (!TriggerMenu(id, "N8")) problems_ << "no menu item N8";
    if (!dialogSeen) problems_ << "the element count dialog did not open";
    return messages;
  }

  // The picture file `path` as the tiles show it.
  static QImage PictureOf(const std::string& path) {
    const DecodedPicture picture = LoadJpegFile(path);
    return QImage(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
                  QImage::Format_RGB888)
        .convertToFormat(QImage::Format_RGB32);
  }

  static QImage Shown(const QLabel* tile) {
    return tile->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  }

  // Where tile k stands at rest in the selection, bubble and insertion windows.
  static QPoint Slot(int k) { return QPoint(50 * k - 26, 220); }

  // Empty when tiles 1..N stand in their slots showing the pictures of A[1..N] and every other
  // tile is hidden; otherwise what a learner would see wrong.
  QString TileRowProblem(WindowId id) {
    const std::vector<int> values = Values(id);
    for (int k = 1; k <= ParamsOf(id).tileCount; ++k) {
      const auto* tile = Find<QLabel>(id, QStringLiteral("Image%1").arg(k));
      if (tile == nullptr) return QStringLiteral("no tile %1").arg(k);
      const bool inRow = k <= static_cast<int>(values.size());
      if (tile->isVisible() != inRow)
        return QStringLiteral("tile %1 visible: %2").arg(k).arg(!inRow);
      if (!inRow) continue;
      if (tile->pos() != Slot(k)) {
        return QStringLiteral("tile %1 at %2,%3").arg(k).arg(tile->x()).arg(tile->y());
      }
      const std::string path = "Images/" + std::to_string(values[k - 1]) + ".jpg";
      if (Shown(tile) != PictureOf(path)) {
        return QStringLiteral("tile %1 does not show %2").arg(k).arg(QString::fromStdString(path));
      }
    }
    return {};
  }

 private:
  QtHost host_;
  Program program_;
  QStringList problems_;
};
