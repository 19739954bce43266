#pragma once

#include <string>
#include <vector>

#include "engine/base/log.h"

namespace Testing {

/// Collects the log while it lives, and fails the test for every error that the test did not take.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    /// Forgives the errors so far that contain `text`, and counts them: `EXPECT_EQ(log.TakeErrors("no pool"), 1)`.
    int TakeErrors(std::string_view text);
    /// How many lines of any level contain `text`.
    int Count(std::string_view text) const;
    /// How many warnings contain `text`.
    int Warnings(std::string_view text) const;

private:
    Engine::Log::Sink previous;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;
};

}  // namespace Testing
