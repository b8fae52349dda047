#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>

#include "compare/growth_chart_request.h"
#include "language/language.h"

// The growth chart window `TPlot` as the host sees it. The window and the chart libraries it
// draws with live in a module of their own (qt/qt_growth_chart.cpp), loaded when a chart is
// first asked for, so that the program starts without loading them.
class QtGrowthChartWindow : public QWidget {
 public:
  using QWidget::QWidget;

  // The program's texts of the window (its title, the charts', axes' and lines' names, its
  // controls, its save dialog and message) as `shown` gives them in the language, and numbers as
  // the language writes them; now and until it is called again. Until then they are Russian.
  using ShownText = std::function<std::string(std::string_view)>;
  virtual void ShowTextsIn(Language language, ShownText shown) = 0;
  // Shows the window with an empty chart for the request and starts finding its points.
  virtual void Start(const GrowthChartRequest& request) = 0;
  // Writes both charts into the file, SVG when its name ends in ".svg" and PNG otherwise; false,
  // and no file, when it cannot be written.
  virtual bool SaveTo(const QString& path) = 0;
  // How many points of the current request are drawn, and whether more are still coming.
  virtual int PointCount() const = 0;
  virtual bool IsComputing() const = 0;
  virtual const GrowthChartRequest& Request() const = 0;
};

// The module's one entry point: a new growth chart window, owned by the caller.
using MakeGrowthChartWindow = QtGrowthChartWindow* (*)();
inline constexpr const char* kMakeGrowthChartWindow = "sortdemo_make_growth_chart_window";
