#pragma once

#include <QString>
#include <filesystem>
#include <memory>

#include "qt/qt_growth_chart_window.h"

// A growth chart window made by the chart module, or why none could be made.
struct OpenedGrowthChart {
  std::unique_ptr<QtGrowthChartWindow> window;
  QString error;  // the learner's message when there is no window
};

// Loads the chart module from `module`, an absolute file name, and makes a window with it. The
// module stays loaded for the rest of the run, since its windows may live as long.
OpenedGrowthChart OpenGrowthChart(const std::filesystem::path& module);
