#pragma once
// Benchmarks compared as ratios run in turn, A B A B ..., each round under
// its own name ("NAME/round:K"), and the figures reported are the medians
// over the rounds: of each one's times and of the ratios taken round by
// round, so that a drift of the shared machine's speed moves neither.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace interleaved {

using Body = std::function<void(benchmark::State&)>;

inline double median(std::vector<double> values) {
  if (values.empty()) return -1.0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

/// Registers `rounds` rounds of the group, its members in turn within each round.
inline void registerRounds(const std::vector<std::pair<std::string, Body>>& group, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    for (const auto& [name, body] : group) {
      benchmark::RegisterBenchmark((name + "/round:" + std::to_string(round)).c_str(), body)
          ->Unit(benchmark::kMillisecond);
    }
  }
}

/// Keeps every round's time (ms) under the benchmark's own name.
class Reporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      std::string name = run.benchmark_name();
      const std::size_t round = name.find("/round:");
      if (round != std::string::npos) name.erase(round);
      times_[name].push_back(run.GetAdjustedRealTime());
      for (const auto& [counter, value] : run.counters) {
        counters_[name + "#" + counter].push_back(value.value);
      }
    }
  }
  /// The median of a benchmark's counter over its rounds; -1 when it was not set.
  double medianCounter(const std::string& name, const std::string& counter) const {
    const auto it = counters_.find(name + "#" + counter);
    return it == counters_.end() ? -1.0 : median(it->second);
  }
  /// The median time of a benchmark over its rounds; -1 when it did not run.
  double medianOf(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? -1.0 : median(it->second);
  }
  /// The median of a / b taken round by round; -1 when either did not run.
  double medianRatio(const std::string& a, const std::string& b) const {
    const auto ia = times_.find(a);
    const auto ib = times_.find(b);
    if (ia == times_.end() || ib == times_.end()) return -1.0;
    std::vector<double> ratios;
    for (std::size_t i = 0; i < std::min(ia->second.size(), ib->second.size()); ++i) {
      if (ib->second[i] > 0) ratios.push_back(ia->second[i] / ib->second[i]);
    }
    return median(ratios);
  }
  std::size_t roundsOf(const std::string& name) const {
    const auto it = times_.find(name);
    return it == times_.end() ? 0 : it->second.size();
  }

 private:
  std::map<std::string, std::vector<double>> times_;
  std::map<std::string, std::vector<double>> counters_;
};

}  // namespace interleaved
