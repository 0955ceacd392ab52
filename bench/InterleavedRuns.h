#pragma once
// InterleavedRuns: runs the registered benchmarks as repetitions in a random interleaved
// order, so that both sides of a ratio meet the same load on a shared machine, and gives the
// median time of each (keyed "Function" or "Function/arg"). Benchmarks set their own
// Repetitions; a flag given on the command line wins over the interleaving default.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace Bench {

class MedianReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal, so that saved output reads as text.
  MedianReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

  std::map<std::string, double> medians;  // real time, in each benchmark's own unit

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median") continue;
      const std::string& args = run.run_name.args;
      medians[run.run_name.function_name + (args.empty() ? "" : "/" + args)] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

inline std::map<std::string, double> RunInterleaved(int argc, char** argv) {
  std::vector<char*> args(argv, argv + argc);
  std::string interleave = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleave.data());
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  MedianReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.medians;
}

// a / b, or 0 when either is missing.
inline double Ratio(const std::map<std::string, double>& medians, const std::string& a, const std::string& b) {
  auto x = medians.find(a), y = medians.find(b);
  return x != medians.end() && y != medians.end() && y->second > 0 ? x->second / y->second : 0;
}

}  // namespace Bench
