// The file dialogs of the Qt host: Qt's own, modal over the window that asks; the save dialog
// offers its name in the learner's documents and asks before it replaces a file, the open dialog
// starts in the lessons that come with the program; what is chosen is written or read and handed
// to the window, and nothing happens on a cancel.

#include <unistd.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixture_window.h"
#include "qt/qt_host.h"
#include "qt/qt_translations.h"
#include "tests/qt/e2e_driver.h"
#include "tests/qt/own_settings.h"

namespace {

constexpr char kJournalText[] = "Журнал: проба\n1\tНачало..\n";

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot be read>");
}

QString FromStd(const std::string& text) {
  return QString::fromStdString(text);
}

// The dialog's button that takes the choice ("Сохранить", "Открыть").
QPushButton* AcceptButton(QFileDialog& dialog) {
  auto* buttons = dialog.findChild<QDialogButtonBox*>("buttonBox");
  if (buttons == nullptr) return nullptr;
  return buttons->button(dialog.acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save
                                                                        : QDialogButtonBox::Open);
}

// Types the name into the dialog's field for it and presses the button that takes it, as a
// learner does. False when the dialog has no such field or button.
bool ChooseByName(QFileDialog& dialog, const QString& name) {
  auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
  QPushButton* accept = AcceptButton(dialog);
  if (field == nullptr || accept == nullptr) return false;
  field->setText(name);
  accept->click();
  return true;
}

// What a file dialog showed when a test looked at it.
struct SeenDialog {
  QString title;
  QString folder;
  QString name;  // the text of its file name field
  QStringList filters;
  QString acceptText;
  bool overTheWindow = false;
  bool applicationModal = false;
};

SeenDialog Look(QFileDialog& dialog, QWidget* window) {
  const auto* field = dialog.findChild<QLineEdit*>("fileNameEdit");
  const QPushButton* accept = AcceptButton(dialog);
  return SeenDialog{.title = dialog.windowTitle(),
                    .folder = dialog.directory().absolutePath(),
                    .name = field != nullptr ? field->text() : QString(),
                    .filters = dialog.nameFilters(),
                    .acceptText = accept != nullptr ? accept->text() : QString(),
                    .overTheWindow = dialog.parentWidget() == window,
                    .applicationModal = dialog.windowModality() == Qt::ApplicationModal};
}

// Answers the file dialogs and message boxes that open while a test acts, from the event loop, as
// a learner would: each step runs on the next file dialog seen open, each answer on the next
// message box. A file dialog open when no step is left is cancelled and counted, a box with no
// answer left is closed and counted, so that a test fails instead of waiting for ever. The two
// watches are apart, since a dialog's accept button runs the box that asks before replacing a
// file inside its own click.
class Learner {
 public:
  Learner() {
    files_.setInterval(10);
    boxes_.setInterval(10);
    QObject::connect(&files_, &QTimer::timeout, [this] { AnswerFileDialog(); });
    QObject::connect(&boxes_, &QTimer::timeout, [this] { AnswerBox(); });
    files_.start();
    boxes_.start();
  }

  std::deque<std::function<void(QFileDialog&)>> steps;
  std::deque<QMessageBox::StandardButton> answers;
  QStringList boxTexts;
  int strayDialogs = 0;
  int strayBoxes = 0;

 private:
  void AnswerFileDialog() {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    if (steps.empty()) {
      ++strayDialogs;
      dialog->reject();
      return;
    }
    const std::function<void(QFileDialog&)> step = std::move(steps.front());
    steps.pop_front();
    step(*dialog);
  }

  void AnswerBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    boxTexts << box->text();
    QAbstractButton* button = answers.empty() ? nullptr : box->button(answers.front());
    if (!answers.empty()) answers.pop_front();
    if (button == nullptr) {
      ++strayBoxes;
      box->reject();
      return;
    }
    button->click();
  }

  QTimer files_;
  QTimer boxes_;
};

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT

 private:
  QString startFolder_;
  QByteArray startHome_;
  std::unique_ptr<QTemporaryDir> home_;  // the learner's home folder
  std::unique_ptr<QTemporaryDir> data_;  // the installed data folder
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<FixtureWindow> window_;
  std::unique_ptr<FixtureWindow> mainMenu_;

  QWidget* Top() const { return host_->WindowWidget(WindowId::TForm1); }

  void ClickBegin() { QTest::mouseClick(Top()->findChild<QPushButton*>("BBegin"), Qt::LeftButton); }

  // A click on the window's button that asks to save `bytes`, as a window's handler does; what
  // the host handed back.
  std::vector<SavedFile> SaveFromAClick(const std::string& bytes) {
    std::vector<SavedFile> saved;
    window_->onEvent = [&](EventKind kind, std::string_view source) {
      if (kind != EventKind::Click || source != "BBegin") return;
      host_->SaveFile(WindowId::TForm1,
                      {.title = "Сохранить журнал",
                       .suggestedName = "журнал.txt",
                       .filter = "Текст (*.txt)",
                       .bytes = bytes},
                      [&](const SavedFile& file) { saved.push_back(file); });
    };
    ClickBegin();
    window_->onEvent = nullptr;
    return saved;
  }

  // The same for a file to read of at most `maxBytes`.
  std::vector<OpenedFile> OpenFromAClick(std::size_t maxBytes) {
    std::vector<OpenedFile> opened;
    window_->onEvent = [&](EventKind kind, std::string_view source) {
      if (kind != EventKind::Click || source != "BBegin") return;
      host_->OpenFile(
          WindowId::TForm1,
          {.title = "Открыть урок", .filter = "Уроки (*.urok *.txt)", .maxBytes = maxBytes},
          [&](const OpenedFile& file) { opened.push_back(file); });
    };
    ClickBegin();
    window_->onEvent = nullptr;
    return opened;
  }

 private slots:
  void initTestCase() { InstallToolkitTranslations(); }

  void init() {
    startFolder_ = QDir::currentPath();
    startHome_ = qgetenv("HOME");
    home_ = std::make_unique<QTemporaryDir>();
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid() && data_->isValid());
    qputenv("HOME", home_->path().toUtf8());
    host_ = std::make_unique<QtHost>(
        QtHostOptions{.dataFolder = std::filesystem::path(data_->path().toStdString())});
    window_ = std::make_unique<FixtureWindow>(*host_, WindowId::TForm1);
    mainMenu_ = std::make_unique<FixtureWindow>(*host_, WindowId::TMainForm);
    host_->Realize(*mainMenu_);
    host_->Realize(*window_);
    host_->ShowWindow(WindowId::TForm1);
    QVERIFY(QTest::qWaitForWindowExposed(Top()));
  }

  void cleanup() {
    host_.reset();
    window_.reset();
    mainMenu_.reset();
    QDir::setCurrent(startFolder_);
    qputenv("HOME", startHome_);
    home_.reset();
    data_.reset();
  }

  void theSaveDialogOffersTheSuggestedNameInTheDocumentsFolderAndWritesTheBytesThere_data() {
    QTest::addColumn<bool>("documents");
    QTest::newRow("a documents folder") << true;
    QTest::newRow("no documents folder: home") << false;
  }

  void theSaveDialogOffersTheSuggestedNameInTheDocumentsFolderAndWritesTheBytesThere() {
    QFETCH(bool, documents);
    const QString folder = documents ? home_->filePath("Documents") : home_->path();
    QVERIFY(QDir().mkpath(folder));
    Learner learner;
    SeenDialog seen;
    learner.steps.push_back([&](QFileDialog& dialog) {
      seen = Look(dialog, Top());
      // The name as offered: the accept button alone takes it.
      AcceptButton(dialog)->click();
    });
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);

    QCOMPARE(learner.strayDialogs, 0);
    QCOMPARE(seen.title, QString("Сохранить журнал"));
    QCOMPARE(seen.folder, QDir(folder).absolutePath());
    QCOMPARE(seen.name, QString("журнал.txt"));
    QCOMPARE(seen.filters, QStringList({"Текст (*.txt)"}));
    QVERIFY(seen.overTheWindow);
    QVERIFY(seen.applicationModal);
    QVERIFY2(seen.acceptText.contains(QRegularExpression("[а-яА-Я]")), qPrintable(seen.acceptText));
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(FromStd(saved[0].error), QString());
    const QString path = QDir(folder).filePath("журнал.txt");
    QCOMPARE(FromStd(saved[0].where), path);
    QCOMPARE(ReadFile(path), QByteArray(kJournalText));
  }

  void aNameTypedWithoutItsEndingGetsTheSuggestedOnes() {
    Learner learner;
    learner.steps.push_back(
        [&](QFileDialog& dialog) { QVERIFY(ChooseByName(dialog, home_->filePath("мой журнал"))); });
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(FromStd(saved[0].where), home_->filePath("мой журнал.txt"));
    QCOMPARE(ReadFile(home_->filePath("мой журнал.txt")), QByteArray(kJournalText));
  }

  void replacingAFileThatIsThereAsksFirstAndNoKeepsItWithTheDialogOpen() {
    const QString path = home_->filePath("старый.txt");
    QVERIFY(WriteFile(path, "old"));
    Learner learner;
    learner.answers = {QMessageBox::No, QMessageBox::Yes};
    QByteArray afterNo;
    bool openAfterNo = false;
    learner.steps.push_back([&](QFileDialog& dialog) { QVERIFY(ChooseByName(dialog, path)); });
    learner.steps.push_back([&](QFileDialog& dialog) {
      afterNo = ReadFile(path);
      openAfterNo = dialog.isVisible();
      QVERIFY(ChooseByName(dialog, path));
    });
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);

    QCOMPARE(learner.boxTexts.size(), 2);
    QVERIFY2(learner.boxTexts[0].contains("старый.txt"), qPrintable(learner.boxTexts[0]));
    QCOMPARE(learner.strayBoxes, 0);
    QCOMPARE(learner.strayDialogs, 0);
    QVERIFY(openAfterNo);
    QCOMPARE(afterNo, QByteArray("old"));
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(FromStd(saved[0].error), QString());
    QCOMPARE(ReadFile(path), QByteArray(kJournalText));
  }

  void aPlaceThatCannotBeWrittenIsReportedWithItsReason_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder that is not there") << "gone"
                                                << "папка не найдена";
    QTest::newRow("a folder without the right to write") << "locked"
                                                         << "нет прав на запись";
  }

  void aPlaceThatCannotBeWrittenIsReportedWithItsReason() {
    QFETCH(QString, place);
    QFETCH(QString, reason);
    const QString folder = home_->filePath(place);
    if (place == "locked") {
      if (geteuid() == 0) QSKIP("the superuser may write into any folder");
      QVERIFY(QDir().mkpath(folder));
      QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString path = folder + "/журнал.txt";
    Learner learner;
    learner.steps.push_back([&](QFileDialog& dialog) { QVERIFY(ChooseByName(dialog, path)); });
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);
    if (place == "locked")
      QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(learner.strayDialogs, 0);
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(FromStd(saved[0].where), path);
    QCOMPARE(FromStd(saved[0].error), reason);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(path + ".part"));
  }

  void aCancelledSaveDialogWritesNothingAndHandsNothingBack() {
    Learner learner;
    learner.steps.push_back([](QFileDialog& dialog) { dialog.reject(); });
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);
    QVERIFY(learner.steps.empty());
    QVERIFY(saved.empty());
    QCOMPARE(QDir(home_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }

  // The core's scripted answer, which the scenarios give, comes before the host's own dialog.
  void aScriptedChoiceIsTakenWithoutShowingADialog() {
    const QString path = home_->filePath("по сценарию.txt");
    host_->ScriptFileChoice(path.toStdString());
    Learner learner;
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);
    QCOMPARE(learner.strayDialogs, 0);
    QCOMPARE(saved.size(), std::size_t{1});
    QCOMPARE(ReadFile(path), QByteArray(kJournalText));
  }

  // The dialog holds the program's input as a message box does: the window's own controls take
  // none, its clocks go on, and once the dialog is gone the window takes input again.
  void whileAFileDialogIsOpenNoWindowTakesInputButTheClocksTick() {
    host_->SetTimerEnabled(Control(WindowId::TForm1, "Timer1"), true);
    Learner learner;
    bool tookInput = true;
    bool ticked = false;
    learner.steps.push_back([&](QFileDialog& dialog) {
      tookInput = host_->TakesInput(WindowId::TForm1);
      host_->Click(WindowId::TForm1, "BZamena");
      host_->Menu(WindowId::TForm1, "N2");
      const int ticks = window_->Count(EventKind::Tick, "Timer1");
      ticked = QTest::qWaitFor([&] { return window_->Count(EventKind::Tick, "Timer1") > ticks; });
      dialog.reject();
    });
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);
    host_->SetTimerEnabled(Control(WindowId::TForm1, "Timer1"), false);

    QVERIFY(learner.steps.empty());
    QVERIFY(saved.empty());
    QVERIFY(!tookInput);
    QVERIFY(ticked);
    QCOMPARE(window_->Count(EventKind::Click, "BZamena"), 0);
    QCOMPARE(window_->Count(EventKind::Click, "N2"), 0);
    QVERIFY(host_->TakesInput(WindowId::TForm1));
    host_->Click(WindowId::TForm1, "BZamena");
    QCOMPARE(window_->Count(EventKind::Click, "BZamena"), 1);
  }

  void theOpenDialogStartsInTheLessonsFolderAndReadsTheChosenFileUpToTheLimit_data() {
    QTest::addColumn<bool>("inWorkingDirectory");
    QTest::newRow("the installed data folder's") << false;
    QTest::newRow("the working directory's first") << true;
  }

  void theOpenDialogStartsInTheLessonsFolderAndReadsTheChosenFileUpToTheLimit() {
    QFETCH(bool, inWorkingDirectory);
    QVERIFY(QDir().mkpath(data_->filePath("Lessons")));
    QVERIFY(QDir::setCurrent(home_->path()));
    if (inWorkingDirectory) QVERIFY(QDir().mkpath(home_->filePath("Lessons")));
    const QString lessons = (inWorkingDirectory ? home_ : data_)->filePath("Lessons");
    const QString path = lessons + "/первый.urok";
    QVERIFY(WriteFile(path, "пузырёк: 3 1 2\n"));
    Learner learner;
    SeenDialog seen;
    learner.steps.push_back([&](QFileDialog& dialog) {
      seen = Look(dialog, Top());
      QVERIFY(ChooseByName(dialog, "первый.urok"));
    });
    // A limit below the file's size: the reader gets one byte more than the limit.
    const std::vector<OpenedFile> opened = OpenFromAClick(4);

    QCOMPARE(learner.strayDialogs, 0);
    QCOMPARE(seen.title, QString("Открыть урок"));
    QCOMPARE(seen.folder, QDir(lessons).absolutePath());
    QCOMPARE(seen.filters.value(0), QString("Уроки (*.urok *.txt)"));
    QVERIFY(seen.overTheWindow);
    QVERIFY(seen.applicationModal);
    QCOMPARE(opened.size(), std::size_t{1});
    QCOMPARE(FromStd(opened[0].error), QString());
    QCOMPARE(FromStd(opened[0].name), QString("первый.urok"));
    QCOMPARE(QByteArray::fromStdString(opened[0].bytes), QByteArray("пузырёк: 3 1 2\n").left(5));
  }

  void aCancelledOpenDialogHandsNothingBack() {
    Learner learner;
    learner.steps.push_back([](QFileDialog& dialog) { dialog.reject(); });
    const std::vector<OpenedFile> opened = OpenFromAClick(1024);
    QVERIFY(learner.steps.empty());
    QVERIFY(opened.empty());
  }

  // The real window: "Сохранить журнал..." of the bubble window writes its journal where the
  // learner chooses.
  void theJournalMenuItemSavesTheWindowsJournalWhereTheLearnerChooses() {
    host_.reset();
    QDir::setCurrent(startFolder_);  // the build folder, with the tiles
    E2eSession session;
    QVERIFY(session.Click(WindowId::TMainForm, OpenerOf(WindowId::TForm5)));
    QVERIFY(session.TriggerMenu(WindowId::TForm5, "N2"));
    const QString path = home_->filePath("журнал пузырька.txt");
    Learner learner;
    learner.steps.push_back([&](QFileDialog& dialog) { QVERIFY(ChooseByName(dialog, path)); });
    QVERIFY(session.TriggerMenu(WindowId::TForm5, "NJournal"));

    QCOMPARE(learner.strayDialogs, 0);
    QCOMPARE(learner.boxTexts, QStringList());
    const QList<QByteArray> lines = ReadFile(path).split('\n');
    QCOMPARE(lines.value(0), QByteArray("Журнал: Сортировка методом пузырька"));
    QVERIFY2(lines.value(1).startsWith("Массив: "), lines.value(1).constData());
  }

  // Last: the program's end leaves the toolkit's loops.
  void theProgramEndingWhileAFileDialogIsOpenClosesItAndHandsNothingBack() {
    Learner learner;
    bool stillOpen = true;
    learner.steps.push_back([&](QFileDialog& dialog) {
      host_->CloseWindow(WindowId::TMainForm);
      stillOpen = dialog.isVisible();
    });
    const std::vector<SavedFile> saved = SaveFromAClick(kJournalText);
    QVERIFY(host_->HasEnded());
    QVERIFY(!stillOpen);
    QVERIFY(saved.empty());
    QCOMPARE(QDir(home_->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
  }
};

int main(int argc, char* argv[]) {
  // Qt's own dialog, whatever the platform offers, so that its fields can be filled in.
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  return RunWithOwnSettings<FileDialogsTest>(argc, argv);
}

#include "file_dialogs_test.moc"
