/*
 * Takes the place of the log's sink while it lives, sorting lines by level, and hands the old sink
 * back at the end. Errors still held then become test failures.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Testing {
namespace {

/// An error that repeats every frame would bury the report.
constexpr std::size_t kMostErrorsShown = 8;

auto Containing(std::string_view text) {
    return [text](const std::string& line) { return line.find(text) != std::string::npos; };
}

}  // namespace

LogWatch::LogWatch()
    : previous(Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Engine::Log::Level::Warning) warnings.emplace_back(line);
          if (level == Engine::Log::Level::Error) errors.emplace_back(line);
      })) {}

LogWatch::~LogWatch() {
    // The sink points at this object, so it goes before the lists do. The driver's session
    // destroys its log last, so errors from the game's shutdown count too.
    Engine::Log::Redirect(std::move(previous));
    // Only neighbours are merged: A, A, B, A is reported as A, B, A.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    errors.resize(std::min(errors.size(), kMostErrorsShown));
    for (const std::string& error : errors) ADD_FAILURE() << "Logged error: " << error;
}

// Taken errors still show up in the count of lines, and the same error logged later fails the test
// again.
int LogWatch::TakeErrors(std::string_view text) { return static_cast<int>(std::erase_if(errors, Containing(text))); }

int LogWatch::Count(std::string_view text) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), Containing(text)));
}

int LogWatch::Warnings(std::string_view text) const {
    return static_cast<int>(std::count_if(warnings.begin(), warnings.end(), Containing(text)));
}

}  // namespace Testing
