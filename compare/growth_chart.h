#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "board/growth_chart_request.h"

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

// The chart window's texts.
struct GrowthChartTexts {
  static constexpr const char* kCaption = "Рост числа операций с ростом N";
  static constexpr const char* kComparisonsTitle = "Сравнения";
  static constexpr const char* kPermutationsTitle = "Перестановки";
  static constexpr const char* kSizeAxis = "Число элементов n";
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
