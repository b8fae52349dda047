#include "testing/qt/qt_scenario_host.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <stdexcept>

#include "board/window_registry.h"
#include "qt/qt_data_files.h"
#include "qt/qt_translations.h"
#include "testing/qt/qt_learner.h"
#include "testing/qt/qt_widget_state.h"
#include "testing/scenario_runner.h"

namespace {

const LayoutRow* RowOf(const Window& window, std::string_view name) {
  for (const LayoutRow& row : window.Layout().controls) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

std::logic_error NoSuch(WindowId window, std::string_view name, std::string_view what) {
  return std::logic_error(std::string(WindowName(window)) + " " + std::string(name) + " is not " +
                          std::string(what));
}

}  // namespace

QtScenarioHost::QtScenarioHost(QtWorkFolder& folder)
    : folder_(folder),
      host_(QtHostOptions{
          .dataFolder = {},  // the working directory only: a taken-away picture stays missing
          .chartModule = FindChartModule(QCoreApplication::applicationDirPath().toStdString()),
          .seedFromClock = false,
          // In the program's own language whatever the locale or an earlier file chose; a
          // `language` line switches it.
          .language = Language::Russian}),
      ticks_([this](const QTimer* timer) {
        for (WindowId id : kCreationOrder) {
          if (timer->parent() == host_.WindowWidget(id)) {
            const LayoutRow* row = RowOf(Realized(id), timer->objectName().toStdString());
            return row != nullptr && row->kind == ControlKind::Timer;
          }
        }
        return false;
      }) {
  folder_.RestoreAll();
  // Every run starts at the normal pace with every learner's choice off, as the headless host
  // does, whatever an earlier program of the run kept in its settings.
  host_.SetTimerPace(TimerPace::Normal);
  for (LearnerChoice choice : kLearnerChoices) host_.SetLearnerChoice(choice, false);
  LearnTilePictures();
  // Start-up runs outside any action of this host: this watch answers what it might open.
  QObject::connect(&idleWatch_, &QTimer::timeout, this, &QtScenarioHost::AnswerNewModal);
  idleWatch_.setInterval(0);
  idleWatch_.start();
  QDesktopServices::setUrlHandler("file", this, "Open");
}

QtScenarioHost::~QtScenarioHost() {
  QDesktopServices::unsetUrlHandler("file");
  folder_.RestoreAll();
}

void QtScenarioHost::SetContinuation(ContinueLines continueLines) {
  continueLines_ = std::move(continueLines);
}

void QtScenarioHost::Open(const QUrl& url) {
  const QString path = url.toLocalFile();
  const QString relative =
      QDir(QString::fromStdString(folder_.Path().string())).relativeFilePath(path);
  opened_.push_back((relative.startsWith("..") ? path : relative).toStdString());
}

// The action runs with a watch on the event loop: a modal window it opens runs its own loop, and
// the watch acts from inside that loop. Without a modal window the watch never fires, as nothing
// runs an event loop outside the action.
// A timer does not fire again inside its own handler, so every action has a watch of its own.
void QtScenarioHost::Act(const std::function<void()>& action) {
  QTimer watch;
  watch.setInterval(0);
  QObject::connect(&watch, &QTimer::timeout, this, &QtScenarioHost::AnswerNewModal);
  watch.start();
  action();
  watch.stop();
  QCoreApplication::processEvents();
}

void QtScenarioHost::AnswerNewModal() {
  // A dialog that an outer action opened is that action's to answer.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal == nullptr || std::ranges::find(answering_, modal) != answering_.end()) return;
  answering_.push_back(modal);
  AnswerModal(modal);
  answering_.pop_back();
}

void QtScenarioHost::AnswerModal(QWidget* modal) {
  if (auto* box = qobject_cast<QMessageBox*>(modal)) {
    messages_.push_back(box->text().toStdString());
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok == nullptr && !box->buttons().isEmpty()) ok = box->buttons().front();
    if (ok != nullptr && qt_learner::CanReach(ok)) {
      qt_learner::Click(ok);
    }
    if (box->isVisible()) box->done(QMessageBox::Ok);
    return;
  }
  // A file dialog that no `choosefile` line answered is cancelled, as on the headless host.
  if (auto* files = qobject_cast<QFileDialog*>(modal)) {
    files->reject();
    return;
  }
  // The program's own dialog: the scenario goes on inside it until it closes.
  QPointer<QWidget> dialog(modal);
  if (continueLines_) {
    const std::function<bool()> closed = [&] {
      return dialog.isNull() || !dialog->isVisible() || host_.HasEnded();
    };
    continueLines_(closed);
  }
  // The file ended, or a line failed, with the dialog still open: closing it lets the action
  // that opened it finish.
  if (!dialog.isNull() && dialog->isVisible()) dialog->hide();
}

const Window& QtScenarioHost::Realized(WindowId window) const {
  const Window* found = host_.WindowOf(window);
  if (found == nullptr) {
    throw std::logic_error(std::string(WindowName(window)) + " has not been realized");
  }
  return *found;
}

void QtScenarioHost::ScriptValues(WindowId window, std::span<const int> values) {
  host_.ScriptValues(window, values);
}

void QtScenarioHost::ScriptFileChoice(std::optional<std::string> path) {
  host_.ScriptFileChoice(std::move(path));
}

void QtScenarioHost::FailPicture(std::string path) {
  folder_.TakeAway(path);
}

void QtScenarioHost::EndPictureFailures() {
  folder_.RestoreAll();
}

void QtScenarioHost::Click(WindowId window, std::string_view control) {
  QWidget* widget = WidgetOf(host_, Realized(window), control);
  if (widget == nullptr) throw NoSuch(window, control, "a control that can be clicked");
  if (qt_learner::CanReach(widget)) Act([&] { qt_learner::Click(widget); });
}

void QtScenarioHost::Hover(WindowId window, std::string_view control) {
  QWidget* widget = WidgetOf(host_, Realized(window), control);
  if (widget == nullptr) throw NoSuch(window, control, "a control that can be pointed at");
  if (qt_learner::CanReach(widget)) Act([&] { qt_learner::MoveOver(widget); });
}

void QtScenarioHost::Menu(WindowId window, std::string_view item) {
  QAction* action = MenuItemOf(host_, Realized(window), item);
  if (action == nullptr) throw NoSuch(window, item, "a menu item");
  QWidget* top = host_.WindowWidget(window);
  if (qt_learner::CanReach(action, top)) Act([&] { qt_learner::ChooseMenuItem(top, action); });
}

void QtScenarioHost::CloseBox(WindowId window) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  if (qt_learner::CanReach(top)) Act([&] { qt_learner::CloseBox(top); });
}

void QtScenarioHost::Key(WindowId window, std::string_view control, int code) {
  QWidget* widget = WidgetOf(host_, Realized(window), control);
  if (widget == nullptr) throw NoSuch(window, control, "a control that takes keys");
  if (qt_learner::CanReach(widget)) Act([&] { qt_learner::PressKey(widget, code); });
}

void QtScenarioHost::MenuLetter(WindowId window, std::string_view letter, bool alt) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  if (qt_learner::CanReach(top)) Act([&] { qt_learner::PressMenuLetter(top, letter, alt); });
}

void QtScenarioHost::MenuKey(WindowId window, int code) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  if (qt_learner::CanReach(top)) Act([&] { qt_learner::PressMenuKey(top, code); });
}

void QtScenarioHost::MenuAlt(WindowId window) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  if (qt_learner::CanReach(top)) Act([&] { qt_learner::PressAltAlone(top); });
}

void QtScenarioHost::CtrlLetter(WindowId window, std::string_view letter) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  if (qt_learner::CanReach(top)) Act([&] { qt_learner::PressCtrlLetter(top, letter); });
}

std::vector<std::string> QtScenarioHost::MenuPath(WindowId window) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  QCoreApplication::processEvents();
  return qt_learner::MenuPath(top);
}

void QtScenarioHost::Type(WindowId window, std::string_view edit, std::string_view text) {
  auto* field = qobject_cast<QLineEdit*>(WidgetOf(host_, Realized(window), edit));
  if (field == nullptr) throw NoSuch(window, edit, "an edit field");
  if (qt_learner::CanReach(field)) Act([&] { qt_learner::TypeText(field, text); });
}

void QtScenarioHost::Paste(WindowId window, std::string_view edit, std::string_view text) {
  auto* field = qobject_cast<QLineEdit*>(WidgetOf(host_, Realized(window), edit));
  if (field == nullptr) throw NoSuch(window, edit, "an edit field");
  if (qt_learner::CanReach(field)) Act([&] { qt_learner::PasteText(field, text); });
}

QTimer* QtScenarioHost::TimerOf(WindowId window, std::string_view name) const {
  const LayoutRow* row = RowOf(Realized(window), name);
  QWidget* top = host_.WindowWidget(window);
  if (row == nullptr || row->kind != ControlKind::Timer || top == nullptr) return nullptr;
  return top->findChild<QTimer*>(QString::fromUtf8(name.data(), name.size()),
                                 Qt::FindDirectChildrenOnly);
}

// The runner's ticks go to the core one by one, whatever the pace, as on every host; the clock's
// own timer events are kept away from the program's timers meanwhile (QtTickGate).
int QtScenarioHost::Tick(WindowId window, std::string_view timer, int count) {
  if (TimerOf(window, timer) == nullptr) throw NoSuch(window, timer, "a timer");
  int delivered = 0;
  Act([&] { delivered = host_.Tick(window, timer, count); });
  return delivered;
}

std::optional<Control> QtScenarioHost::Settle(int rounds) {
  std::optional<Control> stuck;
  Act([&] { stuck = host_.Settle(rounds); });
  return stuck;
}

bool QtScenarioHost::IsRealized(WindowId window) const {
  return host_.WindowOf(window) != nullptr;
}

const Window* QtScenarioHost::WindowOf(WindowId window) const {
  return host_.WindowOf(window);
}

std::optional<ControlRecord> QtScenarioHost::Observe(WindowId window, std::string_view name) {
  if (!IsRealized(window)) return std::nullopt;
  // What a real event loop would have done since the last action (painting, deferred work).
  QCoreApplication::processEvents();
  return ReadControlState(host_, Realized(window), name);
}

std::string QtScenarioHost::LastAnnouncement(WindowId window) {
  QCoreApplication::processEvents();
  // What the window's announcer tells a screen reader now.
  QAccessibleInterface* announcer =
      QAccessible::queryAccessibleInterface(host_.AnnouncerOf(window));
  return announcer != nullptr ? announcer->text(QAccessible::Name).toStdString() : std::string();
}

bool QtScenarioHost::IsShown(WindowId window) const {
  const QWidget* top = host_.WindowWidget(window);
  return top != nullptr && top->isVisible();
}

// Qt's own Tab, pressed on the window from the control it focuses first until the focus comes
// round to it again: the window handles each press itself (no control sees the key), and the
// focus it had is given back afterwards.
std::vector<std::string> QtScenarioHost::KeyboardOrder(WindowId window) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  QCoreApplication::processEvents();
  std::vector<std::string> order;
  if (!top->isVisible() || !qt_learner::CanReach(top)) return order;
  QWidget* first = static_cast<QtWindow*>(top)->FirstFocusable();
  if (first == nullptr) return order;
  const QPointer<QWidget> before = top->focusWidget();
  first->setFocus(Qt::TabFocusReason);
  const int limit = static_cast<int>(top->findChildren<QWidget*>().size()) + 1;
  for (int presses = 0; presses < limit; ++presses) {
    QWidget* focused = top->focusWidget();
    if (focused == nullptr || (presses > 0 && focused == first)) break;
    order.push_back(focused->objectName().toStdString());
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(top, &tab);
  }
  if (!before.isNull()) before->setFocus(Qt::OtherFocusReason);
  return order;
}

// The window's own focus widget: the one that has the focus while the window is active.
std::optional<std::string> QtScenarioHost::Focused(WindowId window) {
  QWidget* top = host_.WindowWidget(window);
  if (top == nullptr) throw NoSuch(window, WindowName(window), "a created window");
  QCoreApplication::processEvents();
  const QWidget* focused = top->focusWidget();
  if (focused == nullptr || focused == top || !focused->isVisible() || !focused->isEnabled())
    return std::nullopt;
  // Qt's menu bar keeps the focus after its menus closed in a window where no control had it:
  // still no control has it.
  if (const auto* bar = qobject_cast<const QMenuBar*>(focused); bar && !bar->activeAction())
    return std::nullopt;
  return focused->objectName().toStdString();
}

std::optional<std::string> QtScenarioHost::PendingMessage() {
  if (messages_.empty()) return std::nullopt;
  return messages_.front();
}

std::optional<std::string> QtScenarioHost::TakeMessage() {
  if (messages_.empty()) return std::nullopt;
  std::string oldest = std::move(messages_.front());
  messages_.pop_front();
  return oldest;
}

bool QtScenarioHost::Ended() const {
  return host_.HasEnded();
}

std::vector<std::string> QtScenarioHost::Opened() const {
  return opened_;
}

int RunScenarioFilesOnQt(std::span<const std::string> paths, const QtProgramFactory& makeProgram,
                         std::ostream& report, std::optional<Language> sweep) {
  if (paths.empty()) return RunScenarioFiles(paths, ScenarioTarget{}, report);
  // Offscreen whatever display there is: the run shows nothing and needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform says so for every window it cannot raise or grab for; a report should
  // show the scenario's own lines.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg && (text.startsWith("This plugin does not support") ||
                                 text.startsWith("QStandardPaths: XDG_RUNTIME_DIR"))) {
      return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  int argc = 1;
  char name[] = "scenario";
  char* argv[] = {name, nullptr};
  QApplication application(argc, argv);
  QApplication::setApplicationName("sortdemo");
  QApplication::setQuitOnLastWindowClosed(false);
  InstallToolkitTranslations();
  // The files are named from the folder the run started in, before it moves to its own.
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    files.push_back(std::filesystem::weakly_canonical(std::filesystem::absolute(path)).string());
  }
  try {
    QtWorkFolder folder(std::filesystem::current_path());
    const ScenarioTarget target{
        .makeHost = [&folder] { return std::make_unique<QtScenarioHost>(folder); },
        .makeProgram = [&](ScenarioHost& host) { return makeProgram(host.Host()); },
        .sweep = sweep};
    return RunScenarioFiles(files, target, report);
  } catch (const std::exception& error) {
    report << "scenario --qt: " << error.what() << "\n";
    return 2;
  }
}
