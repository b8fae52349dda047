#include "qt/qt_icon.h"

#include <QPixmap>

#include "assets/icon/sortdemo.xpm"

// Built anew on each call: a pixmap must not outlive the application object.
QIcon ProgramIcon() {
  return QIcon(QPixmap(sortdemo_icon_xpm));
}
