#include "game/core/profile/time_manager.h"

#include <algorithm>
#include <limits>

#include "engine/device/calendar.h"

namespace Game::TimeManager {
namespace {

using namespace Engine;

FileTicks TimeLeft(std::int64_t start, std::int64_t cooldownSeconds) {
    // A saved stamp may be anything; within the calendar's years the difference cannot overflow.
    const std::int64_t stamp = Calendar::ToFileTime(Calendar::FromFileTime(start));
    return FileTicks{stamp - Calendar::FileTimeNow()} + std::chrono::seconds{cooldownSeconds};
}

}  // namespace

bool OnCoolDown(std::int64_t start, std::int64_t cooldownSeconds) {
    return TimeLeft(start, cooldownSeconds) > FileTicks::zero();
}

int RemainingCooldawn(std::int64_t start, std::int64_t cooldownSeconds) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t seconds = TimeLeft(start, cooldownSeconds) / std::chrono::seconds{1};
    // A stamp that was never set lies centuries back, further than an int of seconds reaches.
    return static_cast<int>(std::clamp<std::int64_t>(seconds, Limits::min(), Limits::max()));
}

bool AnotherDay(std::int64_t stamp) { return Calendar::Today() > Calendar::LocalDate(Calendar::FromFileTime(stamp)); }

}  // namespace Game::TimeManager
