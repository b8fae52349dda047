/*
 * Checks the growth chart's SVG picture and its HTML panel by reading the generated markup back as
 * text. Picture builds the input with a chosen number of measured points, ChartOf cuts one chart
 * out of the result, and LinesOf and LabelsOf turn that piece into numbers and texts to compare
 * with the counting and guide functions. Matching is literal, so a change in attribute order or
 * group nesting can fail a test although the picture looks the same.
 */
#include "web/growth_chart_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The second name holds an ampersand and angle brackets, so pictures drawn from this request also
// exercise escaping. A picture keeps only a pointer to its request, which is why this one lives
// for the whole program.
const GrowthChartRequest kRequest{
    .maxN = 100,
    .kind = InputKind::Random,
    .seed = 7,
    .methodNames = {"1. Метод прямого выбора", "B & <b>", "3. Метод Шелла"}};

// Measures only the first `found` sizes, as if the chart were still being computed, while `sizes`
// is already complete. `found` must not exceed the number of sizes, because the loop indexes them
// unchecked.
GrowthChartPicture Picture(std::size_t found, bool logarithmic) {
  GrowthChartPicture picture{.request = &kRequest, .logarithmic = logarithmic};
  picture.sizes = GrowthSizes(kRequest.maxN);
  for (std::size_t k = 0; k < found; ++k)
    picture.points.push_back(MeasureGrowthPoint(kRequest, picture.sizes[k]));
  return picture;
}

// The piece of the picture from the chart group's start to the next chart's.
std::string ChartOf(const std::string& svg, const std::string& name) {
  const std::size_t start = svg.find("<g class=\"chart\" data-name=\"" + name + "\"");
  if (start == std::string::npos) return "";
  // Starting one character later keeps the search from finding this same chart again. The last
  // chart has no successor, so its piece runs to the end of the picture.
  const std::size_t end = svg.find("<g class=\"chart\"", start + 1);
  return svg.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// One series read in two ways: the counts it carries and the coordinates it is drawn at, where
// equal indexes mean the same size. The name stays as the markup writes it, escapes included.
struct DrawnLine {
  std::string name;
  std::vector<std::pair<double, double>> values;  // n, count as written in data-points
  std::vector<std::pair<double, double>> drawn;   // x, y of the polyline
};

std::vector<DrawnLine> LinesOf(const std::string& chart) {
  std::vector<DrawnLine> lines;
  // The starred groups also match empty attributes, so a method without points still yields a
  // line. The data attributes must stand in this order, and the polyline must directly follow the
  // group's opening tag.
  const std::regex series(
      "<g class=\"series\" data-series=\"\\d\" data-name=\"([^\"]*)\" data-points=\"([^\"]*)\""
      "[^>]*><polyline points=\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(chart.begin(), chart.end(), series);
       it != std::sregex_iterator(); ++it) {
    DrawnLine line{.name = (*it)[1]};
    std::istringstream values((*it)[2]);
    for (std::string pair; values >> pair;) {
      // Each word is a size and a count: "10:45" becomes 10 and 45. Coordinates are split the same
      // way at a comma.
      const std::size_t colon = pair.find(':');
      line.values.emplace_back(std::stod(pair.substr(0, colon)), std::stod(pair.substr(colon + 1)));
    }
    std::istringstream drawn((*it)[3]);
    for (std::string pair; drawn >> pair;) {
      const std::size_t comma = pair.find(',');
      line.drawn.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> LabelsOf(const std::string& chart, const std::string& axis) {
  const std::size_t start = chart.find("<g class=\"axis " + axis + "\"");
  // The group is cut at the first closing tag after its start, so an axis must hold no nested
  // group, or its later labels would be lost. For a missing axis substr throws std::out_of_range
  // instead of giving an empty list.
  const std::string group = chart.substr(start, chart.find("</g>", start) - start);
  std::vector<std::string> labels;
  const std::regex text("<text [^>]*>([^<]*)</text>");
  for (auto it = std::sregex_iterator(group.begin(), group.end(), text);
       it != std::sregex_iterator(); ++it)
    labels.push_back((*it)[1]);
  return labels;
}

TEST(GrowthChartSvg, drawsBothChartsWithTheMethodsPointsFoundSoFarAndTheGuidesAtEverySize) {
  // Nothing found, a chart in progress and a finished one: the method lines grow with `found`,
  // while the guides are complete in all three.
  for (std::size_t found : {std::size_t{0}, std::size_t{5}, GrowthSizes(100).size()}) {
    const GrowthChartPicture picture = Picture(found, true);
    const std::string svg = GrowthChartSvg(picture);
    const GrowthCount counts[] = {GrowthCount::Comparisons, GrowthCount::Permutations};
    const char* names[] = {"ChartComparisons", "ChartPermutations"};
    for (int c = 0; c < 2; ++c) {
      const std::vector<DrawnLine> lines = LinesOf(ChartOf(svg, names[c]));
      ASSERT_EQ(lines.size(), 5u) << names[c];
      EXPECT_EQ(lines[0].name, "1. Метод прямого выбора");
      EXPECT_EQ(lines[1].name, "B &amp; &lt;b&gt;");
      EXPECT_EQ(lines[2].name, "3. Метод Шелла");
      EXPECT_EQ(lines[3].name, "n(n−1)/2");
      EXPECT_EQ(lines[4].name, "n·log₂n");
      for (std::size_t m = 0; m < 3; ++m) {
        ASSERT_EQ(lines[m].values.size(), found);
        ASSERT_EQ(lines[m].drawn.size(), found);
        for (std::size_t k = 0; k < found; ++k) {
          EXPECT_EQ(lines[m].values[k].first, picture.points[k].n);
          EXPECT_DOUBLE_EQ(lines[m].values[k].second, CountAt(picture.points[k], counts[c], m));
        }
      }
      for (int g = 3; g < 5; ++g) {
        ASSERT_EQ(lines[g].values.size(), picture.sizes.size());
        for (std::size_t k = 0; k < picture.sizes.size(); ++k) {
          const double n = picture.sizes[k];
          // The tolerance grows with the square of n, as the larger guide does: 0.000005 at n = 2
          // and about 0.01 at n = 100.
          EXPECT_NEAR(lines[g].values[k].second, g == 3 ? QuadraticGuide(n) : LinearithmicGuide(n),
                      1e-6 * (1 + n * n));
        }
      }
    }
  }
}

TEST(GrowthChartSvg, placesPointsOnLogarithmicAxesAndZeroCountsBelowThePlot) {
  const GrowthChartPicture picture = Picture(GrowthSizes(100).size(), true);
  const std::string chart = ChartOf(GrowthChartSvg(picture), "ChartComparisons");
  EXPECT_NE(chart.find("data-scale=\"log\""), std::string::npos);
  const DrawnLine quadratic = LinesOf(chart)[3];
  // Equal ratios of n are equal steps across: the sizes grow by about the same factor.
  const double x2 = quadratic.drawn[0].first;
  const double x100 = quadratic.drawn.back().first;
  for (std::size_t k = 1; k < quadratic.drawn.size(); ++k) {
    const double n = picture.sizes[k];
    // The first and last drawn points fix the scale, so the test needs no knowledge of the
    // margins. At n = 10 the share is ln 5 / ln 50, about 0.41 of the way across.
    const double expected = x2 + (x100 - x2) * std::log(n / 2) / std::log(50.0);
    EXPECT_NEAR(quadratic.drawn[k].first, expected, 0.15) << n;
  }
  // Heights go by the logarithm of the count: n(n-1)/2 is 1 at n = 2 and 4950 at n = 100.
  const double y2 = quadratic.drawn[0].second;
  const double y100 = quadratic.drawn.back().second;
  EXPECT_GT(y2, y100);
  for (std::size_t k = 1; k + 1 < quadratic.drawn.size(); ++k) {
    // The first count is 1, whose logarithm is 0, so no offset is needed: 45 at n = 10 gives 1.653
    // / 3.695, about 0.447 of the height. The loop skips both end points because they define the
    // scale.
    const double share = std::log10(QuadraticGuide(picture.sizes[k])) / std::log10(4950.0);
    EXPECT_NEAR((y2 - quadratic.drawn[k].second) / (y2 - y100), share, 0.002) << k;
  }

  // A count of zero has no place on a logarithmic axis: its point goes below the plot, out of
  // sight, and its line runs down out of the chart.
  GrowthChartPicture zeros{.request = &kRequest, .sizes = {2, 10, 100}, .logarithmic = true};
  for (std::int32_t n : zeros.sizes) {
    // The first and third methods get zero permutations at every size and the second gets n, so
    // one chart shows both cases.
    zeros.points.push_back({.n = n, .comparisons = {1, 1, 1}, .permutations = {0, double(n), 0}});
  }
  const std::vector<DrawnLine> lines = LinesOf(ChartOf(GrowthChartSvg(zeros), "ChartPermutations"));
  for (std::size_t m : {std::size_t{0}, std::size_t{2}}) {
    ASSERT_EQ(lines[m].drawn.size(), 3u);
    for (const auto& [x, y] : lines[m].drawn) {
      EXPECT_GT(y, 440);
      // The logarithm of zero is minus infinity, and std::stod would read "inf" without complaint,
      // so finiteness is checked on its own.
      EXPECT_TRUE(std::isfinite(x) && std::isfinite(y));
    }
  }
  for (const auto& [x, y] : lines[1].drawn) EXPECT_LE(y, 440);
}

TEST(GrowthChartSvg, labelsTheAxesAsTheDesktopDoesOnBothScales) {
  const GrowthChartPicture logarithmic = Picture(GrowthSizes(100).size(), true);
  const std::string logChart = ChartOf(GrowthChartSvg(logarithmic), "ChartComparisons");
  // The sizes reach 120 and the counts 2·4950: powers of ten, written in full.
  EXPECT_EQ(LabelsOf(logChart, "size"),
            (std::vector<std::string>{"1", "10", "100", "Число элементов N"}));
  // 10 000 is missing because the axis ends at 9900. The axis title comes last, since LabelsOf
  // takes every text in the group.
  EXPECT_EQ(LabelsOf(logChart, "count"),
            (std::vector<std::string>{"1", "10", "100", "1\u00A0000", "Число сравнений"}));

  const GrowthChartPicture linear = Picture(GrowthSizes(100).size(), false);
  const std::string linearChart = ChartOf(GrowthChartSvg(linear), "ChartPermutations");
  EXPECT_NE(linearChart.find("data-scale=\"linear\""), std::string::npos);
  // Round steps: 20 elements, and 2 000 of the counts that reach 1.05 times 4950.
  EXPECT_EQ(LabelsOf(linearChart, "size"),
            (std::vector<std::string>{"0", "20", "40", "60", "80", "100", "Число элементов N"}));
  EXPECT_EQ(LabelsOf(linearChart, "count"),
            (std::vector<std::string>{"0", "2\u00A0000", "4\u00A0000", "Число перестановок"}));
  // Titles of the charts, and the picture's own title.
  const std::string svg = GrowthChartSvg(linear);
  EXPECT_NE(svg.find(">Сравнения</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Перестановки</text>"), std::string::npos);
  EXPECT_NE(svg.find("<title>Рост числа операций с ростом N</title>"), std::string::npos);
}

TEST(GrowthChartSvg, ticksArePowersOfTenWithEightStepsBetweenOrEvenlySpaced) {
  const AxisTicks log = TicksOf(0.5, 240, true);
  EXPECT_EQ(log.major, (std::vector<double>{1, 10, 100}));
  // 0.6 to 0.9 (above the low end), 2 to 9, 20 to 90, and 200 (below the high end).
  EXPECT_EQ(log.minor.size(), 4u + 8 + 8 + 1);
  EXPECT_DOUBLE_EQ(log.minor.front(), 0.6);
  EXPECT_DOUBLE_EQ(log.minor.back(), 200);
  EXPECT_EQ(TicksOf(1, 1000, true).major, (std::vector<double>{1, 10, 100, 1000}));
  EXPECT_EQ(TicksOf(0, 8, false).major, (std::vector<double>{0, 2, 4, 6, 8}));
  // A range without width gives no major ticks.
  EXPECT_TRUE(TicksOf(5, 5, true).major.empty());
}

TEST(GrowthChartSvg, thePanelOffersTheDesktopsControlsAndFiles) {
  const std::string html = GrowthChartWindowHtml();
  EXPECT_NE(html.find(">Рост числа операций с ростом N</span>"), std::string::npos);
  EXPECT_NE(html.find("class=\"closebox\""), std::string::npos);
  EXPECT_NE(html.find("data-name=\"Charts\""), std::string::npos);
  EXPECT_NE(html.find("data-name=\"CLogScale\" checked"), std::string::npos);
  EXPECT_NE(html.find("<span>Логарифмическая шкала</span>"), std::string::npos);
  EXPECT_NE(html.find("data-name=\"BSave\" aria-haspopup=\"dialog\">Сохранить...</button>"),
            std::string::npos);
  EXPECT_NE(html.find("data-file=\"growth.png\">Рисунок PNG (*.png)</button>"), std::string::npos);
  EXPECT_NE(html.find("data-file=\"growth.svg\">Рисунок SVG (*.svg)</button>"), std::string::npos);
  EXPECT_NE(html.find(">Сохранить график</div>"), std::string::npos);
}

// The chart's every text in the language shown: a stand-in translation marks each one.
TEST(GrowthChartSvg, thePictureAndThePanelShowTheirTextsTranslated) {
  // Braces around a text show that it went through the translation; a text that skipped it would
  // appear bare, and its search below would fail.
  const auto marked = [](std::string_view text) { return "{" + std::string(text) + "}"; };
  GrowthChartPicture picture = Picture(2, true);
  picture.shown = marked;
  const std::string svg = GrowthChartSvg(picture);
  // In the second method's name the braces enclose escaped characters, so translated names are
  // escaped as well. The guides' formulas pass through the translation like the method names.
  for (const char* text :
       {"aria-label=\"{Рост числа операций с ростом N}\"", ">{Сравнения}</text>",
        ">{Перестановки}</text>", ">{Число элементов N}</text>", ">{Число сравнений}</text>",
        ">{Число перестановок}</text>", ">{1. Метод прямого выбора}</text>",
        "data-name=\"{B &amp; &lt;b&gt;}\"", ">{n(n−1)/2}</text>", ">{n·log₂n}</text>"}) {
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  }
  const std::string html = GrowthChartWindowHtml(marked);
  for (const char* text : {">{Рост числа операций с ростом N}</span>", "aria-label=\"{Закрыть}\"",
                           "<span>{Логарифмическая шкала}</span>", ">{Сохранить...}</button>",
                           "aria-label=\"{Сохранить график}\"", ">{Рисунок PNG (*.png)}</button>",
                           ">{Рисунок SVG (*.svg)}</button>"}) {
    EXPECT_NE(html.find(text), std::string::npos) << text;
  }
}

}  // namespace
