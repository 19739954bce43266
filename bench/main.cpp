/*
 * Collects the benchmark's cases, runs the wanted ones, prints a table and writes the values to a
 * JSON file. Cases add themselves to a shared map through their constructors; `Report` prints each
 * row at once and keeps a JSON member for the end. A case that wants its own process runs in a
 * second copy of this program, whose results file is read back into the same list of members.
 */
#include <fmt/format.h>
#include <fmt/os.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "bench/bench.h"

extern char** environ;

namespace Bench {
namespace {

struct Entry {
    void (*Run)();
    Process Where;
};

// The map is made on first use, so cases in other files can register whatever order their globals
// are constructed in. Being sorted, it also makes the cases run in order of name.
std::map<std::string, Entry>& Cases() {
    static std::map<std::string, Entry> cases;
    return cases;
}

std::vector<std::string> jsonMembers;

/// Given as the first argument, it asks for the one case named after the results file to run here.
constexpr std::string_view kHere = "--here";

void WriteResults(const std::filesystem::path& file) {
    fmt::output_file(file.c_str()).print("{{\n{}\n}}\n", fmt::join(jsonMembers, ",\n"));
}

/// Runs the case in a fresh copy of this program and takes its results as if they were measured here. Its table
/// rows go straight to the same output.
void RunInOwnProcess(const std::string& name) {
    const std::filesystem::path results =
        std::filesystem::temp_directory_path() / fmt::format("benchmark-{}-{}.json", name, getpid());
    // Rows still held in this process's buffer would otherwise appear after those of the child.
    std::fflush(stdout);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> words = {program, std::string(kHere), results.string(), name};
    // The pointers lead into `words`, which must therefore stay alive and unchanged until the
    // child has been spawned. The list has to end with a null pointer.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    // The tests run from left to right, so the child is waited for only if it was spawned. A child
    // killed by a signal counts as failed, just like one with a non-zero status.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fmt::print(stderr, "The case {} did not finish in a process of its own\n", name);
        std::exit(EXIT_FAILURE);
    }
    // One member to a line, as `WriteResults` puts them.
    std::ifstream file(results);
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with("  \"")) continue;
        // `WriteResults` puts its own commas between members, so one kept from the child's file
        // would be doubled.
        if (line.ends_with(',')) line.pop_back();
        jsonMembers.push_back(line);
    }
    std::filesystem::remove(results);
}

}  // namespace

// If a name is already taken, the earlier entry stays and the new one is dropped.
Case::Case(std::string name, void (*run)(), Process process) { Cases().emplace(std::move(name), Entry{run, process}); }

void Report(const std::string& key, double value, double budget) {
    // A value equal to its budget is still "ok". Going over it shows in the row only and does not
    // change the exit status.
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

// Rounds the position down: the median of 25 runs is number 12 counted from 0, and that of 600 is
// number 299, the lower of the two in the middle. The list must be in ascending order and not
// empty.
double Percentile(const std::vector<double>& sorted, double share) {
    return sorted.at(static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1)));
}

}  // namespace Bench

int main(int argc, char** argv) {
    using namespace Bench;
    // The child's side of `RunInOwnProcess`: it calls the case directly, whatever process the
    // entry asks for, so a child does not start another.
    if (argc == 4 && argv[1] == kHere) {
        Cases().at(argv[3]).Run();
        WriteResults(argv[2]);
        return EXIT_SUCCESS;
    }
    if (argc < 2) {
        fmt::print(stderr, "Usage: benchmark RESULTS.json [CASE...]\n");
        return 2;
    }
    const std::vector<std::string> wanted(argv + 2, argv + argc);
    fmt::print("{:<36}{:>12}{:>10}\n", "key", "measured", "budget");
    for (const auto& [name, entry] : Cases()) {
        // Without names on the command line every case runs.
        if (!wanted.empty() && std::count(wanted.begin(), wanted.end(), name) == 0) continue;
        entry.Where == Process::Own ? RunInOwnProcess(name) : entry.Run();
    }
    WriteResults(argv[1]);
}
