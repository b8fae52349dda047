#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "qt/qt_host.h"
#include "testing/qt/qt_tick_gate.h"
#include "testing/qt/qt_work_folder.h"
#include "testing/scenario_host.h"
#include "testing/scenario_runner.h"

// The scenario host on the real Qt host, offscreen: clicks, pointer moves and keys are real
// input events delivered through the window system layer to the widget under the pointer or in
// focus, timer ticks come from the runner instead of the clock, one by one at every pace, and
// everything a scenario checks is read back from the widgets by their object names. The program's
// message boxes are read and answered with a click on their OK button; while its modal dialog is
// shown, the following lines run from inside the dialog's own event loop.
class QtScenarioHost final : public QObject, public ScenarioHost {
  Q_OBJECT

 public:
  // Needs a QApplication; the program works in `folder` (its working directory).
  explicit QtScenarioHost(QtWorkFolder& folder);
  ~QtScenarioHost() override;

  WindowHost& Host() override { return host_; }
  void ScriptValues(WindowId window, std::span<const int> values) override;
  void FailPicture(std::string path) override;
  void ScriptFileChoice(std::optional<std::string> path) override;
  void EndPictureFailures() override;
  void Click(WindowId window, std::string_view control) override;
  void Hover(WindowId window, std::string_view control) override;
  void Menu(WindowId window, std::string_view item) override;
  void CloseBox(WindowId window) override;
  void Key(WindowId window, std::string_view control, int code) override;
  void MenuLetter(WindowId window, std::string_view letter, bool alt) override;
  void MenuKey(WindowId window, int code) override;
  void MenuAlt(WindowId window) override;
  void CtrlLetter(WindowId window, std::string_view letter) override;
  void Type(WindowId window, std::string_view edit, std::string_view text) override;
  void Paste(WindowId window, std::string_view edit, std::string_view text) override;
  int Tick(WindowId window, std::string_view timer, int count) override;
  std::optional<Control> Settle(int rounds) override;
  bool IsRealized(WindowId window) const override;
  const Window* WindowOf(WindowId window) const override;
  std::optional<ControlRecord> Observe(WindowId window, std::string_view name) override;
  bool IsShown(WindowId window) const override;
  // The text of the window's announcer, as its accessibility interface gives it.
  std::string LastAnnouncement(WindowId window) override;
  std::vector<std::string> KeyboardOrder(WindowId window) override;
  std::optional<std::string> Focused(WindowId window) override;
  std::vector<std::string> MenuPath(WindowId window) override;
  bool Ended() const override;
  std::optional<std::string> PendingMessage() override;
  std::optional<std::string> TakeMessage() override;
  std::vector<std::string> Opened() const override;
  void SetContinuation(ContinueLines continueLines) override;

 public slots:
  // The desktop's handler of file addresses: the system's open action lands here.
  void Open(const QUrl& url);

 private:
  // Runs one action of the learner or the clock, answering the modal windows it opens.
  void Act(const std::function<void()>& action);
  void AnswerNewModal();
  void AnswerModal(QWidget* modal);
  // The realized window; raises std::logic_error before start-up.
  const Window& Realized(WindowId window) const;
  // The window's timer of that name, running or not; nullptr when it has none.
  QTimer* TimerOf(WindowId window, std::string_view name) const;

  QtWorkFolder& folder_;
  QtHost host_;
  QtTickGate ticks_;
  ContinueLines continueLines_;
  QTimer idleWatch_;
  // The modal windows being answered, innermost last.
  std::vector<QWidget*> answering_;
  std::deque<std::string> messages_;
  std::vector<std::string> opened_;
};

// Runs the files on the Qt host (offscreen), each on fresh hosts in a private copy of the
// working directory's Images/ and Help/. Creates the application object; returns as
// RunScenarioFiles does.
using QtProgramFactory = std::function<std::unique_ptr<ScenarioProgram>(WindowHost&)>;
int RunScenarioFilesOnQt(std::span<const std::string> paths, const QtProgramFactory& makeProgram,
                         std::ostream& report, std::optional<Language> sweep = std::nullopt);
