#include "toolkit/qt_host.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QUrl>
#include <chrono>
#include <stdexcept>

#include "toolkit/qt_text.h"

namespace {

QString BoxTitle() {
  return QGuiApplication::applicationDisplayName();
}

}  // namespace

QtHost::QtHost()
    : router_(std::make_unique<QtInputRouter>(
          [this](WindowId window, EventKind kind, std::string_view source, int key) {
            Deliver(window, kind, source, key);
          })) {}

QtHost::~QtHost() {
  ended_ = true;  // nothing reaches the windows' logic while the widgets go away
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
  realized->built = BuildWindow(
      window.Layout(),
      [this](WindowId target, EventKind kind, std::string_view source, int key) {
        Deliver(target, kind, source, key);
      },
      *router_, [this, id] { return HandleCloseBox(id); });
  windows_[id] = std::move(realized);
}

void QtHost::Deliver(WindowId window, EventKind kind, std::string_view source, int key) {
  if (ended_) return;
  Dispatch([&] { Realized(window).window->Handle(kind, source, key); });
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
  return found == windows_.end() ? nullptr : found->second->built.window.get();
}

void QtHost::ShowWindow(WindowId window) {
  QWidget* widget = Realized(window).built.window.get();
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
  if (!realized.closing) {
    realized.closing = true;
    try {
      realized.window->Handle(EventKind::Close, "", 0);
    } catch (...) {
      realized.closing = false;
      throw;  // an error in the close handler leaves the window open
    }
    realized.closing = false;
  }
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
  if (!ended_ && widget->isVisible()) loop.exec(QEventLoop::DialogExec);
  modalLoops_.pop_back();
  QObject::disconnect(connection);
  widget->setWindowModality(Qt::NonModal);  // takes effect at its next showing
}

void QtHost::OpenDocument(std::string_view path) {
  const QFileInfo file(ToQString(path));
  if (!file.exists()) return;  // a help page that is not there gives no message
  QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

void QtHost::ShowMessage(std::string_view text) {
  QMessageBox box(QMessageBox::NoIcon, BoxTitle(), ToQString(text), QMessageBox::Ok);
  box.exec();
}

void QtHost::Randomize(WindowId window) {
  const auto now = std::chrono::system_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  Realized(window).random.seed(seed);
}

int QtHost::RandomInt(WindowId window, int from, int to) {
  if (from > to) {
    throw std::logic_error("RandomInt from " + std::to_string(from) + " to " + std::to_string(to));
  }
  return std::uniform_int_distribution<int>(from, to)(Realized(window).random);
}
