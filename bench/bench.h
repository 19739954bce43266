#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Bench {

/// Where a case runs: in the benchmark's own process, after the cases before it, or in a fresh one, so that what it
/// measures of the whole process (its memory, say) is its own and not what the cases before it left behind.
enum class Process { Shared, Own };

/// Declared at namespace scope, adds a case to the benchmark.
struct Case {
    Case(std::string name, void (*run)(), Process process = Process::Shared);
};

/// Adds a row to the table and a key to the JSON file. A budget of 0 means that there is none.
void Report(const std::string& key, double value, double budget = 0);

/// The milliseconds of each of `count` runs of `work`, fastest first.
std::vector<double> TimeRuns(int count, const std::function<void()>& work);
double Percentile(const std::vector<double>& sorted, double share);
inline double MedianMs(int count, const std::function<void()>& work) { return Percentile(TimeRuns(count, work), 0.5); }

}  // namespace Bench
