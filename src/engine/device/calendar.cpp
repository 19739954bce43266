/*
 * Turns UTC moments into the player's own dates, midnights and text, and converts them to and from
 * file times. The clock and the zone offset both come from the current Hardware, so a simulated
 * one steers the local answers too.
 */
#include "engine/device/calendar.h"

#include <algorithm>
#include <array>
#include <ctime>

#include "engine/device/hardware.h"

namespace Engine::Calendar {
namespace {

using namespace std::chrono;

constexpr Moment kFileTimeEpoch = sys_days{January / 1 / 1601};
constexpr Moment kEndOfTime = sys_days{December / 31 / 9999};

Moment OnLocalClock(Moment moment) { return moment + Hardware::Current().ZoneOffset(moment); }

}  // namespace

Moment Now() { return Hardware::Current().Now(); }

Date LocalDate(Moment moment) { return floor<days>(OnLocalClock(moment)); }

Moment LocalMidnight(Date date) {
    // When the clocks change around midnight, the offsets before and after give two candidates.
    const Moment onLocalClock = sys_days{date};
    const Moment byEarlierOffset = onLocalClock - Hardware::Current().ZoneOffset(onLocalClock - days{1});
    const Moment byLaterOffset = onLocalClock - Hardware::Current().ZoneOffset(onLocalClock + days{1});
    // The result refers to its arguments, so both candidates have to be named variables.
    const auto [first, second] = std::minmax(byEarlierOffset, byLaterOffset);
    // If the offset goes from +1 h to +2 h at midnight, the candidates are 22:00 and 23:00 UTC. At
    // 22:00 the clock still shows 23:00 of the day before, so 23:00 UTC is taken.
    return LocalDate(first) == date ? first : second;
}

std::string FormatLocal(Moment moment, const char* pattern) {
    const std::time_t onLocalClock = floor<seconds>(OnLocalClock(moment)).time_since_epoch().count();
    std::tm fields{};
    // The zone offset is already added; localtime_r would add it twice.
    gmtime_r(&onLocalClock, &fields);
    std::array<char, 128> text;
    // strftime returns 0 when the text does not fit, which gives an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

std::int64_t ToFileTime(Moment moment) { return (moment - kFileTimeEpoch).count(); }

Moment FromFileTime(std::int64_t fileTime) {
    // Values outside the range stop at 1601 or at the end of 9999, so the addition cannot
    // overflow.
    return kFileTimeEpoch + FileTicks{std::clamp<std::int64_t>(fileTime, 0, ToFileTime(kEndOfTime))};
}

}  // namespace Engine::Calendar
