#include "qt/qt_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

#include "qt/qt_accessibility.h"
#include "qt/qt_chart_module.h"
#include "qt/qt_data_files.h"
#include "qt/qt_focus_frame_style.h"
#include "qt/qt_icon.h"
#include "qt/qt_text.h"
#include "qt/qt_translations.h"

namespace {

// The user's settings of the program, in the user's configuration folder.
QSettings UserSettings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("sortdemo"),
                   QStringLiteral("sortdemo"));
}

constexpr char kPaceKey[] = "animation/pace";
constexpr char kLanguageKey[] = "learner/language";

QString ChoiceKey(LearnerChoice choice) {
  return QStringLiteral("learner/") + QString::fromUtf8(LearnerChoiceKey(choice));
}

// The choices switched on when the program last ran.
std::set<LearnerChoice> RememberedChoices() {
  const QSettings settings = UserSettings();
  std::set<LearnerChoice> on;
  for (LearnerChoice choice : kLearnerChoices)
    if (settings.value(ChoiceKey(choice), false).toBool()) on.insert(choice);
  return on;
}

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

// The language of the options, or else the one the program starts in.
Language LanguageToStartIn(const QtHostOptions& options) {
  return options.language ? *options.language : StartLanguage();
}

QtHostOptions OptionsFromExecutable() {
  const std::filesystem::path executableFolder =
      QCoreApplication::applicationDirPath().toStdString();
  return QtHostOptions{.dataFolder = InstalledDataFolder(executableFolder),
                       .chartModule = FindChartModule(executableFolder)};
}

}  // namespace

Language StartLanguage() {
  const QString remembered = UserSettings().value(kLanguageKey).toString();
  if (const std::optional<Language> chosen = LanguageNamed(remembered.toStdString()))
    return *chosen;
  // The locale the C library reads messages in, not Qt's system locale, which takes C for English.
  return LanguageOfEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                               std::getenv("LANG"));
}

QtHost::QtHost() : QtHost(OptionsFromExecutable()) {}

QtHost::QtHost(QtHostOptions options)
    : HostCore(HostCore::Options{.seedFromClock = options.seedFromClock,
                                 .pace = PaceFromName(UserSettings().value(kPaceKey).toString()),
                                 .choices = RememberedChoices(),
                                 .keepMessages = false,
                                 .language = LanguageToStartIn(options)}),
      options_(std::move(options)),
      router_(std::make_unique<QtInputRouter>(Input())),
      icon_(ProgramIcon()) {
  SetDisplay(this);
  InstallFocusFrameStyle();
  // The toolkit's own texts are Russian only while the program's are.
  if (GetLanguage() != Language::Russian) UseToolkitTranslations(GetLanguage());
  // Where the learner (a click, Tab) or Qt itself moves the focus, the core learns of it.
  if (QCoreApplication::instance() != nullptr) {
    QObject::connect(qApp, &QApplication::focusChanged, router_.get(),
                     [this](QWidget*, QWidget* now) { FocusFromToolkit(now); });
  }
}

void QtHost::FocusFromToolkit(QWidget* now) {
  if (now == nullptr || closing_ || Ended()) return;
  for (const auto& [id, built] : built_) {
    if (built->built.window.get() != now->window()) continue;
    FocusMoved(id, now->objectName().toStdString());
    return;
  }
}

void QtHost::FocusChanged(const Control& control) {
  if (closing_ || Ended() || !Built(control.window).contentsBuilt) return;
  const auto& controls = Built(control.window).built.controls;
  const auto found = controls.find(control.name);
  if (found == controls.end() || found->second.widget == nullptr) return;
  QWidget* widget = found->second.widget;
  widget->setFocus(Qt::OtherFocusReason);
  // A window that gets the focus back after a dialog closed is the one the keys go to again.
  QWidget* window = widget->window();
  if (window->isVisible() && !window->isActiveWindow() &&
      QApplication::activeModalWidget() == nullptr)
    window->activateWindow();
}

QtHost::~QtHost() {
  closing_ = true;  // nothing reaches the windows' logic while the widgets go away
  SetDisplay(nullptr);
  lateBuilds_.reset();
  built_.clear();
}

void QtHost::WindowRealized(const Window& window) {
  const WindowId id = window.Id();
  // Widgets are named after the layout's window: another window's layout would misname them all.
  if (window.Layout().id != id) {
    throw std::logic_error(std::string(WindowName(id)) + " has the layout of " +
                           std::string(WindowName(window.Layout().id)));
  }
  auto built = std::make_unique<BuiltWindow>();
  built->built = BuildWindowFrame(
      window.Layout(), Input(), icon_, [this, id] { return HandleCloseBox(id); }, ShownTexts());
  built_[id] = std::move(built);
  // The timers exist from the start: set them to the pace.
  for (const ControlRecord& record : RecordsOf(id)) {
    if (record.kind == ControlKind::Timer)
      ClockChanged(Control(id, record.name), record.running,
                   PacedIntervalMs(record.intervalMs, GetTimerPace()));
  }
  if (options_.buildAtRealize) BuildContents(id);
}

DeliverFunction QtHost::Input() {
  return [this](WindowId window, EventKind kind, std::string_view source, int key) {
    InputFromWidget(window, kind, source, key);
  };
}

void QtHost::InputFromWidget(WindowId window, EventKind kind, std::string_view source, int key) {
  if (closing_ || Ended()) return;
  const Control control(window, std::string(source));
  switch (kind) {
    case EventKind::Tick:
      TimerEvent(window, source);
      return;
    case EventKind::Click: {
      const ControlKind clicked = RecordOf(control).kind;
      if (clicked == ControlKind::MenuItem) {
        Menu(window, source);
      } else {
        Click(window, source);
      }
      // Qt marks a button with a mark or a checked menu item itself when it is chosen; they
      // show what the core made of the choice, also when the gate refused it.
      if (clicked == ControlKind::MenuItem || KindFacts(clicked).mark != KindMark::None) {
        for (const ControlRecord& record : RecordsOf(window)) {
          if (record.kind == clicked && !Ended())
            Draw(Control(window, record.name), record, Property::Checked);
        }
      }
      return;
    }
    case EventKind::MouseMove:
      Hover(window, source);
      return;
    case EventKind::KeyDown:
      KeyDown(window, source, key);
      return;
    case EventKind::KeyUp:
      KeyUp(window, source, key);
      return;
    case EventKind::Change: {
      const QtControl& found = Built(window).built.controls.at(control.name);
      EditChanged(window, source, static_cast<QLineEdit*>(found.widget)->text().toStdString());
      // An edit the gate refused leaves the field as the core has it.
      if (!Ended()) Draw(control, RecordOf(control), Property::Caption);
      return;
    }
    case EventKind::Create:
    case EventKind::Close:
      return;
  }
}

void QtHost::BuildContents(WindowId window) {
  BuiltWindow& built = Built(window);
  if (built.contentsBuilt) return;
  BuildWindowContents(WindowOf(window)->Layout(), Input(), *router_, built.built, ShownTexts());
  built.announcer = new QtAnnouncer(built.built.window.get());
  // Tab visits the pictures and labels the learner can click in the core's order of them.
  built.built.window->SetClickableOrder([this, window] {
    std::vector<QWidget*> widgets;
    if (closing_ || Ended()) return widgets;
    const QtControlTable& controls = Built(window).built.controls;
    for (const std::string& name : ClickableOrder(window))
      widgets.push_back(controls.at(name).widget);
    return widgets;
  });
  built.contentsBuilt = true;
  DrawRecords(window);
}

void QtHost::DrawRecords(WindowId window) {
  // What a screen reader says of the window and of each widget.
  DrawAccessible(Built(window).built.window.get(), RecordsOf(window).front());
  // Pictures last, as everywhere else.
  for (const ControlRecord& record : RecordsOf(window)) {
    const LayoutRow* row = record.row;
    if (row == nullptr || record.kind == ControlKind::Timer) continue;
    const Control control(window, record.name);
    if (record.kind != ControlKind::MenuItem) Draw(control, record, Property::AccessibleName);
    if (record.caption != row->caption) Draw(control, record, Property::Caption);
    if (record.enabled != row->enabled) Draw(control, record, Property::Enabled);
    if (record.visible != row->visible) Draw(control, record, Property::Visible);
    if (record.left != row->left || record.top != row->top) Draw(control, record, Property::Left);
    if (record.color != row->color) Draw(control, record, Property::Color);
    if (record.checked != row->checked) Draw(control, record, Property::Checked);
    if (record.clickable) Draw(control, record, Property::Clickable);
  }
  for (const ControlRecord& record : RecordsOf(window)) {
    if (record.picture) Draw(Control(window, record.name), record, Property::Picture);
  }
  if (IsExtended(window)) Draw(Control::Self(window), RecordsOf(window).front(), Property::Size);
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
  for (WindowId id : Windows()) {
    if (Built(id).contentsBuilt) continue;
    BuildContents(id);
    lateBuilds_->start();  // the next one at the next turn, so that input is never kept waiting
    return;
  }
}

void QtHost::ClockChanged(const Control& timer, bool running, int intervalMs) {
  QTimer* found = Built(timer.window).built.controls.at(timer.name).timer;
  // A running timer keeps its phase at an unchanged pace.
  if (found->interval() != intervalMs) found->setInterval(intervalMs);
  if (!running) {
    found->stop();
  } else if (!found->isActive()) {
    found->start();
  }
}

void QtHost::PaceChosen(TimerPace pace) {
  QSettings settings = UserSettings();
  settings.setValue(kPaceKey, PaceName(pace));
}

void QtHost::LearnerChoiceMade(LearnerChoice choice, bool on) {
  QSettings settings = UserSettings();
  settings.setValue(ChoiceKey(choice), on);
}

void QtHost::LanguageChosen(Language language) {
  QSettings settings = UserSettings();
  settings.setValue(kLanguageKey, ToQString(LanguageKey(language)));
  UseToolkitTranslations(language);
  if (growthChart_)
    growthChart_->ShowTextsIn(language, [this](std::string_view text) { return Shown(text); });
}

void QtHost::Announced(WindowId window, std::string_view text) {
  // A window not built yet is not on the screen: nobody is there to hear it.
  BuiltWindow& built = Built(window);
  if (closing_ || built.announcer == nullptr) return;
  built.announcer->Announce(ToQString(text));
}

QWidget* QtHost::AnnouncerOf(WindowId window) const {
  const auto found = built_.find(window);
  return found == built_.end() ? nullptr : found->second->announcer;
}

ShownText QtHost::ShownTexts() const {
  return [this](std::string_view text) { return Shown(text); };
}

bool QtHost::ShowBox(const BoxRequest& request) {
  // A box with a parent opens centred over it, as a dialog of that window.
  QWidget* over = request.over ? WindowWidget(*request.over) : nullptr;
  if (over != nullptr && !over->isVisible()) over = nullptr;
  QMessageBox box(request.error ? QMessageBox::Critical : QMessageBox::NoIcon,
                  ToQString(request.title), ToQString(request.text), QMessageBox::Ok, over);
  box.exec();
  return true;
}

bool QtHost::HandleCloseBox(WindowId window) {
  if (closing_ || Ended()) return true;  // the application is closing its windows on the way out
  CloseBox(window);
  return false;
}

QtHost::BuiltWindow& QtHost::Built(WindowId window) const {
  const auto found = built_.find(window);
  if (found == built_.end()) {
    throw std::logic_error(std::string(WindowName(window)) + " has not been realized");
  }
  return *found->second;
}

QWidget* QtHost::WindowWidget(WindowId window) const {
  const auto found = built_.find(window);
  if (found == built_.end()) return nullptr;
  // Whoever reaches for the widgets finds them all, as if they had been built at start-up.
  const_cast<QtHost*>(this)->BuildContents(window);
  return found->second->built.window.get();
}

bool QtHost::HasBuiltControls(WindowId window) const {
  return Built(window).contentsBuilt;
}

void QtHost::WindowShown(WindowId window) {
  BuildContents(window);
  QtWindow* widget = Built(window).built.window.get();
  // A window's modality takes effect at its showing.
  if (ModalDialog() == window) widget->setWindowModality(Qt::ApplicationModal);
  if (!options_.buildAtRealize) BuildTheOthersAfterPainting(widget);
  widget->show();
  // A window grown by a panel the learner chose may not fit where its layout places it.
  if (IsExtended(window)) KeepOnScreen(widget);
  widget->raise();
  widget->activateWindow();
  if (growthChart_ && ChartOwner() == window && chartHiddenWithOwner_) {
    chartHiddenWithOwner_ = false;
    growthChart_->show();
  }
  // The focus the core keeps for the window, also when Qt would give it to the first control.
  if (const std::optional<std::string> focus = FocusOf(window))
    FocusChanged(Control(window, *focus));
}

void QtHost::WindowHidden(WindowId window) {
  Built(window).built.window->hide();
  // The chart goes with the window that asked for it, and comes back with it.
  if (growthChart_ && ChartOwner() == window) {
    chartHiddenWithOwner_ = growthChart_->isVisible();
    growthChart_->hide();
  }
}

void QtHost::ProgramEnded() {
  for (QEventLoop* loop : modalLoops_) loop->quit();
  for (QFileDialog* dialog : fileDialogs_) dialog->reject();
  QCoreApplication::quit();
}

void QtHost::RunModal(WindowId dialog) {
  QtWindow* widget = Built(dialog).built.window.get();
  QEventLoop loop;
  const auto connection = QObject::connect(widget, &QtWindow::hidden, &loop, &QEventLoop::quit);
  modalLoops_.push_back(&loop);
  // A dialog opens with its first field ready for typing every time, not only the first time,
  // whatever control had the focus when it closed.
  widget->FocusFirstControl();
  if (!Ended() && widget->isVisible()) loop.exec(QEventLoop::DialogExec);
  modalLoops_.pop_back();
  QObject::disconnect(connection);
  widget->setWindowModality(Qt::NonModal);  // takes effect at its next showing
}

DocumentOpening QtHost::Open(std::string_view document) {
  const QFileInfo file(ToQString(FindDataFile(document, options_.dataFolder)));
  DocumentOpening result{
      .opened = false, .where = file.absoluteFilePath().toStdString(), .exists = file.exists()};
  if (result.exists)
    result.opened = QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
  return result;
}

void QtHost::ShowChart(const GrowthChartRequest& request) {
  if (!growthChart_) {
    OpenedGrowthChart opened = OpenGrowthChart(options_.chartModule);
    if (!opened.window) {
      ShowMessage(opened.error.toStdString());
      return;
    }
    growthChart_ = std::move(opened.window);
    growthChart_->setWindowIcon(icon_);
    growthChart_->ShowTextsIn(GetLanguage(), [this](std::string_view text) { return Shown(text); });
  }
  growthChart_->Start(request);
}
