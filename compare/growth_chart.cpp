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
    if (value > 0) low = std::min(low, value);
    high = std::max(high, value);
    right = std::max(right, n);
  };
  for (const GrowthPoint& point : points) {
    for (std::size_t m = 0; m < point.comparisons.size(); ++m)
      take(point.n, CountAt(point, count, m));
  }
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
