#pragma once

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

#include "compare/growth_chart.h"
#include "qt/qt_growth_chart_window.h"

class QCheckBox;
class QPushButton;
class QChart;
class QChartView;
class QLineSeries;
class QAbstractAxis;

// The growth chart window `TPlot`, built into the chart module: the comparisons and the
// permutations of the three methods against n, side by side, with the guide curves n(n-1)/2 and n
// log2 n. The points are found on a worker thread, one size after the other, and drawn as they
// arrive; a new request or closing the window stops the worker and waits for it, and points of an
// earlier request that were still on their way are dropped.
class QtGrowthChart final : public QtGrowthChartWindow {
 public:
  explicit QtGrowthChart(QWidget* parent = nullptr);
  ~QtGrowthChart() override;

  void ShowTextsIn(Language language, ShownText shown) override;
  void Start(const GrowthChartRequest& request) override;
  bool SaveTo(const QString& path) override;
  int PointCount() const override { return static_cast<int>(points_.size()); }
  bool IsComputing() const override { return computing_; }
  const GrowthChartRequest& Request() const override { return request_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // One of the two charts: a line per method and the two guides.
  struct Panel {
    QChart* chart = nullptr;
    QChartView* view = nullptr;
    std::array<QLineSeries*, 3> methods{};
    QLineSeries* quadratic = nullptr;
    QLineSeries* linearithmic = nullptr;
  };

  Panel MakePanel(const char* name);
  // The texts of the window in the chosen language.
  QString Shown(std::string_view text) const;
  void DrawTexts();
  void StopWorker();
  void AddPoint(std::uint64_t generation, const GrowthPoint& point);
  // Puts both charts on logarithmic or linear axes, spanning what they show.
  void ApplyScale();
  void SaveClicked();

  std::array<Panel, 2> panels_;  // comparisons, permutations
  QWidget* charts_ = nullptr;    // the two charts, as saved
  QCheckBox* logScale_ = nullptr;
  QPushButton* save_ = nullptr;
  Language language_ = Language::Russian;
  ShownText shown_;
  GrowthChartRequest request_;
  std::vector<GrowthPoint> points_;
  std::vector<std::int32_t> sizes_;
  // Which request the arriving points must belong to.
  std::uint64_t generation_ = 0;
  bool computing_ = false;
  std::jthread worker_;
};
