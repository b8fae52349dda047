// The counted sorting routines against the same counts made loop for loop, on every kind of
// input, at 1000, 8000 and 32000 values. Prints, per routine, kind and size, the time of the
// routine, the time of its loop and their ratio, and the same for the three routines together;
// then the time of the whole growth chart for N = 32000 of each of the window's kinds (all its
// points one after the other, as the chart window's worker finds them).
//
// Each iteration sorts the next of several arrays of the kind, drawn apart, as the window draws a
// new array for every run: on one array repeated, the processor learns the loops' branches.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "compare/counted_sorts.h"
#include "compare/growth_chart.h"
#include "tests/support/input_kinds.h"
#include "tests/support/literal_counted_sorts.h"

namespace {

using literal::LiteralBinaryInsertionSort;
using literal::LiteralSelectionSort;
using literal::LiteralShellSort;
using literal::Values;

// The three methods of the window's rows, each counted both ways.
struct Method {
  const char* name;
  SortCounts (*literal)(const Values&);
  SortCounts (*routine)(const std::int32_t*, std::int32_t);
};

const Method kMethods[] = {
    {"Selection", LiteralSelectionSort, CountedSelectionSort},
    {"BinaryInsertion", LiteralBinaryInsertionSort, CountedBinaryInsertionSort},
    {"Shell", LiteralShellSort, CountedShellSort},
};

constexpr std::int32_t kSizes[] = {1000, 8000, 32000};
constexpr std::size_t kArrays = 8;

std::vector<Values> Arrays(const input_kinds::Kind& kind, std::int32_t n) {
  std::mt19937 engine(static_cast<std::uint32_t>(n));
  std::vector<Values> arrays;
  for (std::size_t k = 0; k < kArrays; ++k) arrays.push_back(kind.make(engine, n));
  return arrays;
}

bool Same(SortCounts a, SortCounts b) {
  return a.comparisons == b.comparisons && a.permutations == b.permutations;
}

void Measure(benchmark::State& state, const Method& method, const input_kinds::Kind& kind,
             bool literal) {
  const std::vector<Values> arrays = Arrays(kind, static_cast<std::int32_t>(state.range(0)));
  const Values& first = arrays.front();
  if (!Same(method.routine(first.data(), static_cast<std::int32_t>(first.size())),
            method.literal(first))) {
    state.SkipWithError("the routine and its loop count differently");
    return;
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const Values& values = arrays[next++ % arrays.size()];
    SortCounts counts =
        literal ? method.literal(values)
                : method.routine(values.data(), static_cast<std::int32_t>(values.size()));
    benchmark::DoNotOptimize(counts);
  }
}

// "Loops/Shell/Random", and with a size the name of one run, "Loops/Shell/Random/8000".
std::string BenchmarkName(const char* way, const char* method, const char* kind,
                          std::int32_t n = 0) {
  std::string name = way;
  name.append("/").append(method).append("/").append(kind);
  if (n > 0) name.append("/").append(std::to_string(n));
  return name;
}

const std::pair<const char*, InputKind> kWindowKinds[] = {
    {"Random", InputKind::Random},
    {"Ascending", InputKind::Ascending},
    {"Descending", InputKind::Descending},
    {"NearlySorted", InputKind::NearlySorted},
};

constexpr std::int32_t kChartN = 32000;

void MeasureGrowthChart(benchmark::State& state, InputKind kind) {
  std::uint32_t seed = 1;
  for (auto _ : state) {
    const GrowthChartRequest request{.maxN = kChartN, .kind = kind, .seed = seed++};
    for (std::int32_t n : GrowthSizes(kChartN)) {
      GrowthPoint point = MeasureGrowthPoint(request, n);
      benchmark::DoNotOptimize(point);
    }
  }
}

std::string ChartName(const char* kind) {
  return std::string("GrowthChart/") + kind + "/" + std::to_string(kChartN);
}

void RegisterAll() {
  for (const auto& [name, kind] : kWindowKinds) {
    benchmark::RegisterBenchmark(ChartName(name).c_str(), [kind = kind](benchmark::State& s) {
      MeasureGrowthChart(s, kind);
    })->Unit(benchmark::kMillisecond);
  }
  for (const Method& method : kMethods) {
    for (const input_kinds::Kind& kind : input_kinds::AllKinds()) {
      for (bool literal : {true, false}) {
        auto* b = benchmark::RegisterBenchmark(
            BenchmarkName(literal ? "Loops" : "Routines", method.name, kind.name).c_str(),
            [&method, &kind, literal](benchmark::State& s) { Measure(s, method, kind, literal); });
        for (std::int32_t n : kSizes) b->Arg(n);
        b->Unit(benchmark::kMillisecond);
      }
    }
  }
}

// Prints as usual and keeps each run's times per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& reports) override {
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
      if (run.error_occurred) continue;
      const Times times{run.GetAdjustedCPUTime(), run.GetAdjustedRealTime()};
      if (run.run_type == Run::RT_Iteration) {
        times_.try_emplace(run.run_name.str(), times);
      } else if (run.aggregate_name == "median") {
        // With --benchmark_repetitions the median of the repetitions stands for the benchmark.
        times_.insert_or_assign(run.run_name.str(), times);
      }
    }
  }

  // CPU time first: on a busy machine the wall clock also counts the time spent waiting.
  void PrintRatios() const {
    std::printf(
        "\nRoutine / its loop, CPU time in ms (ratio by wall clock in brackets); each routine "
        "must stay at or below 1,\nand the three together on Random at 32000 at or below "
        "0.025:\n");
    for (const input_kinds::Kind& kind : input_kinds::AllKinds()) {
      for (std::int32_t n : kSizes) {
        Times routines{0, 0};
        Times loops{0, 0};
        int found = 0;
        for (const Method& method : kMethods) {
          const auto l = times_.find(BenchmarkName("Loops", method.name, kind.name, n));
          const auto r = times_.find(BenchmarkName("Routines", method.name, kind.name, n));
          if (l == times_.end() || r == times_.end()) continue;
          PrintRow(method.name, kind.name, n, r->second, l->second);
          routines = {routines.cpu + r->second.cpu, routines.real + r->second.real};
          loops = {loops.cpu + l->second.cpu, loops.real + l->second.real};
          ++found;
        }
        if (found == 3) PrintRow("AllThree", kind.name, n, routines, loops);
      }
    }
    std::printf(
        "\nThe whole growth chart, CPU time in ms (wall clock in brackets); at most 500:\n");
    for (const auto& [name, kind] : kWindowKinds) {
      const auto chart = times_.find(ChartName(name));
      if (chart == times_.end()) continue;
      std::printf("  %-12s N = %5d: %9.1f  (%.1f)\n", name, kChartN, chart->second.cpu,
                  chart->second.real);
    }
  }

 private:
  struct Times {
    double cpu;
    double real;
  };

  static void PrintRow(const char* method, const char* kind, std::int32_t n, Times routine,
                       Times loop) {
    std::printf("  %-15s %-12s n = %5d: %9.4f / %9.4f = %.4f  (%.4f)\n", method, kind, n,
                routine.cpu, loop.cpu, routine.cpu / loop.cpu, routine.real / loop.real);
  }

  std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RegisterAll();
  RatioReporter reporter(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_Defaults
                                                : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
