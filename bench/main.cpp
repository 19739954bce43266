#include <fmt/format.h>
#include <fmt/os.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "bench/bench.h"

namespace Bench {
namespace {

std::map<std::string, void (*)()>& Cases() {
    static std::map<std::string, void (*)()> cases;
    return cases;
}

std::vector<std::string> jsonMembers;

}  // namespace

Case::Case(std::string name, void (*run)()) { Cases().emplace(std::move(name), run); }

void Report(const std::string& key, double value, double budget) {
    const std::string verdict = budget > 0 ? fmt::format("{:>10g}  {}", budget, value <= budget ? "ok" : "OVER") : "";
    fmt::print("{:<36}{:>12.3f}{}\n", key, value, verdict);
    std::fflush(stdout);
    jsonMembers.push_back(fmt::format("  \"{}\": {:.4f}", key, value));
}

std::vector<double> TimeRuns(int count, const std::function<void()>& work) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times;
}

double Percentile(const std::vector<double>& sorted, double share) {
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

}  // namespace Bench

int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "Usage: benchmark RESULTS.json [CASE...]\n");
        return 2;
    }
    const std::vector<std::string> wanted(argv + 2, argv + argc);
    fmt::print("{:<36}{:>12}{:>10}\n", "key", "measured", "budget");
    for (const auto& [name, run] : Bench::Cases()) {
        if (wanted.empty() || std::count(wanted.begin(), wanted.end(), name) > 0) run();
    }
    fmt::output_file(argv[1]).print("{{\n{}\n}}\n", fmt::join(Bench::jsonMembers, ",\n"));
}
