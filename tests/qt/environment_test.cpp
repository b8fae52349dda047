// The real program on the Qt host, started in a folder that lacks its pictures, holds a broken
// picture or lacks its help page: it reports what is wrong in a message box and goes on.

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "board/board_params.h"
#include "program/program.h"
#include "qt/qt_host.h"

namespace {

// Answers every message box the program shows while it is armed, as a person would: reads it
// and clicks its OK button. The boxes are modal, so this runs from the event loop they spin.
class MessageBoxReader : public QObject {
 public:
  MessageBoxReader() {
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, [this] { AnswerOpenBox(); });
  }

  // The texts of the boxes shown while `action` ran.
  QStringList During(const std::function<void()>& action) {
    texts_.clear();
    poll_.start();
    action();
    poll_.stop();
    return texts_;
  }

 private:
  void AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    texts_ << box->text();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    if (ok != nullptr) {
      QTest::mouseClick(ok, Qt::LeftButton);
    } else {
      box->done(QMessageBox::Ok);  // still let the program go on; the test reports the box
    }
  }

  QTimer poll_;
  QStringList texts_;
};

// The picture an error text names and the reason it gives, or an empty name when the text is
// not the picture loader's error.
struct PictureError {
  QString path;
  QString reason;
};

PictureError ParsePictureError(const QString& text) {
  static const QRegularExpression pattern(
      QStringLiteral("^Cannot open picture \"([^\"]+)\": (.+)$"),
      QRegularExpression::DotMatchesEverythingOption);
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return {};
  return {match.captured(1), match.captured(2).trimmed()};
}

}  // namespace

class EnvironmentTest : public QObject {
  Q_OBJECT

 private:
  QString startFolder_;
  QString shippedImages_;
  std::unique_ptr<QTemporaryDir> folder_;
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<Program> program_;
  MessageBoxReader boxes_;

  QString InFolder(const QString& relative) const { return folder_->filePath(relative); }

  void CopyShippedImages() {
    QVERIFY(QDir().mkpath(InFolder("Images")));
    for (int value = 1; value <= 50; ++value) {
      const QString name = QString::number(value) + ".jpg";
      QVERIFY2(QFile::copy(shippedImages_ + "/" + name, InFolder("Images/" + name)),
               qPrintable(name));
    }
  }

  void CopyHelp() {
    QVERIFY(QDir().mkpath(InFolder("Help")));
    QVERIFY(QFile::copy(startFolder_ + "/Help/helpsort.html", InFolder("Help/helpsort.html")));
  }

  // Starts the program in the prepared folder; any box start-up shows must be a picture error.
  void StartProgram() {
    const QStringList shown = boxes_.During([this] {
      host_ = std::make_unique<QtHost>();
      program_ = std::make_unique<Program>(*host_);
      StartUp(*program_, *host_);
    });
    for (const QString& text : shown)
      QVERIFY2(!ParsePictureError(text).path.isEmpty(), qPrintable(text));
    QVERIFY(host_->WindowWidget(WindowId::TMainForm)->isVisible());
    QVERIFY(!host_->HasEnded());
  }

  void Open(WindowId id) {
    host_->HideWindow(WindowId::TMainForm);
    host_->ShowWindow(id);
    QVERIFY(QTest::qWaitForWindowExposed(host_->WindowWidget(id)));
  }

  QStringList NewArray(WindowId id) {
    return boxes_.During([&] { host_->Deliver(id, EventKind::Click, "N2"); });
  }

  QWidget* WidgetNamed(WindowId id, const char* name) const {
    return host_->WindowWidget(id)->findChild<QWidget*>(QString::fromLatin1(name));
  }

  // A learner would see neither an animation going on nor a tile off its place in the row.
  void ExpectAtRest(WindowId id) {
    const WindowLayout& layout = program_->Get(id).Layout();
    for (const LayoutRow& row : layout.controls) {
      const Control control(id, std::string(row.name));
      const std::string where = std::string(WindowName(id)) + " " + std::string(row.name);
      if (row.kind == ControlKind::Timer) {
        QVERIFY2(!host_->IsTimerEnabled(control), where.c_str());
      } else if (row.kind == ControlKind::Picture && row.name.starts_with("Image") &&
                 row.name != "ImageMin") {
        QVERIFY2(host_->GetLeft(control) == row.left, where.c_str());
        QVERIFY2(host_->GetTop(control) == row.top, where.c_str());
      }
    }
  }

  // Exactly one box, reporting the picture of one of the drawn values with a reason.
  void ExpectOnePictureError(WindowId id, const QStringList& shown, const QString& expectedPath) {
    QCOMPARE(shown.size(), 1);
    const PictureError error = ParsePictureError(shown.front());
    QVERIFY2(!error.path.isEmpty(), qPrintable(shown.front()));
    QVERIFY2(!error.reason.isEmpty(), qPrintable(shown.front()));
    if (!expectedPath.isEmpty()) {
      QCOMPARE(error.path, expectedPath);
      return;
    }
    QStringList drawn;
    for (int value : program_->Get(id).Values()) drawn << QString("Images/%1.jpg").arg(value);
    QVERIFY2(drawn.contains(error.path), qPrintable(shown.front()));
  }

  // The straight selection window, after a new array, takes the first step of a sort when its
  // start button is clicked with the mouse.
  void ExpectFirstStepTakes() {
    const WindowId id = WindowId::TForm1;
    auto* begin = qobject_cast<QPushButton*>(WidgetNamed(id, "BBegin"));
    QVERIFY(begin != nullptr);
    QVERIFY(begin->isEnabled());
    const QStringList shown = boxes_.During([&] { QTest::mouseClick(begin, Qt::LeftButton); });
    for (const QString& text : shown)
      QVERIFY2(!ParsePictureError(text).path.isEmpty(), qPrintable(text));
    const std::vector<int> values = program_->Get(id).Values();
    QVERIFY(values.size() >= 2);
    QVERIFY(!begin->isEnabled());
    QVERIFY(WidgetNamed(id, "BPoisk")->isEnabled());
    QCOMPARE(
        QString::fromStdString(host_->GetCaption(Control(id, "LComment"))),
        QString("Идет поиск минимального эл-та в диапазоне с A[1] - A[%1]").arg(values.size()));
    ExpectAtRest(id);
  }

 private slots:
  void initTestCase() {
    startFolder_ = QDir::currentPath();
    shippedImages_ = startFolder_ + "/Images";
    QVERIFY2(QFile::exists(shippedImages_ + "/50.jpg"), "run beside the built Images/ folder");
    QVERIFY(QFile::exists(startFolder_ + "/Help/helpsort.html"));
  }

  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QVERIFY(QDir::setCurrent(folder_->path()));
  }

  void cleanup() {
    program_.reset();
    host_.reset();
    QDir::setCurrent(startFolder_);
    folder_.reset();
  }

  void withoutImagesEveryNewArrayReportsAMissingPictureAndLeavesTheWindowReady() {
    CopyHelp();
    StartProgram();
    for (WindowId id : kDemoWindows) {
      Open(id);
      const QStringList shown = NewArray(id);
      ExpectOnePictureError(id, shown, QString());
      if (QTest::currentTestFailed()) return;
      const PictureError error = ParsePictureError(shown.front());
      QVERIFY2(error.reason.contains("No such file"), qPrintable(shown.front()));
      const std::string_view begin = ParamsOf(id).stepButtons.front().name;
      QVERIFY2(WidgetNamed(id, begin.data())->isEnabled(), WindowName(id).data());
      ExpectAtRest(id);
      if (QTest::currentTestFailed()) return;
      QVERIFY(host_->WindowWidget(id)->isVisible());
      QVERIFY(!host_->HasEnded());
    }
    Open(WindowId::TForm1);
    NewArray(WindowId::TForm1);
    ExpectFirstStepTakes();
  }

  void aBrokenPictureIsReportedByNameWhenDrawnAndTheWindowGoesOn_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("folder");
    QFile tile(startFolder_ + "/Images/5.jpg");
    QVERIFY(tile.open(QIODevice::ReadOnly));
    const QByteArray whole = tile.readAll();
    QTest::newRow("truncated to half") << whole.left(whole.size() / 2) << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("text, not a picture") << QByteArray("not a picture\n") << false;
    QTest::newRow("a folder of that name") << QByteArray() << true;
  }

  void aBrokenPictureIsReportedByNameWhenDrawnAndTheWindowGoesOn() {
    QFETCH(QByteArray, content);
    QFETCH(bool, folder);
    CopyShippedImages();
    CopyHelp();
    const QString broken = InFolder("Images/5.jpg");
    QVERIFY(QFile::remove(broken));
    if (folder) {
      QVERIFY(QDir().mkpath(broken));
    } else {
      QFile file(broken);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(content), content.size());
    }
    StartProgram();
    if (QTest::currentTestFailed()) return;
    const WindowId id = WindowId::TForm1;
    Open(id);
    // Each draw holds 5 with a fair chance; a bounded number of draws meets it all but surely.
    bool met = false;
    for (int draw = 0; draw < 400 && !met; ++draw) {
      // Begin a pass first, so that the new array has to enable the start button again.
      const QStringList onBegin =
          boxes_.During([&] { QTest::mouseClick(WidgetNamed(id, "BBegin"), Qt::LeftButton); });
      QVERIFY2(onBegin.isEmpty(), qPrintable(onBegin.join('\n')));
      if (draw > 0) QVERIFY(!WidgetNamed(id, "BBegin")->isEnabled());
      const QStringList shown = NewArray(id);
      const std::vector<int> values = program_->Get(id).Values();
      met = std::find(values.begin(), values.end(), 5) != values.end();
      if (met) {
        ExpectOnePictureError(id, shown, "Images/5.jpg");
      } else {
        QVERIFY2(shown.isEmpty(), qPrintable(shown.join('\n')));
      }
      ExpectAtRest(id);
      if (QTest::currentTestFailed()) return;
      QVERIFY(WidgetNamed(id, "BBegin")->isEnabled());
    }
    QVERIFY2(met, "no draw held the value 5");
    ExpectFirstStepTakes();
  }

  // The learner is told where the page was looked for; the window goes on as before.
  void withoutTheHelpPageHelpSaysWhereItWasLookedForAndTheWindowGoesOn() {
    CopyShippedImages();
    StartProgram();
    for (WindowId id : kDemoWindows) {
      Open(id);
      const QStringList shown = boxes_.During([&] {
        host_->Deliver(id, EventKind::Click, "N2");
        host_->Deliver(id, EventKind::Click, "N4");
      });
      QCOMPARE(shown.size(), 1);
      QVERIFY2(shown.front().startsWith("Страница помощи не найдена: /"),
               qPrintable(shown.front()));
      QVERIFY2(shown.front().endsWith("/Help/helpsort.html"), qPrintable(shown.front()));
      QVERIFY(host_->WindowWidget(id)->isVisible());
      QVERIFY(!host_->HasEnded());
      ExpectAtRest(id);
    }
    Open(WindowId::TForm1);
    ExpectFirstStepTakes();
  }
};

QTEST_MAIN(EnvironmentTest)
#include "environment_test.moc"
