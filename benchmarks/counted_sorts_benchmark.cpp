// The counted sorting routines against the same counts made loop for loop, on the arrays the
// comparison window draws (n values from 1..n). Prints, per size, the time of the routines as a
// fraction of the time of the loops.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "compare/counted_sorts.h"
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
constexpr const char* kAllThree = "AllThree";

Values WindowArray(std::int32_t n) {
  std::mt19937 engine(static_cast<std::uint32_t>(n));
  std::uniform_int_distribution<std::int32_t> draw(1, n);
  Values values(static_cast<std::size_t>(n));
  for (std::int32_t& v : values) v = draw(engine);
  return values;
}

std::vector<SortCounts> CountLiterally(const std::vector<const Method*>& methods,
                                       const Values& values) {
  std::vector<SortCounts> counts;
  for (const Method* m : methods) counts.push_back(m->literal(values));
  return counts;
}

std::vector<SortCounts> CountByRoutines(const std::vector<const Method*>& methods,
                                        const Values& values) {
  std::vector<SortCounts> counts;
  for (const Method* m : methods)
    counts.push_back(m->routine(values.data(), static_cast<std::int32_t>(values.size())));
  return counts;
}

bool Same(const std::vector<SortCounts>& a, const std::vector<SortCounts>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](SortCounts x, SortCounts y) {
    return x.comparisons == y.comparisons && x.permutations == y.permutations;
  });
}

void Measure(benchmark::State& state, std::vector<const Method*> methods, bool literal) {
  const Values values = WindowArray(static_cast<std::int32_t>(state.range(0)));
  const std::vector<SortCounts> expected = CountLiterally(methods, values);
  if (!Same(CountByRoutines(methods, values), expected)) {
    state.SkipWithError("the routines and the loops count differently");
    return;
  }
  for (auto _ : state) {
    std::vector<SortCounts> counts =
        literal ? CountLiterally(methods, values) : CountByRoutines(methods, values);
    benchmark::DoNotOptimize(counts.data());
    benchmark::ClobberMemory();
  }
}

// "Loops/Shell", and with a size the name of one run, "Loops/Shell/8000".
std::string BenchmarkName(const char* way, const char* method, std::int32_t n = 0) {
  std::string name = way;
  name.append("/").append(method);
  if (n > 0) name.append("/").append(std::to_string(n));
  return name;
}

void RegisterAll() {
  std::vector<std::pair<const char*, std::vector<const Method*>>> groups;
  std::vector<const Method*> all;
  for (const Method& m : kMethods) {
    groups.push_back({m.name, {&m}});
    all.push_back(&m);
  }
  groups.push_back({kAllThree, all});
  for (const auto& [name, methods] : groups) {
    for (bool literal : {true, false}) {
      auto* b = benchmark::RegisterBenchmark(
          BenchmarkName(literal ? "Loops" : "Routines", name).c_str(),
          [methods = methods, literal](benchmark::State& s) { Measure(s, methods, literal); });
      for (std::int32_t n : kSizes) b->Arg(n);
      b->Unit(benchmark::kMillisecond);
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
        "\nRoutines / loops, CPU time (wall clock in brackets); the window needs 0.1 at most:\n");
    std::vector<const char*> names;
    for (const Method& m : kMethods) names.push_back(m.name);
    names.push_back(kAllThree);
    for (const char* name : names) {
      for (std::int32_t n : kSizes) {
        const auto loops = times_.find(BenchmarkName("Loops", name, n));
        const auto routines = times_.find(BenchmarkName("Routines", name, n));
        if (loops == times_.end() || routines == times_.end()) continue;
        const Times& l = loops->second;
        const Times& r = routines->second;
        std::printf("  %-16s n = %5d: %9.3f ms / %9.3f ms = %.4f  (%.4f)\n", name, n, r.cpu, l.cpu,
                    r.cpu / l.cpu, r.real / l.real);
      }
    }
  }

 private:
  struct Times {
    double cpu;
    double real;
  };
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
