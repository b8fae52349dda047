#include "compare/growth_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "compare/counted_sorts.h"
#include "program/program.h"
#include "testing/headless_host.h"

namespace {

const InputKind kKinds[] = {InputKind::Random, InputKind::Ascending, InputKind::Descending,
                            InputKind::NearlySorted};

std::string KindName(InputKind kind) {
  const char* names[] = {"Random", "Ascending", "Descending", "NearlySorted"};
  return names[static_cast<int>(kind)];
}

TEST(GrowthChart, spreadsItsSizesEvenlyOnALogarithmicScaleFromTwoToN) {
  const std::vector<std::int32_t> sizes = GrowthSizes(32000);
  ASSERT_EQ(sizes.size(), 25u);
  EXPECT_EQ(sizes.front(), 2);
  EXPECT_EQ(sizes.back(), 32000);
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    // The k-th size is 2 times (16000)^(k/24), rounded: each about 1.5 times the one before.
    EXPECT_NEAR(sizes[k], 2 * std::pow(16000.0, k / 24.0), 0.5) << k;
  }
  // Small counts repeat sizes after rounding; each is drawn once, in order.
  const std::vector<std::int32_t> small = GrowthSizes(100);
  EXPECT_EQ(small.front(), 2);
  EXPECT_EQ(small.back(), 100);
  EXPECT_TRUE(std::is_sorted(small.begin(), small.end()));
  EXPECT_EQ(std::adjacent_find(small.begin(), small.end()), small.end());
  EXPECT_GT(small.size(), 15u);
  EXPECT_EQ(GrowthSizes(2), std::vector<std::int32_t>{2});
  EXPECT_EQ(GrowthSizes(1), std::vector<std::int32_t>{1});
  EXPECT_TRUE(GrowthSizes(0).empty());
}

// The chart's points for N = 100 are the routines' own counts on the arrays of the kind: the
// mean of five draws for random input, one arranged draw otherwise.
TEST(GrowthChart, givesTheRoutinesCountsAtEverySizeForEveryKind) {
  for (InputKind kind : kKinds) {
    const GrowthChartRequest request{.maxN = 100, .kind = kind, .seed = 2024};
    const int arrays = GrowthArrayCount(kind);
    EXPECT_EQ(arrays, kind == InputKind::Random ? 5 : 1) << KindName(kind);
    for (std::int32_t n : GrowthSizes(100)) {
      const std::string what = KindName(kind) + ", n = " + std::to_string(n);
      double comparisons[3] = {};
      double permutations[3] = {};
      for (int index = 0; index < arrays; ++index) {
        const std::vector<std::int32_t> values = GrowthArray(request, n, index);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(n)) << what;
        EXPECT_TRUE(std::all_of(values.begin(), values.end(), [n](std::int32_t v) {
          return v >= 1 && v <= n;
        })) << what;
        if (kind == InputKind::Ascending) {
          EXPECT_TRUE(std::is_sorted(values.begin(), values.end())) << what;
        }
        if (kind == InputKind::Descending) {
          EXPECT_TRUE(std::is_sorted(values.rbegin(), values.rend())) << what;
        }
        const SortCounts counts[] = {CountedSelectionSort(values.data(), n),
                                     CountedBinaryInsertionSort(values.data(), n),
                                     CountedShellSort(values.data(), n)};
        for (int m = 0; m < 3; ++m) {
          comparisons[m] += counts[m].comparisons;
          permutations[m] += counts[m].permutations;
        }
      }
      const GrowthPoint point = MeasureGrowthPoint(request, n);
      EXPECT_EQ(point.n, n) << what;
      for (int m = 0; m < 3; ++m) {
        EXPECT_DOUBLE_EQ(point.comparisons[m], comparisons[m] / arrays) << what << ", method " << m;
        EXPECT_DOUBLE_EQ(point.permutations[m], permutations[m] / arrays)
            << what << ", method " << m;
      }
      // Straight selection compares every pair, whatever the values.
      EXPECT_DOUBLE_EQ(point.comparisons[0], n * (n - 1) / 2.0) << what;
    }
  }
}

TEST(GrowthChart, drawsTheSameArraysForTheSameSeedAndOthersForAnother) {
  const GrowthChartRequest first{.maxN = 500, .kind = InputKind::Random, .seed = 1};
  GrowthChartRequest second = first;
  second.seed = 2;
  EXPECT_EQ(GrowthArray(first, 300, 0), GrowthArray(first, 300, 0));
  EXPECT_NE(GrowthArray(first, 300, 0), GrowthArray(second, 300, 0));
  // The five arrays of one size are drawn apart.
  EXPECT_NE(GrowthArray(first, 300, 0), GrowthArray(first, 300, 1));
}

TEST(GrowthChart, guidesAreTheQuadraticAndTheLinearithmicCurves) {
  EXPECT_DOUBLE_EQ(QuadraticGuide(100), 4950);
  EXPECT_DOUBLE_EQ(LinearithmicGuide(1024), 10240);
  EXPECT_DOUBLE_EQ(LinearithmicGuide(2), 2);
}

// Both hosts put their axes where this says: around every line drawn so far, with room beyond
// its ends; a logarithmic axis from the smallest count above zero.
TEST(GrowthChart, axesSpanTheGuidesAndThePointsFoundSoFarOnBothScales) {
  const std::vector<std::int32_t> sizes = {2, 10, 100};
  GrowthPoint small{.n = 10, .comparisons = {45, 20, 30}, .permutations = {0, 0, 4}};
  GrowthPoint large{.n = 100, .comparisons = {4950, 600, 900}, .permutations = {0, 8000, 300}};
  // Before any point: the guides alone, n(n-1)/2 from 1 at n = 2 up to 4950 at n = 100.
  const GrowthAxes guides = GrowthChartAxes(sizes, {}, GrowthCount::Comparisons, true);
  EXPECT_DOUBLE_EQ(guides.sizeMin, 1);
  EXPECT_DOUBLE_EQ(guides.sizeMax, 120);
  EXPECT_DOUBLE_EQ(guides.countMin, 0.5);
  EXPECT_DOUBLE_EQ(guides.countMax, 9900);
  // A count above the guides raises the top; zero counts do not lower the bottom.
  const GrowthAxes log = GrowthChartAxes(sizes, {small, large}, GrowthCount::Permutations, true);
  EXPECT_DOUBLE_EQ(log.countMax, 16000);
  EXPECT_DOUBLE_EQ(log.countMin, 0.5);
  const GrowthAxes linear =
      GrowthChartAxes(sizes, {small, large}, GrowthCount::Permutations, false);
  EXPECT_DOUBLE_EQ(linear.sizeMin, 0);
  EXPECT_DOUBLE_EQ(linear.sizeMax, 100);
  EXPECT_DOUBLE_EQ(linear.countMin, 0);
  EXPECT_DOUBLE_EQ(linear.countMax, 8000 * 1.05);
  // Sizes beyond the guides' (a point of a larger chart) widen the size axis too.
  EXPECT_DOUBLE_EQ(GrowthChartAxes({2}, {large}, GrowthCount::Comparisons, false).sizeMax, 100);
  EXPECT_EQ(CountAt(large, GrowthCount::Comparisons, 2), 900);
  EXPECT_EQ(CountAt(large, GrowthCount::Permutations, 1), 8000);
}

// The comparison window on the headless host asks for the chart of the typed count and the
// checked kind, with its rows' names; a count it refuses asks for nothing.
TEST(GrowthChart, theComparisonWindowAsksForTheChartOfItsCountAndKind) {
  HeadlessHost host;
  Program program(host);
  StartUp(program, host);
  host.Click(WindowId::TMainForm, "BitBtn1");
  EXPECT_TRUE(host.Find(WindowId::TForm4, "RRandom")->checked);
  host.Type(WindowId::TForm4, "Edit1", "100");
  host.Click(WindowId::TForm4, "RDescending");
  EXPECT_TRUE(host.Find(WindowId::TForm4, "RDescending")->checked);
  EXPECT_FALSE(host.Find(WindowId::TForm4, "RRandom")->checked);
  const int seed[] = {777};
  host.ScriptValues(WindowId::TForm4, seed);
  host.Click(WindowId::TForm4, "BPlot");
  ASSERT_EQ(host.GrowthCharts().size(), 1u);
  const GrowthChartRequest& asked = host.GrowthCharts().back();
  EXPECT_EQ(asked.maxN, 100);
  EXPECT_EQ(asked.kind, InputKind::Descending);
  EXPECT_EQ(asked.seed, 777u);
  EXPECT_EQ(asked.methodNames[0], "1. Метод прямого выбора");
  EXPECT_EQ(asked.methodNames[1], "2. Метод бинарных вставок");
  EXPECT_EQ(asked.methodNames[2], "3. Метод Шелла");
  EXPECT_TRUE(host.Messages().empty());

  host.Type(WindowId::TForm4, "Edit1", "32001");
  host.Click(WindowId::TForm4, "BPlot");
  EXPECT_EQ(host.GrowthCharts().size(), 1u);
  ASSERT_EQ(host.Messages().size(), 1u);
  EXPECT_EQ(host.Messages().front(), "Введенное число не должно превышать 32000 :-)");
}

}  // namespace

// Tick labels as a school learner reads numbers: round, in full, thousands grouped.
TEST(GrowthChart, ticksAreRoundAndWrittenInFullWithGroupedDigits) {
  struct Step {
    double low, high, step;
  };
  for (const Step& c : {Step{0, 100, 20}, Step{0, 8, 2}, Step{0, 5197.5, 2000}, Step{0, 1, 0.2},
                        Step{2, 32000, 10000}, Step{0, 12.5, 2.5}}) {
    EXPECT_DOUBLE_EQ(GrowthLinearTickStep(c.low, c.high), c.step) << c.low << ".." << c.high;
    const std::vector<double> ticks = GrowthLinearTicks(c.low, c.high);
    EXPECT_GE(ticks.size(), 3u) << c.high;
    EXPECT_LE(ticks.size(), 6u) << c.high;
    for (double tick : ticks) {
      EXPECT_GE(tick, c.low);
      EXPECT_LE(tick, c.high);
      EXPECT_NEAR(std::remainder(tick, c.step), 0, 1e-9) << tick;
    }
  }
  const std::string nbsp = "\u00A0";
  EXPECT_EQ(GrowthTickLabel(0), "0");
  EXPECT_EQ(GrowthTickLabel(999), "999");
  EXPECT_EQ(GrowthTickLabel(100000), "100" + nbsp + "000");
  EXPECT_EQ(GrowthTickLabel(1000000), "1" + nbsp + "000" + nbsp + "000");
  EXPECT_EQ(GrowthTickLabel(2.5, GrowthTickDecimals(2.5)), "2,5");
  EXPECT_EQ(GrowthTickLabel(0.2, GrowthTickDecimals(0.2)), "0,2");
  EXPECT_EQ(GrowthTickDecimals(2000), 0);
}
