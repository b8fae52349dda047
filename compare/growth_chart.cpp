/*
 * Gathers the data for a chart of how sorting work grows with array size, and works out the axes
 * and tick labels to draw it with. A list of sizes comes first, then each size is measured by
 * running three counting sorts on the same generated arrays and averaging their counts. The axis
 * code takes those points together with two guide curves, and its ranges suit the tick functions.
 * Everything here is a free function without shared state, so a point depends only on its request
 * and size.
 */
#include "compare/growth_chart.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <random>

#include "compare/counted_sorts.h"
#include "compare/input_kind.h"

std::vector<std::int32_t> GrowthSizes(std::int32_t maxN) {
  if (maxN < 2) return maxN == 1 ? std::vector<std::int32_t>{1} : std::vector<std::int32_t>{};
  std::vector<std::int32_t> sizes;
  // Sizes grow by a constant factor, so they lie evenly on a logarithmic axis: with maxN = 32, the
  // halfway k gives 2 * sqrt(16) = 8.
  const double ratio = std::log(static_cast<double>(maxN) / 2.0);
  for (int k = 0; k < kGrowthSizeCount; ++k) {
    const double exact = 2.0 * std::exp(ratio * k / (kGrowthSizeCount - 1));
    const std::int32_t n =
        k == kGrowthSizeCount - 1 ? maxN : static_cast<std::int32_t>(std::lround(exact));
    // Small N repeats sizes; each is drawn once.
    if (sizes.empty() || n > sizes.back()) sizes.push_back(n);
  }
  return sizes;
}

int GrowthArrayCount(InputKind kind) {
  return kind == InputKind::Random ? 5 : 1;
}

std::vector<std::int32_t> GrowthArray(const GrowthChartRequest& request, std::int32_t n,
                                      int index) {
  // Seeding from the size and index as well makes each array repeatable on its own, whatever order
  // the points are measured in. The draw below needs n >= 1.
  std::seed_seq seeds{request.seed, static_cast<std::uint32_t>(n),
                      static_cast<std::uint32_t>(index)};
  std::mt19937 engine(seeds);
  std::uniform_int_distribution<std::int32_t> draw(1, n);
  std::vector<std::int32_t> values(static_cast<std::size_t>(n));
  for (std::int32_t& v : values) v = draw(engine);
  ArrangeInput(request.kind, values);
  return values;
}

GrowthPoint MeasureGrowthPoint(const GrowthChartRequest& request, std::int32_t n) {
  using Routine = SortCounts (*)(const std::int32_t*, std::int32_t);
  // This order fixes what index m means in both count arrays, and so the method argument of
  // CountAt.
  static constexpr Routine kRoutines[] = {CountedSelectionSort, CountedBinaryInsertionSort,
                                          CountedShellSort};
  GrowthPoint point;
  point.n = n;
  const int arrays = GrowthArrayCount(request.kind);
  for (int index = 0; index < arrays; ++index) {
    const std::vector<std::int32_t> values = GrowthArray(request, n, index);
    for (std::size_t m = 0; m < std::size(kRoutines); ++m) {
      const SortCounts counts = kRoutines[m](values.data(), n);
      point.comparisons[m] += counts.comparisons;
      point.permutations[m] += counts.permutations;
    }
  }
  for (std::size_t m = 0; m < std::size(kRoutines); ++m) {
    point.comparisons[m] /= arrays;
    point.permutations[m] /= arrays;
  }
  return point;
}

double QuadraticGuide(double n) {
  return n * (n - 1) / 2;
}

double LinearithmicGuide(double n) {
  return n * std::log2(n);
}

double CountAt(const GrowthPoint& point, GrowthCount count, std::size_t method) {
  return count == GrowthCount::Comparisons ? point.comparisons[method] : point.permutations[method];
}

GrowthAxes GrowthChartAxes(const std::vector<std::int32_t>& sizes,
                           const std::vector<GrowthPoint>& points, GrowthCount count,
                           bool logarithmic) {
  double low = std::numeric_limits<double>::max();
  double high = 1;
  double right = 2;
  const auto take = [&](double n, double value) {
    // Zero counts are kept out of low because a logarithmic axis cannot show them.
    if (value > 0) low = std::min(low, value);
    high = std::max(high, value);
    right = std::max(right, n);
  };
  for (const GrowthPoint& point : points) {
    for (std::size_t m = 0; m < point.comparisons.size(); ++m)
      take(point.n, CountAt(point, count, m));
  }
  // The guides count for every size, even one that has no point yet. Size 2 alone gives low 1 and
  // high 2, so the logarithmic axes are 1 to 2.4 and 0.5 to 4.
  for (std::int32_t n : sizes) {
    take(n, QuadraticGuide(n));
    take(n, LinearithmicGuide(n));
  }
  if (low > high) low = 1;
  if (logarithmic) return {1, right * 1.2, std::max(0.5, low / 2), high * 2};
  return {0, right, 0, high * 1.05};
}

std::string GrowthChartTitle(const GrowthChartRequest& request) {
  std::string title = GrowthChartTexts::kCaption;
  if (!request.inputName.empty()) title += " — " + request.inputName;
  return title;
}

double GrowthLinearTickStep(double low, double high) {
  const double span = high - low;
  if (!(span > 0)) return 1;
  // The smallest round step that leaves at most five intervals.
  const double power = std::pow(10.0, std::floor(std::log10(span / 5)));
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (span / (factor * power) <= 5 + 1e-9) return factor * power;
  return 10 * power;
}

std::vector<double> GrowthLinearTicks(double low, double high) {
  std::vector<double> ticks;
  if (!(low < high)) return ticks;
  const double step = GrowthLinearTickStep(low, high);
  // Multiplying k by the step avoids the error that repeated adding builds up, and the tolerances
  // keep ticks lying right on either end. A negative zero from ceil becomes plain 0.
  for (double k = std::ceil(low / step - 1e-9); k * step <= high * (1 + 1e-12) + 1e-12; ++k)
    ticks.push_back(k * step == 0 ? 0.0 : k * step);
  return ticks;
}

int GrowthTickDecimals(double step) {
  int decimals = 0;
  // Scales by ten until the step is whole within rounding: 0.25 needs two decimals, 20 none. Six
  // is the cap.
  while (decimals < 6 && std::abs(step - std::round(step)) > 1e-9 * std::max(1.0, step)) {
    step *= 10;
    ++decimals;
  }
  return decimals;
}

std::string GrowthTickLabel(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // Rounding before the split lets a carry reach the whole part: 9.96 with one decimal becomes
  // 100, then "10,0".
  const long long scaled = std::llround(std::abs(value) * scale);
  const long long whole = scaled / static_cast<long long>(scale);
  std::string digits = std::to_string(whole);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += "\u00A0";
    grouped += digits[i];
  }
  if (decimals > 0) {
    std::string fraction = std::to_string(scaled % static_cast<long long>(scale));
    // Restores leading zeros lost in the remainder: 1.05 with two decimals leaves 5, which must
    // read "05".
    fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), '0');
    grouped += "," + fraction;
  }
  // A negative value that rounds to zero gets no minus sign.
  return (value < 0 && scaled != 0 ? "-" : "") + grouped;
}
