// The desktop program started with a lesson file (`sortdemo урок.urok`, as the desktop entry
// starts it for a lesson opened from the file manager): the lesson window opens with the lesson
// beside the main menu window, or a message says why the file is not a lesson.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/lesson_file.h"
#include "fixture_window.h"
#include "program/program.h"
#include "qt/qt_host.h"
#include "qt/qt_start_lesson.h"
#include "tests/qt/own_settings.h"

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so the optional must be
// declared to it here, at global scope and ahead of the data function that first uses it as a
// column type.
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// False if the file cannot be opened or takes fewer bytes than given. The QFile closes, and so
// flushes, when the function returns, so the program started next reads the complete contents.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

class LessonStartTest : public QObject {
  Q_OBJECT

 private:
  // Declared in the order they depend on each other: the program holds on to the host, so members
  // destroyed in reverse order go program, host, folder, as in cleanup().
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<Program> program_;

  QWidget* Top(WindowId id) const { return host_->WindowWidget(id); }

  // The label of exercise k, counted from 1. Callers dereference the result directly, so k must
  // have a label in the window even when that label is hidden.
  QLabel* Line(int k) const {
    return Top(WindowId::TLesson)->findChild<QLabel*>(QStringLiteral("LExercise%1").arg(k));
  }

  // The program as main starts it with `path` as its argument; the text of a message box that
  // opened meanwhile.
  std::optional<QString> StartWith(const QString& path) {
    // Start-up runs before the watch for message boxes begins, so a returned text belongs to
    // opening the lesson. An empty optional means that no box opened.
    StartUp(*program_, *host_);
    return MessageBoxDuring([&] { OpenStartLesson(*program_, *host_, path.toStdString()); });
  }

 private slots:
  // QTest calls this before every test function and every data row, so each one gets an empty
  // folder and a freshly built program.
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    host_ = std::make_unique<QtHost>();
    program_ = std::make_unique<Program>(*host_);
  }

  void cleanup() {
    // The program goes first because it was built on a reference to the host.
    program_.reset();
    host_.reset();
    folder_.reset();
  }

  void theFirstArgumentLeftByQtIsTheLessonAndTheOthersAreNoted_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<std::optional<std::string>>("lesson");
    QTest::addColumn<QStringList>("noted");  // the arguments left out, in order
    using Lesson = std::optional<std::string>;
    QTest::newRow("none") << QStringList() << Lesson() << QStringList();
    QTest::newRow("one file") << QStringList({"урок.urok"}) << Lesson("урок.urok") << QStringList();
    QTest::newRow("a second file is not opened")
        << QStringList({"a.urok", "b.urok"}) << Lesson("a.urok") << QStringList({"b.urok"});
    QTest::newRow("an unknown option")
        << QStringList({"--help", "a.urok"}) << Lesson("a.urok") << QStringList({"--help"});
    QTest::newRow("a file that starts with a dash, after --")
        << QStringList({"--", "-урок.urok"}) << Lesson("-урок.urok") << QStringList();
    // Only the first "--" ends the options; the second is already a file name, which leaves
    // "a.urok" as the surplus argument.
    QTest::newRow("-- only once") << QStringList({"--", "--", "a.urok"}) << Lesson("--")
                                  << QStringList({"a.urok"});
    QTest::newRow("a lone dash is a file name")
        << QStringList({"-"}) << Lesson("-") << QStringList();
  }

  void theFirstArgumentLeftByQtIsTheLessonAndTheOthersAreNoted() {
    QFETCH(QStringList, arguments);
    QFETCH(std::optional<std::string>, lesson);
    QFETCH(QStringList, noted);
    std::vector<std::string> texts{"sortdemo"};
    for (const QString& argument : arguments) texts.push_back(argument.toStdString());
    std::vector<const char*> argv;
    // The pointers are taken in a second loop, once `texts` has stopped growing: a reallocation
    // during push_back would move the strings and leave earlier c_str() pointers dangling.
    for (const std::string& text : texts) argv.push_back(text.c_str());
    const StartArguments read = ReadStartArguments(static_cast<int>(argv.size()), argv.data());
    QCOMPARE(read.lesson, lesson);
    // A failed QCOMPARE returns from the test, so the loop below can index both lists by the same
    // n.
    QCOMPARE(static_cast<int>(read.notes.size()), noted.size());
    // Each note names the argument it leaves out.
    for (qsizetype n = 0; n < noted.size(); ++n) {
      const std::string& note = read.notes[static_cast<std::size_t>(n)];
      QVERIFY2(note.ends_with(": " + noted[n].toStdString()), note.c_str());
    }
  }

  void aProgramStartedWithALessonShowsTheLessonWindowListingItsExercises() {
    const QString path = folder_->filePath("урок.urok");
    // A title line, a comment and two exercises. The comment must not count as an exercise, which
    // is why the third line is expected to stay hidden.
    QVERIFY(WriteFile(path,
                      "урок: Пузырёк и выбор\n# сначала по шагам\nпузырёк: 3 1 2 | проверка\n"
                      "выбор: случайный 5\n"));
    const std::optional<QString> message = StartWith(path);
    QVERIFY2(!message, qPrintable(message.value_or("")));

    QWidget* lesson = Top(WindowId::TLesson);
    QVERIFY(QTest::qWaitForWindowExposed(lesson));
    QCOMPARE(lesson->windowTitle(), QString("Урок"));
    QVERIFY(Top(WindowId::TMainForm)->isVisible());
    QCOMPARE(lesson->findChild<QLabel*>("LTitle")->text(), QString("Пузырёк и выбор"));
    QWidget* list = lesson->findChild<QWidget*>("ListExercises");
    QVERIFY(list != nullptr);
    QCOMPARE(Line(1)->parentWidget(), list);
    QVERIFY(Line(1)->isVisible());
    const QString first = Line(1)->text();
    QVERIFY2(first.startsWith("1. ") && first.contains("пузырёк") && first.contains("3 1 2") &&
                 first.contains("проверка"),
             qPrintable(first));
    QVERIFY(Line(2)->isVisible());
    QVERIFY2(Line(2)->text().contains("выбор"), qPrintable(Line(2)->text()));
    QVERIFY(!Line(3)->isVisible());
  }

  // The file is read up to the lesson reader's own limit: a lesson just within it opens.
  void aLessonJustWithinTheSizeLimitOpens() {
    const QByteArray exercise = "вставки: 5 4 3\n";
    QByteArray bytes;
    const QByteArray comment = "# " + QByteArray(78, 'x') + "\n";
    // Adds 81-byte comment lines ("# ", 78 x's, a newline) while one more still leaves room for
    // the exercise. The final size is therefore at most the limit and less than 81 bytes below it,
    // which the check after writing confirms.
    while (bytes.size() + comment.size() + exercise.size() <=
           static_cast<qsizetype>(kLessonMaxBytes))
      bytes += comment;
    // The only exercise comes last, so a reader that stopped early would lose it and the check of
    // the first line would fail.
    bytes += exercise;
    const QString path = folder_->filePath("большой.urok");
    QVERIFY(WriteFile(path, bytes));
    QVERIFY(bytes.size() > static_cast<qsizetype>(kLessonMaxBytes) - comment.size());
    const std::optional<QString> message = StartWith(path);
    QVERIFY2(!message, qPrintable(message.value_or("")));
    QVERIFY(Top(WindowId::TLesson)->isVisible());
    QVERIFY2(Line(1)->text().contains("вставки"), qPrintable(Line(1)->text()));
  }

  void aLessonFileThatIsNotThereIsNamedInAMessageAndNoLessonWindowOpens() {
    const std::optional<QString> message = StartWith(folder_->filePath("нет такого.urok"));
    QVERIFY(message.has_value());
    QVERIFY2(message->contains("нет такого.urok") && message->contains("файл не найден"),
             qPrintable(*message));
    QVERIFY(!Top(WindowId::TLesson)->isVisible());
    QVERIFY(Top(WindowId::TMainForm)->isVisible());
  }

  // The argument is only ever read: a folder, or a name that looks like a command, is no lesson.
  void anArgumentThatIsNoFileIsOnlyRefused_data() {
    QTest::addColumn<QString>("name");
    // An empty name stands for the temporary folder itself: QTest fills the data table before
    // init() runs, so its path is not known yet.
    QTest::newRow("a folder") << "";
    QTest::newRow("a command line") << "; touch ran";
  }

  void anArgumentThatIsNoFileIsOnlyRefused() {
    QFETCH(QString, name);
    const QString previous = QDir::currentPath();
    // The relative name is looked up inside the temporary folder, and a file made by a command run
    // by mistake would land there too.
    QVERIFY(QDir::setCurrent(folder_->path()));
    const std::optional<QString> message = StartWith(name.isEmpty() ? folder_->path() : name);
    // Restored before the checks, since a failing QVERIFY returns at once and would leave later
    // tests in a folder that cleanup() deletes.
    QDir::setCurrent(previous);
    QVERIFY(message.has_value());
    QVERIFY2(message->contains("не открыт"), qPrintable(*message));
    QVERIFY(!Top(WindowId::TLesson)->isVisible());
    // Had the name been handed to a shell, "touch ran" would have created this file in the current
    // folder.
    QVERIFY(!QFileInfo::exists(folder_->filePath("ran")));
  }
};

int main(int argc, char* argv[]) {
  return RunWithOwnSettings<LessonStartTest>(argc, argv);
}

#include "lesson_start_test.moc"
