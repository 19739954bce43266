#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the lines to `sink` (to standard error when it is empty) and returns the sink it replaces.
Sink Redirect(Sink sink);

void Write(Level level, std::string_view line);
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Warning, format, fmt::make_format_args(args...));
}

/// True only the first time in a run that it is asked about `subject`.
bool FirstInRun(std::string_view subject);

/// At `level` the first time in a run that `subject` comes up, and as information after that: a download or a file
/// that is refused again at every retry needs its alarm once.
template <class... Args>
void OncePerRun(Level level, std::string_view subject, fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(FirstInRun(subject) ? level : Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace Engine::Log
