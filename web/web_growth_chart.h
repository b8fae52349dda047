#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "compare/growth_chart.h"
#include "compare/growth_chart_request.h"
#include "web/web_window_html.h"

// The growth chart window `TPlot` of the page: a panel over the page with the two charts
// (growth_chart_svg.h), the check box "Логарифмическая шкала" and "Сохранить...", which offers
// the picture as a PNG or an SVG file to download. The page has no threads to spare, so the
// points are found one size at a time, each in a task of its own, and drawn as they come; the
// page answers between two of them. While points are still coming the panel is marked busy.
// A new request or closing the panel drops the points still to come.
class WebGrowthChart {
 public:
  // `changed` is told when the panel is shown or hidden, `failed` when finding a point raised;
  // `shown` gives the texts in the language shown.
  WebGrowthChart(std::function<void()> changed, std::function<void(const std::string&)> failed,
                 ShownText shown);
  ~WebGrowthChart();
  WebGrowthChart(const WebGrowthChart&) = delete;
  WebGrowthChart& operator=(const WebGrowthChart&) = delete;

  void Start(const GrowthChartRequest& request);
  void Close();
  void SetLogarithmic(bool on);
  // The panel's texts anew, in the language now shown; the scale stays as the learner left it.
  void ShowTexts();
  bool IsShown() const { return shown_; }
  bool IsComputing() const { return slice_ != 0; }

 private:
  static void OnSlice(void* chart);
  void NextPoint();
  void Schedule();
  void Draw();
  void Build();
  void ShowTitle();

  std::function<void()> changed_;
  std::function<void(const std::string&)> failed_;
  ShownText texts_;
  emscripten::val element_ = emscripten::val::undefined();
  emscripten::val area_ = emscripten::val::undefined();
  emscripten::val logScale_ = emscripten::val::undefined();
  // Where the keyboard focus was before the panel opened; it goes back there.
  emscripten::val focusBefore_ = emscripten::val::undefined();
  GrowthChartRequest request_;
  std::vector<std::int32_t> sizes_;
  std::vector<GrowthPoint> points_;
  bool logarithmic_ = true;
  bool shown_ = false;
  long slice_ = 0;
};
