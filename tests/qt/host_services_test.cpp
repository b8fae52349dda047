// The platform services the windows ask of the host: random draws, the system's open action,
// plain message boxes.

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <set>

#include "fixture_window.h"
#include "qt/qt_host.h"
#include "qt/qt_translations.h"

// Exercises a real QtHost with one realized fixture window: random draws, opening of documents,
// the toolkit's translated texts and the message box. A fresh host and window are made for each
// test row, so nothing the host remembers passes from one to the next. Addresses opened through
// QDesktopServices land in opened_ while the handler is set, so a test can compare the exact
// address or see that none came.
class HostServicesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtHost> host_;
  std::unique_ptr<FixtureWindow> window_;
  QList<QUrl> opened_;

 public slots:
  // Stands in for the desktop's handler of file addresses.
  void Open(const QUrl& url) { opened_ << url; }

 private slots:
  void init() {
    host_ = std::make_unique<QtHost>();
    window_ = std::make_unique<FixtureWindow>(*host_, WindowId::TForm1);
    host_->Realize(*window_);
    opened_.clear();
    // Qt calls the handler by its name through the meta-object, so Open must stay a slot that
    // takes one QUrl. The registration holds for the whole process, hence its removal in cleanup.
    QDesktopServices::setUrlHandler("file", this, "Open");
  }

  void cleanup() {
    QDesktopServices::unsetUrlHandler("file");
    // The host goes first, while the window it was given in Realize still exists.
    host_.reset();
    window_.reset();
  }

  void randomDrawsStayInTheirRangeAndReachBothEnds_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("element values") << 1 << 50;
    QTest::newRow("single value") << 7 << 7;
    QTest::newRow("negative") << -3 << 3;
  }

  void randomDrawsStayInTheirRangeAndReachBothEnds() {
    QFETCH(int, from);
    QFETCH(int, to);
    host_->Randomize(WindowId::TForm1);
    std::set<int> drawn;
    // The widest row has 50 values, so 5000 draws give each about 100 hits; an end that is never
    // drawn points to a wrong range, not to bad luck.
    for (int i = 0; i < 5000; ++i) {
      const int value = host_->RandomInt(WindowId::TForm1, from, to);
      QVERIFY(value >= from && value <= to);
      drawn.insert(value);
    }
    QCOMPARE(*drawn.begin(), from);
    QCOMPARE(*drawn.rbegin(), to);
    // With the range and both ends checked, the count shows that there are no gaps: -3 to 3 must
    // give 7 different values, 7 to 7 just one.
    QCOMPARE(static_cast<int>(drawn.size()), to - from + 1);
  }

  void existingDocumentIsHandedToTheSystemByItsAbsolutePath() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(QDir(folder.path()).mkpath("Help"));
    QFile page(folder.filePath("Help/helpsort.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.close();
    const QString previous = QDir::currentPath();
    // The relative name is resolved from the current folder. No check stands between this line and
    // the one that restores the folder, because a failed check returns at once and would leave the
    // process in a folder about to be deleted.
    QDir::setCurrent(folder.path());
    host_->OpenDocument("Help/helpsort.html");
    QDir::setCurrent(previous);
    QCOMPARE(opened_, QList<QUrl>({QUrl::fromLocalFile(folder.filePath("Help/helpsort.html"))}));
  }

  // The window says what failed (a message of its own); the host says where the page is.
  void missingDocumentIsReportedAsNotThereWithItsAbsolutePath() {
    // A failed QVERIFY in the lambda leaves only the lambda; the failure is still recorded, and
    // the checks below run as well.
    const auto box = MessageBoxDuring([&] {
      const DocumentOpening help = host_->OpenDocument("Help/no-such-page.html");
      QVERIFY(!help.opened);
      QVERIFY(!help.exists);
      QVERIFY(QDir::isAbsolutePath(QString::fromStdString(help.where)));
      QVERIFY(QString::fromStdString(help.where).endsWith("Help/no-such-page.html"));
    });
    QVERIFY(!box.has_value());
    QVERIFY(opened_.isEmpty());
  }

  // With no handler of file addresses and no launcher on the PATH, nothing takes the page, which
  // is there (the build folder's copy).
  void documentThatNoProgramTakesIsReportedAsThere() {
    QDesktopServices::unsetUrlHandler("file");
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", empty.path().toUtf8());
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    const DocumentOpening help = host_->OpenDocument("Help/helpsort.html");
    // Restored before the first check, since a failing one would return with the empty PATH still
    // in force.
    qputenv("PATH", path);
    QVERIFY(!help.opened);
    QVERIFY(help.exists);
    const QFileInfo where(QString::fromStdString(help.where));
    QVERIFY(where.isAbsolute());
    QVERIFY2(where.exists(), qPrintable(where.filePath()));
    QVERIFY(opened_.isEmpty());
  }

  // The toolkit's own texts (an edit field's menu, the file dialog) read Russian, as the program.
  void toolkitTextsAreRussianOnceTheTranslationsAreInstalled() {
    InstallToolkitTranslations();
    // Context and source text together are the lookup key, so they must match Qt's own strings to
    // the letter, ampersands included.
    for (const auto& [context, text] : {std::pair{"QLineEdit", "&Undo"},
                                        {"QLineEdit", "&Paste"},
                                        {"QFileDialog", "&Save"},
                                        {"QFileDialog", "File &name:"},
                                        {"QPlatformTheme", "Cancel"}}) {
      const QString shown = QCoreApplication::translate(context, text);
      // translate() gives back the source text when it finds no translation, so equal texts mean a
      // missing one.
      QVERIFY2(shown != QString(text), text);
      QVERIFY2(shown.contains(QRegularExpression("[а-яА-Я]")), qPrintable(shown));
    }
  }

  void messageShowsItsTextInAModalBox() {
    const char text[] = "Введенное число не должно превышать 32000 :-)";
    const auto box = MessageBoxDuring([&] { host_->ShowMessage(text); });
    QVERIFY(box.has_value());
    QCOMPARE(*box, QString(text));
  }
};

QTEST_MAIN(HostServicesTest)
#include "host_services_test.moc"
