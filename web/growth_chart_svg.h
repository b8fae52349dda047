#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compare/growth_chart.h"
#include "compare/growth_chart_request.h"
#include "web/web_window_html.h"

// The growth chart of the page, drawn as one SVG picture: the comparisons and the permutations
// side by side, each with a line per method (markers at the points found so far), the two
// dashed guides at every size, the axes (logarithmic or linear, labelled as on the desktop),
// the axis titles and a legend. Each chart is a group named like the desktop's chart views
// (`data-name` ChartComparisons, ChartPermutations); each line carries its name and its points
// as "n:count" pairs in `data-points`, so that what is drawn can be read back.
struct GrowthChartPicture {
  const GrowthChartRequest* request = nullptr;
  std::vector<std::int32_t> sizes;
  std::vector<GrowthPoint> points;  // found so far, in the order of `sizes`
  bool logarithmic = true;
  // The texts in the language shown (the chart's titles, axes, legend); empty: as written.
  ShownText shown;
};

inline constexpr int kGrowthSvgWidth = 1360;
inline constexpr int kGrowthSvgHeight = 560;

std::string GrowthChartSvg(const GrowthChartPicture& picture);

// The values along an axis with a label and those with a minor line only, from its low end to
// its high end: on a logarithmic axis the powers of ten and the steps between them, on a linear
// axis evenly spaced ticks.
struct AxisTicks {
  std::vector<double> major;
  std::vector<double> minor;
};
AxisTicks TicksOf(double low, double high, bool logarithmic);

// The inside of the page's chart panel: its title bar with the close box, the place of the
// picture (`data-name` Charts), the check box `CLogScale` (checked) and the button `BSave`
// with its choice of the two kinds of file, each button naming the file it offers in
// `data-file`.
std::string GrowthChartWindowHtml(const ShownText& shown = {});
