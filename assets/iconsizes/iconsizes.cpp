// iconsizes OUT_DIR SIZE...: writes the program icon as OUT_DIR/SIZExSIZE/apps/sortdemo.png for
// each size, the layout of a desktop icon theme. The icon is 32 x 32 pixel art: larger sizes are
// whole-pixel enlargements so its bars stay crisp, smaller ones are smoothed.

#include <QDir>
#include <QImage>
#include <QString>
#include <cstdio>

#include "assets/icon/sortdemo.xpm"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: iconsizes OUT_DIR SIZE...\n");
    return 2;
  }
  const QImage icon(sortdemo_icon_xpm);
  if (icon.isNull()) {
    std::fprintf(stderr, "iconsizes: the program icon does not decode\n");
    return 1;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  for (int i = 2; i < argc; ++i) {
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[i]).toInt(&ok);
    if (!ok || size < 8 || size > 1024) {
      std::fprintf(stderr, "iconsizes: %s is no icon size\n", argv[i]);
      return 2;
    }
    const Qt::TransformationMode mode =
        size % icon.width() == 0 ? Qt::FastTransformation : Qt::SmoothTransformation;
    const QImage scaled =
        icon.convertToFormat(QImage::Format_ARGB32).scaled(size, size, Qt::IgnoreAspectRatio, mode);
    const QString dir = QStringLiteral("%1/%2x%2/apps").arg(out).arg(size);
    if (!QDir().mkpath(dir) || !scaled.save(dir + "/sortdemo.png", "PNG")) {
      std::fprintf(stderr, "iconsizes: cannot write %s\n", qPrintable(dir + "/sortdemo.png"));
      return 1;
    }
  }
  return 0;
}
