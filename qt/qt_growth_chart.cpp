/*
 * Draws counted comparisons and permutations against n in two charts, fills them while a worker
 * thread is still measuring, and saves the pair as a picture. Start runs on the event thread: it
 * ends the previous worker, draws the guides in full and launches a new worker, which posts each
 * measured point back to AddPoint as a queued call. Widgets, points_ and generation_ are therefore
 * touched on the event thread alone, without a lock. Texts and axes are redone as a whole:
 * DrawTexts ends in ApplyScale, which also runs after every accepted point and every toggle of the
 * scale box.
 */
#include "qt/qt_growth_chart.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QShortcut>
#include <QSvgGenerator>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QLogValueAxis>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

namespace {

using Texts = GrowthChartTexts;
using Look = GrowthChartLook;

QColor ColorOf(Rgb color) {
  return QColor(color.r, color.g, color.b);
}

QLineSeries* AddLine(QChart* chart, const QString& name, const QPen& pen, bool markers) {
  auto* series = new QLineSeries(chart);
  series->setName(name);
  series->setPen(pen);
  // A line with one point has no segment to draw, so the marker is what makes the first measured
  // point visible.
  series->setPointsVisible(markers);
  chart->addSeries(series);
  return series;
}

}  // namespace

QtGrowthChart::QtGrowthChart(QWidget* parent) : QtGrowthChartWindow(parent, Qt::Window) {
  setObjectName("TPlot");
  // Wide enough for the legends to show the methods' names whole, but never beyond the screen's
  // room for windows: a smaller screen gets a smaller window, which the learner can resize.
  QSize size(1400, 640);
  // Width and height are bounded separately: an available area of 1280 by 1024 gives 1264 by 640,
  // because only the width is too small.
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size() - QSize(16, 40));
  resize(size);

  charts_ = new QWidget(this);
  charts_->setObjectName("Charts");
  auto* chartRow = new QHBoxLayout(charts_);
  chartRow->setContentsMargins(0, 0, 0, 0);
  panels_[0] = MakePanel("ChartComparisons");
  panels_[1] = MakePanel("ChartPermutations");
  for (const Panel& panel : panels_) chartRow->addWidget(panel.view);

  logScale_ = new QCheckBox(this);
  logScale_->setObjectName("CLogScale");
  // Checked before the signal is connected, so that ApplyScale does not run in the middle of
  // construction.
  logScale_->setChecked(true);
  connect(logScale_, &QCheckBox::toggled, this, [this] { ApplyScale(); });
  save_ = new QPushButton(this);
  save_->setObjectName("BSave");
  connect(save_, &QPushButton::clicked, this, [this] { SaveClicked(); });

  auto* controls = new QHBoxLayout;
  controls->addWidget(logScale_);
  controls->addStretch(1);
  controls->addWidget(save_);
  auto* column = new QVBoxLayout(this);
  column->addWidget(charts_, 1);
  column->addLayout(controls);
  // Escape closes the window, as its close box does.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
  // Comes last because it needs both panels and, through ApplyScale, the scale box.
  DrawTexts();
}

QString QtGrowthChart::Shown(std::string_view text) const {
  // Calling an empty std::function throws, so until ShowTextsIn has supplied one the text is shown
  // as it stands.
  return QString::fromStdString(shown_ ? shown_(text) : std::string(text));
}

void QtGrowthChart::ShowTextsIn(Language language, ShownText shown) {
  language_ = language;
  shown_ = std::move(shown);
  // Only names, number format and axes are redone; the points stay and a running computation goes
  // on.
  DrawTexts();
}

void QtGrowthChart::DrawTexts() {
  setWindowTitle(Shown(GrowthChartTitle(request_)));
  const char* titles[] = {Texts::kComparisonsTitle, Texts::kPermutationsTitle};
  const char* axes[] = {Texts::kComparisonsAxis, Texts::kPermutationsAxis};
  // Numbers as the language writes them: "100 000" in Russian, "100,000" in English.
  const QLocale locale = language_ == Language::English
                             ? QLocale(QLocale::English, QLocale::UnitedStates)
                             : QLocale(QLocale::Russian, QLocale::Russia);
  for (std::size_t p = 0; p < panels_.size(); ++p) {
    Panel& panel = panels_[p];
    panel.chart->setTitle(Shown(titles[p]));
    panel.chart->setLocale(locale);
    // The axis titles are set with the axes (ApplyScale); the value axis keeps its own.
    panel.chart->setProperty("valueTitle", Shown(axes[p]));
    for (std::size_t m = 0; m < panel.methods.size(); ++m)
      panel.methods[m]->setName(Shown(request_.methodNames[m]));
    panel.quadratic->setName(Shown(Texts::kQuadraticGuide));
    panel.linearithmic->setName(Shown(Texts::kLinearithmicGuide));
  }
  logScale_->setText(Shown(Texts::kLogScale));
  save_->setText(Shown(Texts::kSave));
  ApplyScale();
}

QtGrowthChart::~QtGrowthChart() {
  // The worker posts to this object, so it must have ended before any part of the object is
  // destroyed.
  StopWorker();
}

QtGrowthChart::Panel QtGrowthChart::MakePanel(const char* name) {
  Panel panel;
  panel.chart = new QChart;
  panel.chart->setLocalizeNumbers(true);
  // One entry a line beside the chart, so every method's name shows whole, each with a marker
  // drawn as its line is: the two grey guides differ by their dashes.
  panel.chart->legend()->setAlignment(Qt::AlignRight);
  panel.chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
  QFont titleFont = panel.chart->titleFont();
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  titleFont.setBold(true);
  panel.chart->setTitleFont(titleFont);
  // The lines start without names, which DrawTexts fills in. Index m picks the same method here,
  // in the colours, in the request's names and in a point's counts, so these orders must agree.
  for (std::size_t m = 0; m < panel.methods.size(); ++m)
    panel.methods[m] =
        AddLine(panel.chart, QString(), QPen(ColorOf(Look::kMethodColors[m]), 2), true);
  panel.quadratic =
      AddLine(panel.chart, QString(), QPen(ColorOf(Look::kGuideColor), 1.5, Qt::DashLine), false);
  panel.linearithmic = AddLine(panel.chart, QString(),
                               QPen(ColorOf(Look::kGuideColor), 1.5, Qt::DashDotLine), false);
  // The view takes ownership of the chart, and the chart owns its lines, so deleting the view
  // frees them all.
  panel.view = new QChartView(panel.chart, this);
  panel.view->setObjectName(name);
  panel.view->setRenderHint(QPainter::Antialiasing);
  panel.view->setMinimumSize(320, 240);
  return panel;
}

void QtGrowthChart::Start(const GrowthChartRequest& request) {
  StopWorker();
  // Joining the old worker does not remove calls it has already queued; they carry the old number,
  // and AddPoint rejects them by it.
  ++generation_;
  request_ = request;
  points_.clear();
  sizes_ = GrowthSizes(request.maxN);
  for (Panel& panel : panels_) {
    for (std::size_t m = 0; m < panel.methods.size(); ++m) {
      panel.methods[m]->clear();
    }
    panel.quadratic->clear();
    panel.linearithmic->clear();
    // The guides are formulas and need no measuring, so they are complete before the first point
    // arrives.
    for (std::int32_t n : sizes_) {
      panel.quadratic->append(n, QuadraticGuide(n));
      panel.linearithmic->append(n, LinearithmicGuide(n));
    }
  }
  // Must follow the new request_ and sizes_: the title and method names come from the one, the
  // span of the axes from the other.
  DrawTexts();
  show();
  raise();
  activateWindow();

  // With no sizes to measure no point would ever arrive to end the computation, so none is begun.
  computing_ = !sizes_.empty();
  if (!computing_) return;
  // The worker gets its own copies of the request, the sizes and the generation, since the event
  // thread may change the members; it uses the window only as the target of its queued calls.
  worker_ = std::jthread([this, request, sizes = sizes_,
                          generation = generation_](std::stop_token stop) {
    for (std::int32_t n : sizes) {
      // The stop is looked at only between measurements, so StopWorker may block the event thread
      // until the size in progress is finished.
      if (stop.stop_requested()) return;
      const GrowthPoint point = MeasureGrowthPoint(request, n);
      if (stop.stop_requested()) return;
      // Runs on the event thread; dropped with the window if it is gone by then.
      QMetaObject::invokeMethod(
          this, [this, generation, point] { AddPoint(generation, point); }, Qt::QueuedConnection);
    }
  });
}

void QtGrowthChart::StopWorker() {
  // A thread that was never started or is already joined is not joinable, and joining it would
  // throw; this makes repeated calls harmless. The worker's queued calls do not wait for the event
  // thread, so joining from that thread cannot deadlock on them.
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
  computing_ = false;
}

void QtGrowthChart::AddPoint(std::uint64_t generation, const GrowthPoint& point) {
  if (generation != generation_) return;  // the computation it came from was stopped
  points_.push_back(point);
  for (std::size_t m = 0; m < 3; ++m) {
    panels_[0].methods[m]->append(point.n, point.comparisons[m]);
    panels_[1].methods[m]->append(point.n, point.permutations[m]);
  }
  // There is one point per size, so with 12 sizes the twelfth point ends the computation. The
  // worker has nothing left to measure by then and the join is short.
  if (points_.size() == sizes_.size()) {
    computing_ = false;
    if (worker_.joinable()) worker_.join();
  }
  ApplyScale();
}

void QtGrowthChart::ApplyScale() {
  const bool logarithmic = logScale_->isChecked();
  const GrowthCount counts[] = {GrowthCount::Comparisons, GrowthCount::Permutations};
  for (std::size_t p = 0; p < panels_.size(); ++p) {
    Panel& panel = panels_[p];
    // The span depends on the points so far, which is why the axes are worked out again after each
    // one.
    const GrowthAxes span = GrowthChartAxes(sizes_, points_, counts[p], logarithmic);
    // Logarithmic and linear axes are different classes, so the old ones are replaced rather than
    // adjusted. Removing an axis hands its ownership back to the caller, hence the delete; the
    // loop runs over a returned list, which the removal does not disturb.
    for (QAbstractAxis* axis : panel.chart->axes()) {
      panel.chart->removeAxis(axis);
      delete axis;
    }
    QAbstractAxis* horizontal = nullptr;
    QAbstractAxis* vertical = nullptr;
    // Round ticks written in full, the thousands grouped as Russian writes them (the chart's
    // numbers follow its Russian locale): powers of ten, or round steps on a linear axis.
    const auto logAxis = [](double low, double high) {
      auto* axis = new QLogValueAxis;
      axis->setBase(10);
      axis->setLabelFormat("%.0f");
      axis->setMinorTickCount(Look::kLogMinorTicks);
      axis->setRange(low, high);
      return axis;
    };
    const auto linearAxis = [](double low, double high) {
      auto* axis = new QValueAxis;
      const double step = GrowthLinearTickStep(low, high);
      axis->setTickType(QValueAxis::TicksDynamic);
      // Ticks are counted from zero, not from the low end: a step of 20 on a range from 5 to 100
      // puts them at 20, 40, 60, 80 and 100.
      axis->setTickAnchor(0);
      axis->setTickInterval(step);
      // Only %1 is replaced, so 2 decimals give the format "%.2f" and none give "%.0f".
      axis->setLabelFormat(QString("%.%1f").arg(GrowthTickDecimals(step)));
      axis->setRange(low, high);
      return axis;
    };
    if (logarithmic) {
      horizontal = logAxis(span.sizeMin, span.sizeMax);
      vertical = logAxis(span.countMin, span.countMax);
    } else {
      horizontal = linearAxis(span.sizeMin, span.sizeMax);
      vertical = linearAxis(span.countMin, span.countMax);
    }
    horizontal->setTitleText(Shown(Texts::kSizeAxis));
    // DrawTexts left this title on the chart as a property, so it outlives the axes that are
    // deleted here.
    vertical->setTitleText(panel.chart->property("valueTitle").toString());
    // A series can be attached only to an axis its chart already has, so both are added before the
    // loop below.
    panel.chart->addAxis(horizontal, Qt::AlignBottom);
    panel.chart->addAxis(vertical, Qt::AlignLeft);
    for (QAbstractSeries* series : panel.chart->series()) {
      series->attachAxis(horizontal);
      series->attachAxis(vertical);
    }
  }
}

bool QtGrowthChart::SaveTo(const QString& path) {
  // The picture is made in memory first, so a failure to draw it never touches the file.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (path.endsWith(".svg", Qt::CaseInsensitive)) {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(charts_->size());
    // The view box matches the widget's own rectangle, so one unit in the SVG is one widget pixel.
    svg.setViewBox(charts_->rect());
    svg.setTitle(Shown(Texts::kCaption));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    charts_->render(&painter);
    // The generator writes its document when painting ends, so the bytes are incomplete before
    // this call.
    painter.end();
  } else if (!charts_->grab().save(&buffer, "PNG")) {
    return false;
  }
  // Written whole or not at all: a file that cannot be written leaves nothing behind.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  // QSaveFile writes to a temporary file and puts it under the chosen name at commit, so after a
  // short write an earlier file of that name is still intact.
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

void QtGrowthChart::SaveClicked() {
  QString png = Shown(Texts::kPngFiles);
  const QString svg = Shown(Texts::kSvgFiles);
  QString chosen = png;
  QString path =
      QFileDialog::getSaveFileName(this, Shown(Texts::kSaveDialog),
                                   QString(Look::kSaveName) + ".png", png + ";;" + svg, &chosen);
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return;
  // A name without either ending gets that of the chosen filter: "plot" becomes "plot.svg" under
  // the SVG filter and "plot.png" otherwise. SaveTo then picks the format by this ending.
  if (!path.endsWith(".png", Qt::CaseInsensitive) && !path.endsWith(".svg", Qt::CaseInsensitive))
    path += chosen == svg ? ".svg" : ".png";
  if (!SaveTo(path))
    QMessageBox::warning(this, Shown(Texts::kCaption),
                         Shown(std::string(Texts::kCannotSave) + path.toStdString()));
}

void QtGrowthChart::closeEvent(QCloseEvent* event) {
  // Closing hides the window without deleting it, so the points drawn so far remain and a later
  // Start can use it again.
  StopWorker();
  ++generation_;  // points already on their way are dropped
  event->accept();
}

// The module's entry point, the only symbol it exports.
extern "C" Q_DECL_EXPORT QtGrowthChartWindow* sortdemo_make_growth_chart_window() {
  return new QtGrowthChart;
}
static_assert(std::is_same_v<decltype(&sortdemo_make_growth_chart_window), MakeGrowthChartWindow>,
              "the host calls the entry point through MakeGrowthChartWindow");
