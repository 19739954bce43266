/*
 * Passes finished lines to the current sink or to standard error, and remembers which subjects
 * have come up in this run. One mutex guards both.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "engine/base/per_run.h"

namespace Engine::Log {
namespace {

// Recursive because the sink runs with the lock held, and may itself log on the same thread.
std::recursive_mutex mutex;
Sink currentSink;
PerRun<std::set<std::string, std::less<>>> subjectsMet;

}  // namespace

Sink Redirect(Sink sink) {
    const std::lock_guard lock(mutex);
    return std::exchange(currentSink, std::move(sink));
}

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (currentSink) return currentSink(level, line);
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a zero, so its length is passed as the precision.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

bool FirstInRun(std::string_view subject) {
    const std::lock_guard lock(mutex);
    return subjectsMet->emplace(subject).second;
}

void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments) {
    Write(level, fmt::vformat(format, arguments));
}

}  // namespace Engine::Log
