#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/control.h"
#include "compare/growth_chart_request.h"

// The data of the growth chart: for about 25 sizes n spread evenly on a logarithmic scale from 2
// up to the window's N, the counts of the three methods, each the mean over the arrays of the
// chosen kind drawn for that n. Every point depends on the request and its n only, so points can
// be found one at a time, in any order, away from the event thread.

inline constexpr int kGrowthSizeCount = 25;

struct GrowthPoint {
  std::int32_t n = 0;
  // By method, in the order of the window's rows.
  std::array<double, 3> comparisons{};
  std::array<double, 3> permutations{};
};

// Ascending and distinct; {1} when maxN is 1, empty when it is below 1.
std::vector<std::int32_t> GrowthSizes(std::int32_t maxN);

// Random input is drawn five times per size, the arranged kinds once.
int GrowthArrayCount(InputKind kind);

// The index-th array (from 0) of size n: n draws of 1..n, arranged as the request's kind says.
std::vector<std::int32_t> GrowthArray(const GrowthChartRequest& request, std::int32_t n, int index);

GrowthPoint MeasureGrowthPoint(const GrowthChartRequest& request, std::int32_t n);

// The guide curves drawn under the counts.
double QuadraticGuide(double n);     // n(n - 1)/2
double LinearithmicGuide(double n);  // n log2 n

// Which count a chart shows.
enum class GrowthCount { Comparisons, Permutations };

// The count of the method (a row of the window, from 0) at the point.
double CountAt(const GrowthPoint& point, GrowthCount count, std::size_t method);

// What a chart's axes span.
struct GrowthAxes {
  double sizeMin = 0;
  double sizeMax = 0;
  double countMin = 0;
  double countMax = 0;
};

// The axes of one chart: they span the methods' points found so far and the guides at every
// size, with some room beyond; a logarithmic axis can only show what is above zero.
GrowthAxes GrowthChartAxes(const std::vector<std::int32_t>& sizes,
                           const std::vector<GrowthPoint>& points, GrowthCount count,
                           bool logarithmic);

// How every host draws the chart.
struct GrowthChartLook {
  // The methods' lines in the order of the window's rows, and the guides in grey.
  static constexpr Rgb kMethodColors[3] = {{0, 90, 200}, {210, 60, 30}, {30, 150, 60}};
  static constexpr Rgb kGuideColor{110, 110, 110};
  // Minor ticks between two powers of ten. The major ticks are round: the powers of ten on a
  // logarithmic axis, GrowthLinearTickStep apart on a linear one, labelled by GrowthTickLabel.
  static constexpr int kLogMinorTicks = 8;
  // The file a saved chart is offered under.
  static constexpr const char* kSaveName = "growth";
};

// The step between the round ticks of a linear axis over [low, high]: 1, 2, 2.5 or 5 times a
// power of ten, so that four to six ticks fall on the axis.
double GrowthLinearTickStep(double low, double high);
// The ticks of a linear axis: the multiples of the step within [low, high].
std::vector<double> GrowthLinearTicks(double low, double high);
// How many decimals the ticks of a step need (0 for whole steps).
int GrowthTickDecimals(double step);
// A tick's label as Russian writes numbers: in full, the thousands grouped by a no-break space
// ("100 000"), a fraction after a decimal comma ("2,5").
std::string GrowthTickLabel(double value, int decimals = 0);

// The chart window's title: what it shows and for which input ("… — случайный").
std::string GrowthChartTitle(const GrowthChartRequest& request);

// The chart window's texts.
struct GrowthChartTexts {
  static constexpr const char* kCaption = "Рост числа операций с ростом N";
  static constexpr const char* kComparisonsTitle = "Сравнения";
  static constexpr const char* kPermutationsTitle = "Перестановки";
  static constexpr const char* kSizeAxis = "Число элементов N";
  static constexpr const char* kComparisonsAxis = "Число сравнений";
  static constexpr const char* kPermutationsAxis = "Число перестановок";
  static constexpr const char* kQuadraticGuide = "n(n−1)/2";
  static constexpr const char* kLinearithmicGuide = "n·log₂n";
  static constexpr const char* kLogScale = "Логарифмическая шкала";
  static constexpr const char* kSave = "Сохранить...";
  static constexpr const char* kSaveDialog = "Сохранить график";
  static constexpr const char* kPngFiles = "Рисунок PNG (*.png)";
  static constexpr const char* kSvgFiles = "Рисунок SVG (*.svg)";
  // Followed by the file's path.
  static constexpr const char* kCannotSave = "Не удалось сохранить график в файл ";
};
