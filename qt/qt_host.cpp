#include "qt/qt_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "qt/qt_chart_module.h"
#include "qt/qt_data_files.h"
#include "qt/qt_focus_frame_style.h"
#include "qt/qt_icon.h"
#include "qt/qt_text.h"

namespace {

QString BoxTitle() {
  return QGuiApplication::applicationDisplayName();
}

// The user's settings of the program, in the user's configuration folder.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("sortdemo"),
                   QStringLiteral("sortdemo"));
}

constexpr char kPaceKey[] = "animation/pace";

QString PaceName(TimerPace pace) {
  switch (pace) {
    case TimerPace::Slow:
      return QStringLiteral("slow");
    case TimerPace::Fast:
      return QStringLiteral("fast");
    case TimerPace::Normal:
      break;
  }
  return QStringLiteral("normal");
}

// Anything but a known name, such as a hand-edited file, reads as the normal pace.
TimerPace PaceFromName(const QString& name) {
  if (name == PaceName(TimerPace::Slow)) return TimerPace::Slow;
  if (name == PaceName(TimerPace::Fast)) return TimerPace::Fast;
  return TimerPace::Normal;
}

QtHostOptions OptionsFromExecutable() {
  const std::filesystem::path executableFolder =
      QCoreApplication::applicationDirPath().toStdString();
  return QtHostOptions{.dataFolder = InstalledDataFolder(executableFolder),
                       .chartModule = FindChartModule(executableFolder)};
}

}  // namespace

QtHost::QtHost() : QtHost(OptionsFromExecutable()) {}

QtHost::QtHost(QtHostOptions options)
    : options_(std::move(options)),
      router_(std::make_unique<QtInputRouter>(
          [this](WindowId window, EventKind kind, std::string_view source, int key) {
            Deliver(window, kind, source, key);
          })),
      icon_(ProgramIcon()),
      pace_(PaceFromName(UserSettings().value(kPaceKey).toString())) {
  InstallFocusFrameStyle();
}

QtHost::~QtHost() {
  ended_ = true;  // nothing reaches the windows' logic while the widgets go away
  lateBuilds_.reset();
  windows_.clear();
}

void QtHost::Realize(Window& window) {
  const WindowId id = window.Id();
  if (windows_.contains(id)) {
    throw std::logic_error(std::string(WindowName(id)) + " is realized twice");
  }
  if (window.Layout().id != id) {
    throw std::logic_error(std::string(WindowName(id)) + " has the layout of " +
                           std::string(WindowName(window.Layout().id)));
  }
  auto realized = std::make_unique<RealizedWindow>();
  realized->window = &window;
  realized->built = BuildWindowFrame(window.Layout(), EventDeliverer(), icon_,
                                     [this, id] { return HandleCloseBox(id); });
  ApplyPace(realized->built);
  windows_[id] = std::move(realized);
  creationOrder_.push_back(id);
  if (options_.buildAtRealize) BuildContents(id);
}

DeliverFunction QtHost::EventDeliverer() {
  return [this](WindowId target, EventKind kind, std::string_view source, int key) {
    if (kind == EventKind::Tick) {
      DeliverTicks(target, source);
    } else {
      Deliver(target, kind, source, key);
    }
  };
}

void QtHost::BuildContents(WindowId window) {
  RealizedWindow& realized = Realized(window);
  if (realized.contentsBuilt) return;
  BuildWindowContents(realized.window->Layout(), EventDeliverer(), *router_, realized.built);
  realized.contentsBuilt = true;
  realized.pending.ApplyAll();  // now on the widgets
}

void QtHost::BuildTheOthersAfterPainting(QtWindow* shown) {
  if (lateBuilds_ != nullptr) return;
  lateBuilds_ = std::make_unique<QTimer>();
  lateBuilds_->setSingleShot(true);
  lateBuilds_->setInterval(0);
  QObject::connect(lateBuilds_.get(), &QTimer::timeout, [this] { BuildNextUnbuiltWindow(); });
  QObject::connect(shown, &QtWindow::painted, lateBuilds_.get(), qOverload<>(&QTimer::start),
                   Qt::SingleShotConnection);
}

void QtHost::BuildNextUnbuiltWindow() {
  for (WindowId id : creationOrder_) {
    if (Realized(id).contentsBuilt) continue;
    BuildContents(id);
    lateBuilds_->start();  // the next one at the next turn, so that input is never kept waiting
    return;
  }
}

void QtHost::Deliver(WindowId window, EventKind kind, std::string_view source, int key) {
  if (ended_) return;
  Dispatch([&] { Realized(window).window->Handle(kind, source, key); });
}

void QtHost::DeliverTicks(WindowId window, std::string_view timer) {
  const Control control(window, std::string(timer));
  const int ticks = TicksPerTimerEvent(pace_);
  for (int tick = 0; tick < ticks && !ended_; ++tick) {
    // A handler that ended its animation stops the timer: no tick goes past the end.
    if (tick > 0 && !IsTimerEnabled(control)) return;
    Deliver(window, EventKind::Tick, timer);
  }
}

void QtHost::SetTimerPace(TimerPace pace) {
  pace_ = pace;
  for (const auto& [id, realized] : windows_) ApplyPace(realized->built);
  QSettings settings = UserSettings();
  settings.setValue(kPaceKey, PaceName(pace));
}

void QtHost::ApplyPace(const QtBuiltWindow& built) const {
  for (const auto& [name, control] : built.controls) {
    if (control.timer == nullptr) continue;
    const int interval = PacedIntervalMs(control.row->intervalMs, pace_);
    // A running timer keeps its phase at an unchanged pace.
    if (control.timer->interval() != interval) control.timer->setInterval(interval);
  }
}

// The one place where an exception from a handler stops: it must never unwind into Qt's event
// loop, so it is reported here and the program goes on.
void QtHost::Dispatch(const std::function<void()>& run) {
  try {
    run();
  } catch (const std::exception& error) {
    ReportError(QString::fromUtf8(error.what()));
  } catch (...) {
    ReportError(QStringLiteral("Unknown error"));
  }
}

void QtHost::ReportError(const QString& text) {
  // Errors from timer ticks while the box is open would otherwise pile up boxes without end.
  if (errorBoxOpen_) return;
  errorBoxOpen_ = true;
  QMessageBox box(QMessageBox::Critical, BoxTitle(), text, QMessageBox::Ok);
  box.exec();
  errorBoxOpen_ = false;
}

bool QtHost::HandleCloseBox(WindowId window) {
  if (ended_) return true;  // the application is closing its windows on the way out
  Dispatch([&] { CloseWindow(window); });
  return false;
}

QtHost::RealizedWindow& QtHost::Realized(WindowId window) const {
  const auto found = windows_.find(window);
  if (found == windows_.end()) {
    throw std::logic_error(std::string(WindowName(window)) + " has not been realized");
  }
  return *found->second;
}

QWidget* QtHost::WindowWidget(WindowId window) const {
  const auto found = windows_.find(window);
  if (found == windows_.end()) return nullptr;
  // Whoever reaches for the widgets finds them all, as if they had been built at start-up.
  const_cast<QtHost*>(this)->BuildContents(window);
  return found->second->built.window.get();
}

bool QtHost::HasBuiltControls(WindowId window) const {
  return Realized(window).contentsBuilt;
}

const Window* QtHost::WindowOf(WindowId window) const {
  const auto found = windows_.find(window);
  return found == windows_.end() ? nullptr : found->second->window;
}

void QtHost::ShowWindow(WindowId window) {
  BuildContents(window);
  QtWindow* widget = Realized(window).built.window.get();
  if (!options_.buildAtRealize) BuildTheOthersAfterPainting(widget);
  widget->show();
  widget->raise();
  widget->activateWindow();
}

void QtHost::HideWindow(WindowId window) {
  Realized(window).built.window->hide();
}

void QtHost::CloseWindow(WindowId window) {
  RealizedWindow& realized = Realized(window);
  // A close handler that closes its own window again only hides it.
  RunCloseHandler(*realized.window, realized.closing);
  HideWindow(window);
  if (window == WindowId::TMainForm) EndProgram();
}

void QtHost::EndProgram() {
  ended_ = true;
  for (QEventLoop* loop : modalLoops_) loop->quit();
  QCoreApplication::quit();
}

void QtHost::ShowModal(WindowId dialog) {
  QtWindow* widget = Realized(dialog).built.window.get();
  if (widget->isVisible()) {
    throw std::logic_error(std::string(WindowName(dialog)) + " is already shown");
  }
  widget->setWindowModality(Qt::ApplicationModal);
  QEventLoop loop;
  const auto connection = QObject::connect(widget, &QtWindow::hidden, &loop, &QEventLoop::quit);
  modalLoops_.push_back(&loop);
  ShowWindow(dialog);
  // A dialog opens with its first field ready for typing every time, not only the first time,
  // whatever control had the focus when it closed.
  widget->FocusFirstControl();
  if (!ended_ && widget->isVisible()) loop.exec(QEventLoop::DialogExec);
  modalLoops_.pop_back();
  QObject::disconnect(connection);
  widget->setWindowModality(Qt::NonModal);  // takes effect at its next showing
}

void QtHost::OpenDocument(std::string_view path) {
  const QFileInfo file(ToQString(FindDataFile(path, options_.dataFolder)));
  if (!file.exists()) return;  // a help page that is not there gives no message
  QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void QtHost::ShowMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, BoxTitle(), ToQString(text), QMessageBox::Ok);
  box.exec();
}

void QtHost::ShowGrowthChart(const GrowthChartRequest& request) {
  if (!growthChart_) {
    OpenedGrowthChart opened = OpenGrowthChart(options_.chartModule);
    if (!opened.window) {
      ShowMessage(opened.error.toStdString());
      return;
    }
    growthChart_ = std::move(opened.window);
    growthChart_->setWindowIcon(icon_);
  }
  growthChart_->Start(request);
}

void QtHost::Randomize(WindowId window) {
  if (options_.draw) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  Realized(window).random.seed(seed);
}

int QtHost::RandomInt(WindowId window, int from, int to) {
  if (from > to) {
    throw std::logic_error("RandomInt from " + std::to_string(from) + " to " + std::to_string(to));
  }
  if (options_.draw) return options_.draw(window, from, to);
  return std::uniform_int_distribution<int>(from, to)(Realized(window).random);
}
