// Where the program finds its pictures and help page: the working directory first, then the
// installed data folder, so that an installed program started from any folder still works.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>
#include <filesystem>
#include <memory>

#include "fixture_window.h"
#include "qt/qt_data_files.h"
#include "qt/qt_host.h"

namespace {

// Creates the missing parent folders first, because opening for writing does not. An existing file
// is overwritten, and a failed open or a short write gives false. The file closes on return, so a
// lookup can follow at once.
bool WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

std::filesystem::path Std(const QString& path) {
  return std::filesystem::path(path.toStdString());
}

}  // namespace

class DataFilesTest : public QObject {
  Q_OBJECT

 private:
  // The current folder belongs to the whole process, so init() keeps it here for cleanup() to
  // restore.
  QString startFolder_;
  std::unique_ptr<QTemporaryDir> work_;  // the working directory
  std::unique_ptr<QTemporaryDir> data_;  // the installed data folder
  QList<QUrl> opened_;

 public slots:
  // Registered by name as a URL handler, so it has to be a slot. Qt Test runs private slots
  // without parameters as tests, which this one must not become.
  void Open(const QUrl& url) { opened_ << url; }

 private slots:
  // Runs before each test and each data row, so no row sees files written by another.
  void init() {
    startFolder_ = QDir::currentPath();
    work_ = std::make_unique<QTemporaryDir>();
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid() && data_->isValid());
    QVERIFY(QDir::setCurrent(work_->path()));
    opened_.clear();
  }

  void cleanup() {
    // Leaves the temporary folder before deleting it, since some systems refuse to remove a
    // current folder.
    QDir::setCurrent(startFolder_);
    work_.reset();
    data_.reset();
  }

  void theWorkingDirectoryComesFirstThenTheDataFolder_data() {
    QTest::addColumn<bool>("inWork");
    QTest::addColumn<bool>("inData");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");  // "" names the file unchanged, "data" the data folder's
    QTest::newRow("only in the working directory") << true << false << "Images/7.jpg"
                                                   << "";
    QTest::newRow("in both") << true << true << "Images/7.jpg"
                             << "";
    QTest::newRow("only in the data folder") << false << true << "Images/7.jpg"
                                             << "data";
    QTest::newRow("nowhere: the error names it as the program does")
        << false << false << "Images/7.jpg"
        << "";
    // With the data folder at share/sortdemo, this name leads to share/x/7.jpg, which the test
    // does create. The name must still come back unchanged.
    QTest::newRow("a name that climbs out is not looked up") << false << true << "../x/7.jpg"
                                                             << "";
    QTest::newRow("a name inside that climbs out is not looked up")
        << false << true << "Images/../../7.jpg"
        << "";
  }

  void theWorkingDirectoryComesFirstThenTheDataFolder() {
    QFETCH(bool, inWork);
    QFETCH(bool, inData);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    // The data folder's own parent holds the climbing names, so a lookup that followed them
    // would find a file.
    const QString dataFolder = data_->filePath("share/sortdemo");
    if (inWork) QVERIFY(WriteFile(work_->filePath(name), "w"));
    if (inData) {
      QVERIFY(WriteFile(dataFolder + "/" + name, "d"));
      // For a plain name this is the same file again. For "Images/../../7.jpg" the cleaned path is
      // share/7.jpg, outside the data folder.
      QVERIFY(WriteFile(QDir::cleanPath(dataFolder + "/" + name), "d"));
    }
    // Only the returned path is compared, so the contents "w" and "d" play no part. A file in the
    // working directory comes back under its relative name, not as an absolute path.
    const std::string found = FindDataFile(name.toStdString(), Std(dataFolder));
    const std::string wanted =
        expected == "data" ? (Std(dataFolder) / Std(name)).string() : name.toStdString();
    QCOMPARE(QString::fromStdString(found), QString::fromStdString(wanted));
  }

  void withoutADataFolderOnlyTheWorkingDirectoryCounts() {
    QCOMPARE(QString::fromStdString(FindDataFile("Help/helpsort.html", {})),
             QString("Help/helpsort.html"));
  }

  void theDataFolderLiesBesideTheExecutablesFolder() {
    QCOMPARE(QString::fromStdString(InstalledDataFolder("/opt/sd/bin").string()),
             QString("/opt/sd/share/sortdemo"));
    // An unknown executable folder gives an empty path, the same value that stands for "no data
    // folder" in the test above.
    QVERIFY(InstalledDataFolder({}).empty());
  }

  // The chart module is code: it is looked for only beside the executable and in the installed
  // module folder, never in the working directory.
  void theChartModuleLiesBesideTheExecutableOrInTheInstalledModuleFolder() {
    const QString bin = data_->filePath("bin");
    QVERIFY(QDir().mkpath(bin));
    // No module exists yet, so this is the path given when nothing is found beside the executable.
    // The test takes the module's file name from it instead of spelling it out.
    const std::filesystem::path installed = FindChartModule(Std(bin));
    // The prefix's module folder, lib/sortdemo/ or its multiarch form.
    const QString folder = QString::fromStdString(installed.parent_path().string());
    QVERIFY2(folder.startsWith(data_->filePath("lib/")) && folder.endsWith("/sortdemo"),
             qPrintable(folder));
    const QString name = QString::fromStdString(installed.filename().string());
    QVERIFY(name.endsWith(".so"));
    // One in the working directory is not taken.
    QVERIFY(WriteFile(work_->filePath(name), "w"));
    QCOMPARE(FindChartModule(Std(bin)), installed);
    // One byte is enough, because the lookup does not load the module. Now the copy beside the
    // executable wins over the installed path.
    QVERIFY(WriteFile(bin + "/" + name, "b"));
    QCOMPARE(QString::fromStdString(FindChartModule(Std(bin)).string()), bin + "/" + name);
    QVERIFY(FindChartModule({}).empty());
  }

  void aHostStartedElsewhereShowsTilesAndOpensHelpFromTheDataFolder() {
    // A real JPEG is needed because the host decodes it. The path does not depend on the current
    // folder, which init() has changed.
    const QString tiles = QString::fromUtf8(SORTDEMO_BUILD_DIR) + "/Images/7.jpg";
    QFile tile(tiles);
    QVERIFY(tile.open(QIODevice::ReadOnly));
    QVERIFY(WriteFile(data_->filePath("Images/7.jpg"), tile.readAll()));
    QVERIFY(WriteFile(data_->filePath("Help/helpsort.html"), "<html></html>"));

    QtHost host(QtHostOptions{.dataFolder = Std(data_->path())});
    FixtureWindow window(host, WindowId::TForm1);
    host.Realize(window);
    // Catches file URLs in opened_ instead of starting a browser. The handler is process-wide, so
    // it is removed before the checks, where a failure would leave the function early.
    QDesktopServices::setUrlHandler("file", this, "Open");
    host.LoadPicture(Control(WindowId::TForm1, "ImageMin"), "Images/7.jpg");
    host.OpenDocument("Help/helpsort.html");
    QDesktopServices::unsetUrlHandler("file");

    const auto* picture = host.WindowWidget(WindowId::TForm1)->findChild<QLabel*>("ImageMin");
    QVERIFY(picture != nullptr);
    // A label without a picture would have an empty size, so this shows that the tile was really
    // decoded.
    QCOMPARE(picture->pixmap().size(), QSize(50, 50));
    QCOMPARE(opened_, QList<QUrl>({QUrl::fromLocalFile(data_->filePath("Help/helpsort.html"))}));
  }

  void aPictureMissingEverywhereIsReportedByItsOwnName() {
    QtHost host(QtHostOptions{.dataFolder = Std(data_->path())});
    FixtureWindow window(host, WindowId::TForm1);
    host.Realize(window);
    try {
      host.LoadPicture(Control(WindowId::TForm1, "ImageMin"), "Images/7.jpg");
      QFAIL("a missing picture loaded");
    } catch (const std::exception& error) {
      // The message carries the relative name that was asked for, not a path in the data folder,
      // matching the "nowhere" row above.
      QCOMPARE(QString::fromUtf8(error.what()),
               QString("Cannot open picture \"Images/7.jpg\": No such file or directory"));
    }
  }
};

QTEST_MAIN(DataFilesTest)
#include "data_files_test.moc"
