#include "qt/qt_icon.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QPointer>

#include "assets/icon/sortdemo.xpm"

namespace {

// The icon, made once and kept by the application object, so that its pixmap goes away with the
// application and never outlives it.
class KeptIcon : public QObject {
 public:
  explicit KeptIcon(QObject* application)
      : QObject(application), icon(QPixmap(sortdemo_icon_xpm)) {}

  const QIcon icon;
};

}  // namespace

QIcon ProgramIcon() {
  QCoreApplication* application = QCoreApplication::instance();
  if (application == nullptr) return QIcon(QPixmap(sortdemo_icon_xpm));
  // One per application: it goes with its application, and a later application makes its own.
  static QPointer<KeptIcon> kept;
  if (kept.isNull()) kept = new KeptIcon(application);
  return kept->icon;
}
