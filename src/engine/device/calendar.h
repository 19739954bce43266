#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace Engine {

using FileTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A point in time, in UTC.
using Moment = std::chrono::sys_time<FileTicks>;
using Date = std::chrono::year_month_day;

/// The wall clock and the player's time zone. Unlike `Time`, it goes on between runs.
namespace Calendar {

Moment Now();

Date LocalDate(Moment moment);
inline Date Today() { return LocalDate(Now()); }
/// When that day begins for the player.
Moment LocalMidnight(Date date);
/// By a strftime pattern such as "%y%m%d-%I%M%S".
std::string FormatLocal(Moment moment, const char* pattern);

/// File times count 100 ns ticks since 1 January 1601, UTC.
std::int64_t ToFileTime(Moment moment);
Moment FromFileTime(std::int64_t fileTime);
inline std::int64_t FileTimeNow() { return ToFileTime(Now()); }

}  // namespace Calendar
}  // namespace Engine
