// The installed face that stands in for the layouts' informal face keeps apart the characters the
// program teaches with: "A[i]" must never read as "A(I)", nor "l" or "1" as "I". Each check looks
// at the drawn pixels, at every size the layouts use that face in.

#include <QImage>
#include <QPainter>
#include <QtTest>
#include <set>
#include <utility>

#include "program/program.h"
#include "qt/qt_fonts.h"
#include "qt/qt_host.h"

namespace {

constexpr std::string_view kInformalFace = "Comic Sans MS";

// One character drawn black on white, its baseline and left edge at the same place every time.
QImage Draw(const QFont& font, const QString& text) {
  const int side = 3 * font.pixelSize();
  QImage image(side, side, QImage::Format_Grayscale8);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(font.pixelSize(), 2 * font.pixelSize(), text);
  return image;
}

bool IsInk(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) < 128;
}

QRect InkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (IsInk(image, x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// The share of the ink box's rows with ink in the box's outer third on one side: a square
// bracket's straight stem runs down its whole height, a parenthesis reaches its outer side only
// around the middle of its curve.
double OuterSideShare(const QImage& image, Qt::Edge side) {
  const QRect box = InkBox(image);
  const int third = std::max(1, box.width() / 3);
  int rows = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    bool inked = false;
    for (int k = 0; k < third; ++k) {
      inked = inked || IsInk(image, side == Qt::LeftEdge ? box.left() + k : box.right() - k, y);
    }
    if (inked) ++rows;
  }
  return static_cast<double>(rows) / box.height();
}

// Empty rows between the highest and lowest ink: the gap under the dot of an "i".
int EmptyRowsInside(const QImage& image) {
  const QRect box = InkBox(image);
  int empty = 0;
  for (int y = box.top(); y <= box.bottom(); ++y) {
    bool inked = false;
    for (int x = box.left(); x <= box.right() && !inked; ++x) inked = IsInk(image, x, y);
    if (!inked) ++empty;
  }
  return empty;
}

// The pixels inked in only one of two drawings, as a share of those inked in either.
double InkDifference(const QImage& a, const QImage& b) {
  int either = 0;
  int onlyOne = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const bool inA = IsInk(a, x, y);
      const bool inB = IsInk(b, x, y);
      if (inA || inB) ++either;
      if (inA != inB) ++onlyOne;
    }
  }
  return either == 0 ? 0.0 : static_cast<double>(onlyOne) / either;
}

}  // namespace

class StandInGlyphsTest : public QObject {
  Q_OBJECT

 private:
  static QFont InformalFont() {
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    return MakeFont(Font{.face = kInformalFace, .pixelSize = pixelSize, .bold = bold});
  }

  // Every size and weight the program's layouts draw the informal face in.
  static void AddInformalFontsOfTheLayouts() {
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QtHost host;  // only the layouts are read; no window is realized
    Program program(host);
    std::set<std::pair<int, bool>> fonts;
    for (WindowId id : kCreationOrder) {
      const WindowLayout& layout = program.Get(id).Layout();
      for (const LayoutRow& row : layout.controls) {
        const Font font = row.font.value_or(layout.font);
        if (font.face == kInformalFace) fonts.insert({font.pixelSize, font.bold});
      }
    }
    QVERIFY(!fonts.empty());
    for (const auto& [pixelSize, bold] : fonts) {
      QTest::addRow("%d px%s", pixelSize, bold ? " bold" : "") << pixelSize << bold;
    }
  }

 private slots:
  void squareBracketsHaveStraightStemsUnlikeParentheses_data() { AddInformalFontsOfTheLayouts(); }
  void squareBracketsHaveStraightStemsUnlikeParentheses() {
    const QFont font = InformalFont();
    const std::pair<const char*, const char*> pairs[] = {{"[", "("}, {"]", ")"}};
    for (const auto& [bracket, parenthesis] : pairs) {
      const Qt::Edge outer = QString(bracket) == "[" ? Qt::LeftEdge : Qt::RightEdge;
      const double bracketShare = OuterSideShare(Draw(font, bracket), outer);
      const double parenthesisShare = OuterSideShare(Draw(font, parenthesis), outer);
      const QString where = QString("%1 %2 against %3 %4")
                                .arg(bracket)
                                .arg(bracketShare)
                                .arg(parenthesis)
                                .arg(parenthesisShare);
      QVERIFY2(bracketShare >= 0.85, qPrintable(where));
      QVERIFY2(bracketShare - parenthesisShare >= 0.2, qPrintable(where));
    }
  }

  void smallIHasItsDotApartUnlikeCapitalI_data() { AddInformalFontsOfTheLayouts(); }
  void smallIHasItsDotApartUnlikeCapitalI() {
    const QFont font = InformalFont();
    QVERIFY(EmptyRowsInside(Draw(font, "i")) >= 1);
    QCOMPARE(EmptyRowsInside(Draw(font, "I")), 0);
  }

  void capitalISmallLAndOneDifferClearly_data() { AddInformalFontsOfTheLayouts(); }
  void capitalISmallLAndOneDifferClearly() {
    const QFont font = InformalFont();
    const std::pair<const char*, const char*> pairs[] = {
        {"I", "l"}, {"I", "1"}, {"l", "1"}, {"i", "l"}};
    for (const auto& [first, second] : pairs) {
      const double difference = InkDifference(Draw(font, first), Draw(font, second));
      QVERIFY2(difference >= 0.3,
               qPrintable(QString("%1 %2: %3").arg(first, second).arg(difference)));
    }
  }
};

QTEST_MAIN(StandInGlyphsTest)
#include "stand_in_glyphs_test.moc"
