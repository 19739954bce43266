/*
 * Hides its host ShowTime real seconds after it is enabled; enabling it anew restarts the wait.
 */
#include "game/missions/achievements/achievement_popup.h"

namespace Game {

void AchievementPopup::OnEnable() {
    StopAllRoutines();
    StartRoutine(HideLater());
}

Routine AchievementPopup::HideLater() {
    co_await RealSeconds{ShowTime};
    Host().SetActive(false);
}

}  // namespace Game
