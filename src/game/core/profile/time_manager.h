#pragma once

#include <cstdint>

/// Cooldowns that go on between runs. Stamps are file times: see `Calendar::FileTimeNow`.
namespace Game::TimeManager {

bool OnCoolDown(std::int64_t start, std::int64_t cooldownSeconds);
/// Whole seconds, cut towards zero; negative once it is over.
int RemainingCooldawn(std::int64_t start, std::int64_t cooldownSeconds);
/// Whether the player's calendar has moved on since the stamp.
bool AnotherDay(std::int64_t stamp);

}  // namespace Game::TimeManager
