#include "qt/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The translator installed, if any; owned by the application, so it lives as long as the texts
// it translates, and goes with it.
QPointer<QTranslator>& Installed() {
  static QPointer<QTranslator> installed;
  return installed;
}

}  // namespace

void InstallToolkitTranslations() {
  if (!Installed().isNull()) return;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (translator->load(QStringLiteral("qtbase_ru"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator);
    Installed() = translator;
  } else {
    delete translator;
  }
}

void UseToolkitTranslations(Language language) {
  if (language == Language::Russian) {
    InstallToolkitTranslations();
    return;
  }
  // English is the toolkit's own.
  if (QTranslator* translator = Installed().data()) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
}
