// The program's language on the Qt host: chosen in a method window's learner menu, every window's
// title and texts change at once, the menus' marks follow, the toolkit's own texts too, and the
// choice is kept for the next start; with no choice kept the first start follows the locale.

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QtTest>
#include <cstdlib>
#include <memory>
#include <string>

#include "board/window_registry.h"
#include "language/translator.h"
#include "program/program.h"
#include "qt/qt_host.h"
#include "qt/qt_translations.h"
#include "tests/qt/own_settings.h"

namespace {

QString gConfigFolder;

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The language kept in the test's own settings ("" none).
QString KeptLanguage() {
  const QSettings settings(gConfigFolder + "/sortdemo/sortdemo.conf", QSettings::IniFormat);
  return settings.value("learner/language").toString();
}

void ForgetLanguage() {
  QSettings settings(gConfigFolder + "/sortdemo/sortdemo.conf", QSettings::IniFormat);
  settings.remove("learner/language");
}

// What the widget shows as its caption, or nothing for a widget without one.
std::optional<QString> CaptionShown(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
  if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group->title();
  return std::nullopt;
}

// Sets the locale variables of the environment; an empty value unsets one.
void SetLocale(const QString& lcAll, const QString& lcMessages, const QString& lang) {
  const auto set = [](const char* name, const QString& value) {
    if (value.isEmpty()) {
      unsetenv(name);
    } else {
      setenv(name, value.toUtf8().constData(), 1);
    }
  };
  set("LC_ALL", lcAll);
  set("LC_MESSAGES", lcMessages);
  set("LANG", lang);
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private:
  // Every window's title, captions and menu items against what its records say in `language`:
  // the catalogue's English, or the logic's own Russian. Returns the texts that differ from the
  // Russian ones; a text shown otherwise fails.
  static int CheckEveryWindowShows(QtHost& host, Language language) {
    const auto expected = [&](std::string_view russian) {
      return Q(language == Language::English ? EnglishCatalogue().Translate(russian)
                                             : std::string(russian));
    };
    int translated = 0;
    for (WindowId id : host.Windows()) {
      QWidget* top = host.WindowWidget(id);
      const QString window = Q(WindowName(id));
      const std::vector<ControlRecord>& records = host.RecordsOf(id);
      if (top->windowTitle() != expected(records.front().caption)) {
        QTest::qFail(qPrintable(window + " title: " + top->windowTitle()), __FILE__, __LINE__);
        return -1;
      }
      translated += top->windowTitle() != Q(records.front().caption);
      for (std::size_t n = 1; n < records.size(); ++n) {
        const ControlRecord& record = records[n];
        if (record.kind == ControlKind::Edit || record.kind == ControlKind::Timer) continue;
        std::optional<QString> shown;
        if (record.kind == ControlKind::MenuItem) {
          shown = top->findChild<QAction*>(Q(record.name))->text();
        } else {
          shown = CaptionShown(top->findChild<QWidget*>(Q(record.name)));
        }
        if (!shown) continue;
        if (*shown != expected(record.caption)) {
          QTest::qFail(qPrintable(window + " " + Q(record.name) + ": " + *shown), __FILE__,
                       __LINE__);
          return -1;
        }
        translated += *shown != Q(record.caption);
      }
    }
    return translated;
  }

  // Every window's language items: the one of the language marked, the other not.
  static bool MarksShow(QtHost& host, Language language) {
    int windows = 0;
    for (WindowId id : host.Windows()) {
      QWidget* top = host.WindowWidget(id);
      auto* english = top->findChild<QAction*>("NLangEn");
      auto* russian = top->findChild<QAction*>("NLangRu");
      if (english == nullptr && russian == nullptr) continue;
      if (english == nullptr || russian == nullptr) return false;
      if (english->isChecked() != (language == Language::English)) return false;
      if (russian->isChecked() != (language == Language::Russian)) return false;
      ++windows;
    }
    return windows == static_cast<int>(kDemoWindows.size());
  }

 private slots:
  void init() {
    ForgetLanguage();
    SetLocale("", "", "C.UTF-8");
  }

  void choosingEnglishInTheMenuShowsEveryWindowInEnglishAndIsKept() {
    auto host = std::make_unique<QtHost>(QtHostOptions{.seedFromClock = false});
    auto program = std::make_unique<Program>(*host);
    StartUp(*program, *host);
    QCOMPARE(host->GetLanguage(), Language::Russian);
    QCOMPARE(CheckEveryWindowShows(*host, Language::Russian), 0);
    QVERIFY(MarksShow(*host, Language::Russian));
    InstallToolkitTranslations();  // as the program does at start
    const QString qtOwnRussian = QCoreApplication::translate("QFileDialog", "All Files (*)");
    QVERIFY(qtOwnRussian != QStringLiteral("All Files (*)"));

    // Chosen in the bubble window's learner menu, as a learner does.
    host->ShowWindow(WindowId::TForm5);
    host->WindowWidget(WindowId::TForm5)->findChild<QAction*>("NLangEn")->trigger();
    QCOMPARE(host->GetLanguage(), Language::English);
    QVERIFY(CheckEveryWindowShows(*host, Language::English) > 100);
    QVERIFY(MarksShow(*host, Language::English));
    QCOMPARE(host->WindowWidget(WindowId::TForm5)->windowTitle(), QStringLiteral("Bubble sort"));
    // The toolkit's own texts are its English ones then.
    QCOMPARE(QCoreApplication::translate("QFileDialog", "All Files (*)"),
             QStringLiteral("All Files (*)"));
    QCOMPARE(KeptLanguage(), QStringLiteral("en"));

    // The next start is in English, from its first window on.
    program.reset();
    host.reset();
    host = std::make_unique<QtHost>(QtHostOptions{.seedFromClock = false});
    program = std::make_unique<Program>(*host);
    StartUp(*program, *host);
    QCOMPARE(host->GetLanguage(), Language::English);
    QVERIFY(CheckEveryWindowShows(*host, Language::English) > 100);
    QVERIFY(MarksShow(*host, Language::English));

    // And back: Russian everywhere, kept, with the toolkit's Russian texts again.
    host->ShowWindow(WindowId::TForm1);
    host->WindowWidget(WindowId::TForm1)->findChild<QAction*>("NLangRu")->trigger();
    QCOMPARE(CheckEveryWindowShows(*host, Language::Russian), 0);
    QVERIFY(MarksShow(*host, Language::Russian));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "All Files (*)"), qtOwnRussian);
    QCOMPARE(KeptLanguage(), QStringLiteral("ru"));
  }

  void theFirstStartFollowsTheLocalesMessages_data() {
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lcMessages");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<bool>("english");
    QTest::newRow("en_US.UTF-8") << ""
                                 << ""
                                 << "en_US.UTF-8" << true;
    QTest::newRow("C") << ""
                       << ""
                       << "C" << false;
    QTest::newRow("de_DE") << ""
                           << ""
                           << "de_DE" << false;
    QTest::newRow("ru_RU") << ""
                           << ""
                           << "ru_RU" << false;
    QTest::newRow("none") << ""
                          << ""
                          << "" << false;
    QTest::newRow("LC_MESSAGES over LANG") << ""
                                           << "en_GB.UTF-8"
                                           << "ru_RU.UTF-8" << true;
    QTest::newRow("LC_ALL over both") << "C"
                                      << "en_GB.UTF-8"
                                      << "en_US.UTF-8" << false;
  }

  void theFirstStartFollowsTheLocalesMessages() {
    QFETCH(QString, lcAll);
    QFETCH(QString, lcMessages);
    QFETCH(QString, lang);
    QFETCH(bool, english);
    SetLocale(lcAll, lcMessages, lang);
    QtHost host(QtHostOptions{.seedFromClock = false});
    Program program(host);
    StartUp(program, host);
    const Language expected = english ? Language::English : Language::Russian;
    QCOMPARE(host.GetLanguage(), expected);
    QCOMPARE(host.WindowWidget(WindowId::TMainForm)->windowTitle(),
             Q(host.Shown(host.RecordsOf(WindowId::TMainForm).front().caption)));
    QVERIFY(MarksShow(host, expected));
    // A choice kept wins over the locale.
    QSettings settings(gConfigFolder + "/sortdemo/sortdemo.conf", QSettings::IniFormat);
    settings.setValue("learner/language", english ? "ru" : "en");
    settings.sync();
    QCOMPARE(StartLanguage(), english ? Language::Russian : Language::English);
  }
};

int main(int argc, char* argv[]) {
  return RunWithOwnSettings<LanguageTest>(argc, argv, &gConfigFolder);
}
#include "language_test.moc"
