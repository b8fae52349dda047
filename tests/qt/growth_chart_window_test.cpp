// The growth chart window of the real Qt host, loaded from its module: its charts and series, a
// new request while one is being computed, closing it while computing or by Escape, saving the
// charts, and a module that cannot be loaded.

#include <QCheckBox>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <QtTest>
#include <memory>

#include "compare/growth_chart.h"
#include "fixture_window.h"
#include "program/program.h"
#include "qt/qt_growth_chart_window.h"
#include "qt/qt_host.h"

namespace {

GrowthChartRequest Request(std::int32_t maxN, InputKind kind) {
  return GrowthChartRequest{
      .maxN = maxN,
      .kind = kind,
      .seed = 5,
      .methodNames = {"1. Метод прямого выбора", "2. Метод бинарных вставок", "3. Метод Шелла"},
      .inputName = "случайный"};
}

std::unique_ptr<QtHost> HostWithChartModule(const std::filesystem::path& module) {
  return std::make_unique<QtHost>(QtHostOptions{.chartModule = module});
}

QList<QLineSeries*> LinesOf(QChartView* view) {
  QList<QLineSeries*> lines;
  for (QAbstractSeries* series : view->chart()->series())
    lines << qobject_cast<QLineSeries*>(series);
  return lines;
}

}  // namespace

class GrowthChartWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QtHost> host_;

  QtGrowthChartWindow* Chart() { return host_->GrowthChart(); }

  // Waits for the points still to come; every point is at most a few milliseconds of work.
  bool Finished() {
    return QTest::qWaitFor([this] { return !Chart()->IsComputing(); }, 20000);
  }

 private slots:
  void init() { host_ = HostWithChartModule(SORTDEMO_CHART_MODULE); }
  void cleanup() { host_.reset(); }

  void opensWithBothChartsTheirThreeMethodsAndTheTwoGuides() {
    host_->ShowGrowthChart(Request(100, InputKind::Random));
    QVERIFY(Chart() != nullptr);
    QCOMPARE(Chart()->objectName(), QString("TPlot"));
    QCOMPARE(Chart()->windowTitle(), QString("Рост числа операций с ростом N — случайный"));
    // Within the screen's room for windows, whatever its size.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY(Chart()->width() <= room.width() && Chart()->height() <= room.height());
    QVERIFY(Chart()->isWindow());
    QVERIFY(Chart()->isVisible());
    QVERIFY(!Chart()->windowIcon().isNull());
    QVERIFY(Finished());
    const int sizes = static_cast<int>(GrowthSizes(100).size());
    QCOMPARE(Chart()->PointCount(), sizes);
    const char* views[] = {"ChartComparisons", "ChartPermutations"};
    for (const char* name : views) {
      auto* view = Chart()->findChild<QChartView*>(name);
      QVERIFY2(view != nullptr, name);
      QVERIFY(view->chart()->legend()->isVisible());
      // One entry a line, each drawn as its line is: the guides tell apart by their dashes.
      QCOMPARE(view->chart()->legend()->alignment(), Qt::AlignRight);
      QCOMPARE(view->chart()->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
      const QList<QLineSeries*> lines = LinesOf(view);
      QCOMPARE(lines.size(), 5);
      QCOMPARE(lines[0]->name(), QString("1. Метод прямого выбора"));
      QCOMPARE(lines[1]->name(), QString("2. Метод бинарных вставок"));
      QCOMPARE(lines[2]->name(), QString("3. Метод Шелла"));
      for (int m = 0; m < 3; ++m) QCOMPARE(lines[m]->count(), sizes);
      QCOMPARE(lines[3]->name(), QString("n(n−1)/2"));
      QCOMPARE(lines[4]->name(), QString("n·log₂n"));
      for (int g = 3; g < 5; ++g) {
        QVERIFY(lines[g]->pen().style() != Qt::SolidLine);
        QCOMPARE(lines[g]->count(), sizes);
      }
      // Both axes logarithmic at first, with Russian titles.
      const QList<QAbstractAxis*> axes = view->chart()->axes();
      QCOMPARE(axes.size(), 2);
      for (QAbstractAxis* axis : axes) {
        QVERIFY(qobject_cast<QLogValueAxis*>(axis) != nullptr);
        QVERIFY(!axis->titleText().isEmpty());
      }
      QCOMPARE(view->chart()->axes(Qt::Horizontal).front()->titleText(),
               QString("Число элементов N"));
    }
    // The selection line reads n(n-1)/2 at the last size.
    auto* comparisons = Chart()->findChild<QChartView*>("ChartComparisons");
    QCOMPARE(LinesOf(comparisons)[0]->points().back(), QPointF(100, 4950));

    auto* logScale = Chart()->findChild<QCheckBox*>("CLogScale");
    QVERIFY(logScale != nullptr);
    QVERIFY(logScale->isChecked());
    QCOMPARE(logScale->text(), QString("Логарифмическая шкала"));
    // Round ticks written in full, thousands grouped: the chart's numbers are Russian.
    QVERIFY(comparisons->chart()->localizeNumbers());
    QCOMPARE(comparisons->chart()->locale().toString(100000.0, 'f', 0),
             QString("100") + QChar(0x00A0) + "000");
    for (QAbstractAxis* axis : comparisons->chart()->axes())
      QCOMPARE(static_cast<QLogValueAxis*>(axis)->labelFormat(), QString("%.0f"));
    logScale->setChecked(false);
    for (QAbstractAxis* axis : comparisons->chart()->axes()) {
      auto* linear = qobject_cast<QValueAxis*>(axis);
      QVERIFY(linear != nullptr);
      QCOMPARE(linear->tickType(), QValueAxis::TicksDynamic);
      QCOMPARE(linear->tickAnchor(), 0.0);
      QCOMPARE(linear->tickInterval(), GrowthLinearTickStep(linear->min(), linear->max()));
      QVERIFY(linear->max() / linear->tickInterval() <= 6);
    }
  }

  // The chart belongs to the window that asked for it: hidden with it, shown again with it.
  void theChartHidesAndComesBackWithTheComparisonWindow() {
    Program program(*host_);
    StartUp(program, *host_);
    host_->Click(WindowId::TMainForm, "BitBtn1");
    QVERIFY(host_->IsShown(WindowId::TForm4));
    host_->Type(WindowId::TForm4, "Edit1", "200");
    host_->Click(WindowId::TForm4, "BPlot");
    QVERIFY(Chart() != nullptr && Chart()->isVisible());
    QVERIFY(Chart()->windowTitle().endsWith(QString("— случайный")));
    host_->Click(WindowId::TForm4, "BQuit");
    QVERIFY(!Chart()->isVisible());
    host_->Click(WindowId::TMainForm, "BitBtn1");
    QVERIFY(Chart()->isVisible());
    QVERIFY(Finished());
  }

  void escapeClosesTheWindowAsItsCloseBoxDoes() {
    host_->ShowGrowthChart(Request(200, InputKind::Random));
    QVERIFY(Chart()->isVisible());
    QVERIFY(Finished());
    Chart()->activateWindow();
    QTest::keyClick(Chart()->windowHandle(), Qt::Key_Escape);
    QVERIFY(!Chart()->isVisible());
  }

  void aNewRequestEndsTheComputationOfTheFormer() {
    host_->ShowGrowthChart(Request(32000, InputKind::Descending));
    host_->ShowGrowthChart(Request(50, InputKind::Ascending));
    QVERIFY(Finished());
    // Let any point of the first request that was already on its way arrive.
    QTest::qWait(200);
    const int sizes = static_cast<int>(GrowthSizes(50).size());
    QCOMPARE(Chart()->PointCount(), sizes);
    for (QLineSeries* line : LinesOf(Chart()->findChild<QChartView*>("ChartPermutations"))) {
      QCOMPARE(line->count(), sizes);
      for (const QPointF& p : line->points()) QVERIFY(p.x() <= 50);
    }
  }

  void closingTheWindowWhileComputingStopsIt() {
    host_->ShowGrowthChart(Request(32000, InputKind::Random));
    QVERIFY(Chart()->close());
    QVERIFY(!Chart()->IsComputing());
    const int shown = Chart()->PointCount();
    QTest::qWait(300);
    QCOMPARE(Chart()->PointCount(), shown);
    QVERIFY(shown < static_cast<int>(GrowthSizes(32000).size()));
    // Asked again, it opens and draws the whole chart.
    host_->ShowGrowthChart(Request(1000, InputKind::NearlySorted));
    QVERIFY(Chart()->isVisible());
    QVERIFY(Finished());
    QCOMPARE(Chart()->PointCount(), static_cast<int>(GrowthSizes(1000).size()));
  }

  void savingWritesAPngAndAnSvgAndAnUnwritablePlaceWritesNothing() {
    host_->ShowGrowthChart(Request(200, InputKind::Random));
    QVERIFY(Finished());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString png = dir.filePath("chart.png");
    QVERIFY(Chart()->SaveTo(png));
    QFile pngFile(png);
    QVERIFY(pngFile.open(QIODevice::ReadOnly));
    const QByteArray pngBytes = pngFile.readAll();
    QVERIFY(pngBytes.size() > 1000);
    QVERIFY(pngBytes.startsWith("\x89PNG"));

    const QString svg = dir.filePath("chart.svg");
    QVERIFY(Chart()->SaveTo(svg));
    QFile svgFile(svg);
    QVERIFY(svgFile.open(QIODevice::ReadOnly));
    const QByteArray svgBytes = svgFile.readAll();
    QVERIFY(svgBytes.contains("<svg"));
    QVERIFY(svgBytes.size() > 1000);

    const QString nowhere = dir.filePath("missing/folder/chart.png");
    QVERIFY(!Chart()->SaveTo(nowhere));
    QVERIFY(!QFile::exists(nowhere));
  }

  // A module that is missing, is no shared object or lacks the entry point leaves the program
  // running with a message that says why, and a later request tries again.
  void aModuleThatCannotBeLoadedGivesAMessageAndNoWindow_data() {
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("reason");  // a part of the message
    QTest::newRow("missing") << "missing"
                             << "No such file";
    QTest::newRow("not a shared object") << "text"
                                         << "";
    QTest::newRow("another library")
        << QLibraryInfo::path(QLibraryInfo::LibrariesPath) + "/libQt6Core.so.6"
        << "не модуль графика";
    QTest::newRow("a relative name") << "relative"
                                     << "не найден";
    QTest::newRow("none") << ""
                          << "не найден";
  }

  void aModuleThatCannotBeLoadedGivesAMessageAndNoWindow() {
    QFETCH(QString, module);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (module == "missing") {
      module = dir.filePath("sortdemo-growth-chart.so");
    } else if (module == "text") {
      module = dir.filePath("sortdemo-growth-chart.so");
      QFile text(module);
      QVERIFY(text.open(QIODevice::WriteOnly));
      text.write("not a shared object\n");
    } else if (module == "relative") {
      module = "sortdemo-growth-chart.so";
    }
    host_ = HostWithChartModule(module.toStdString());
    for (int attempt = 0; attempt < 2; ++attempt) {
      const std::optional<QString> message =
          MessageBoxDuring([&] { host_->ShowGrowthChart(Request(100, InputKind::Random)); });
      QVERIFY(message.has_value());
      QVERIFY2(message->startsWith("Окно графика роста не открывается: "), qPrintable(*message));
      QVERIFY2(message->contains(reason), qPrintable(*message));
      QVERIFY(Chart() == nullptr);
    }
  }
};

QTEST_MAIN(GrowthChartWindowTest)
#include "growth_chart_window_test.moc"
