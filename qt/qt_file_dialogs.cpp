// The file dialogs the windows ask for: a lesson to open, a journal to save.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <algorithm>
#include <string>

#include "hostcore/file_io.h"
#include "qt/qt_data_files.h"
#include "qt/qt_host.h"
#include "qt/qt_text.h"

namespace {

// The lessons that come with the program, in its data folder.
constexpr char kLessonsFolder[] = "Lessons";

// The request's filters ("Уроки (*.urok *.txt)", several separated by ";;").
QStringList Filters(std::string_view filter) {
  return ToQString(filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

// Where a learner keeps what they save: the documents folder when there is one, else home.
QString DocumentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

// A chosen path as the file system names it: the bytes of the local encoding.
std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

}  // namespace

QWidget* QtHost::DialogParent(WindowId over) const {
  // Over the window that asked, centred as its dialog, when that window is on the screen.
  QWidget* window = WindowWidget(over);
  return window != nullptr && window->isVisible() ? window : nullptr;
}

QString QtHost::RunFileDialog(QFileDialog& dialog) {
  dialog.setWindowModality(Qt::ApplicationModal);
  // While it is open the core takes no input (HoldsInput); the windows' clocks go on ticking, as
  // they do while a message box waits.
  fileDialogs_.push_back(&dialog);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  std::erase(fileDialogs_, &dialog);
  if (!accepted || closing_ || Ended()) return {};
  const QStringList chosen = dialog.selectedFiles();
  return chosen.isEmpty() ? QString() : chosen.front();
}

void QtHost::ShowOpenDialog(WindowId over, const FileToOpen& request,
                            std::function<void(const OpenedFile&)> done) {
  QFileDialog dialog(DialogParent(over), ToQString(request.title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // Qt's own text for every file, Russian with its translations.
  dialog.setNameFilters(Filters(request.filter)
                        << QCoreApplication::translate("QFileDialog", "All Files (*)"));
  const std::filesystem::path lessons = FindDataFolder(kLessonsFolder, options_.dataFolder);
  if (!lessons.empty()) dialog.setDirectory(ToQString(lessons.string()));
  const QString path = RunFileDialog(dialog);
  if (path.isEmpty()) return;
  done(ReadFileBytes(LocalPath(path), request.maxBytes));
}

void QtHost::ShowSaveDialog(WindowId over, const FileToSave& request,
                            std::function<void(const SavedFile&)> done) {
  QFileDialog dialog(DialogParent(over), ToQString(request.title));
  // Qt's dialog asks before it replaces a file that is there.
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(Filters(request.filter));
  const QString suggested = ToQString(request.suggestedName);
  // A name typed without its ending gets the suggested one's.
  const QString suffix = QFileInfo(suggested).suffix();
  if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
  dialog.setDirectory(DocumentsFolder());
  dialog.selectFile(suggested);
  const QString path = RunFileDialog(dialog);
  if (path.isEmpty()) return;
  done(WriteFileBytes(LocalPath(path), request.bytes));
}
