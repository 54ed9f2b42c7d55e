#pragma once

// Runs the registered benchmarks and prints, after the usual table, each
// ratio of one benchmark's real time to its baseline's in the same run, so a
// reader sees at once how far our layer is from the plain loop it competes with.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
  std::string label;     // what the line says, e.g. "Invoke with 1 listener"
  std::string measured;  // benchmark name as the table prints it
  std::string baseline;
  double goal = 0;  // at most this many times the baseline; 0: no goal
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Ratio> ratios) : ratios_(std::move(ratios)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median, reported after the single runs, wins.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : ratios_) {
      const auto measured = times_.find(ratio.measured);
      const auto baseline = times_.find(ratio.baseline);
      if (measured == times_.end() || baseline == times_.end() || baseline->second <= 0) continue;
      const double value = measured->second / baseline->second;
      if (ratio.goal > 0)
        std::printf("%s: %.2fx the baseline (goal: at most %.1fx) %s\n", ratio.label.c_str(), value,
                    ratio.goal, value <= ratio.goal ? "MET" : "NOT MET");
      else
        std::printf("%s: %.2fx the baseline\n", ratio.label.c_str(), value);
    }
  }

 private:
  std::vector<Ratio> ratios_;
  std::map<std::string, double> times_;
};

inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(ratios));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
