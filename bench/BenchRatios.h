#pragma once

// Runs the registered benchmarks and prints, after the usual table, each
// ratio of one benchmark's real time to its baseline's in the same run, so a
// reader sees at once how far our layer is from the plain loop it competes with.
// A bench that measures its own ratios (interleaved with the baseline, inside
// one benchmark) reports them as counters; those can be checked against goals
// too, and a family run at several sizes can be printed as a scaling table.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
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

// A counter of one benchmark held against a bound.
struct CounterGoal {
  std::string label;
  std::string benchmark;  // name as the table prints it
  std::string counter;
  double goal = 0;         // 0: no goal, the value is only printed
  bool atLeast = false;    // the value must reach the goal instead of staying under it
  std::string unit = "x";  // printed after the value and the goal
};

// One counter of a benchmark family run at several sizes ("<family>/<size>"),
// printed per size with its cost per item, and the growth from one size to the
// next against the growth of the size (1.00 is linear).
struct Scaling {
  std::string label;
  std::string family;
  std::string counter;   // microseconds per frame or per operation
  std::string baseline;  // the same for the plain code measured alongside; empty: none
};

struct Summary {
  std::vector<Ratio> ratios;
  std::vector<CounterGoal> goals;
  std::vector<Scaling> scalings;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(Summary summary) : summary_(std::move(summary)) {}
  explicit RatioReporter(std::vector<Ratio> ratios)
      : RatioReporter(Summary{std::move(ratios), {}, {}}) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    // With repetitions the median, reported after the single runs, wins.
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        const std::string name = run.run_name.str();
        if (times_.find(name) == times_.end()) order_.push_back(name);
        times_[name] = run.GetAdjustedRealTime();
        for (const auto& [key, counter] : run.counters) counters_[name][key] = counter.value;
      }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const Ratio& ratio : summary_.ratios) {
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
    for (const CounterGoal& goal : summary_.goals) {
      const double* value = Counter(goal.benchmark, goal.counter);
      if (!value) continue;
      if (goal.goal > 0) {
        const bool met = goal.atLeast ? *value >= goal.goal : *value <= goal.goal;
        std::printf("%s: %.2f%s (goal: %s %.2f%s) %s\n", goal.label.c_str(), *value,
                    goal.unit.c_str(), goal.atLeast ? "at least" : "at most", goal.goal,
                    goal.unit.c_str(), met ? "MET" : "NOT MET");
      } else {
        std::printf("%s: %.2f%s\n", goal.label.c_str(), *value, goal.unit.c_str());
      }
    }
    for (const Scaling& scaling : summary_.scalings) PrintScaling(scaling);
  }

 private:
  const double* Counter(const std::string& benchmark, const std::string& counter) const {
    const auto run = counters_.find(benchmark);
    if (run == counters_.end()) return nullptr;
    const auto value = run->second.find(counter);
    return value == run->second.end() ? nullptr : &value->second;
  }

  void PrintScaling(const Scaling& scaling) const {
    std::printf("\n%s\n%10s %14s %14s %10s", scaling.label.c_str(), "items",
                scaling.counter.c_str(), "ns per item", "growth");
    if (!scaling.baseline.empty())
      std::printf(" %14s %10s %10s", scaling.baseline.c_str(), "growth", "ratio");
    std::printf("\n");
    const std::string prefix = scaling.family + "/";
    double lastItems = 0, lastValue = 0, lastBase = 0;
    for (const std::string& name : order_) {
      if (name.compare(0, prefix.size(), prefix) != 0) continue;
      const double items = std::stod(name.substr(prefix.size()));
      const double* value = Counter(name, scaling.counter);
      if (!value || items <= 0) continue;
      std::printf("%10.0f %14.2f %14.2f", items, *value, *value * 1000.0 / items);
      const double growth =
          lastItems > 0 && lastValue > 0 ? *value / lastValue * lastItems / items : 0;
      PrintGrowth(growth);
      if (const double* base =
              scaling.baseline.empty() ? nullptr : Counter(name, scaling.baseline)) {
        std::printf(" %14.2f", *base);
        PrintGrowth(lastItems > 0 && lastBase > 0 ? *base / lastBase * lastItems / items : 0);
        std::printf(" %10.2f", *base > 0 ? *value / *base : 0.0);
        lastBase = *base;
      }
      std::printf("\n");
      lastItems = items;
      lastValue = *value;
    }
  }

  static void PrintGrowth(double growth) {
    if (growth > 0)
      std::printf(" %10.2f", growth);
    else
      std::printf(" %10s", "");
  }

  Summary summary_;
  std::vector<std::string> order_;
  std::map<std::string, double> times_;
  std::map<std::string, std::map<std::string, double>> counters_;
};

// Seconds of the steady clock that `work` takes.
template <class Work>
double TimedSeconds(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The three timings of a bench that measures one part of a level's frame
// against a baseline doing the same work directly: the baseline, the measured
// part, or the whole frame (the part and the rest of the frame).
enum class FramePart { Baseline, Measured, Frame };

// Runs `frame(&baseline, &measured, &rest)` once per iteration and reports the
// chosen timing as the iteration's manual time. The whole frame also reports
// its mean share of a 60 fps frame ("budget_fraction"), the measured part the
// median of the per-frame ratios the level collected ("median_frame_ratio").
template <class FrameFn>
void TimeFrameParts(benchmark::State& state, FramePart part, std::vector<double>& ratios,
                    FrameFn&& frame) {
  double budget = 0;
  for (auto _ : state) {
    double baseline = 0, measured = 0, rest = 0;
    frame(&baseline, &measured, &rest);
    state.SetIterationTime(part == FramePart::Baseline   ? baseline
                           : part == FramePart::Measured ? measured
                                                         : measured + rest);
    budget += (measured + rest) * 60.0;
  }
  const double frames = static_cast<double>(std::max<std::int64_t>(state.iterations(), 1));
  if (part == FramePart::Frame) state.counters["budget_fraction"] = budget / frames;
  std::sort(ratios.begin(), ratios.end());
  if (part == FramePart::Measured && !ratios.empty())
    state.counters["median_frame_ratio"] = ratios[ratios.size() / 2];
}

inline int RunWithSummary(int argc, char** argv, Summary summary) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(summary));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

inline int RunWithRatios(int argc, char** argv, std::vector<Ratio> ratios) {
  return RunWithSummary(argc, argv, Summary{std::move(ratios), {}, {}});
}

}  // namespace bench
