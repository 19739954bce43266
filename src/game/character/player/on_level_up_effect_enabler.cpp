/*
 * Hides the effect at creation and switches it on at a level-up, unless the hero is aboard a
 * vehicle at that moment; such a level-up is skipped, not saved for later.
 */
#include "game/character/player/on_level_up_effect_enabler.h"

#include "game/character/vehicles/player_interactions_manager.h"
#include "game/economy/stats/level_manager.h"

namespace Game {

void OnLevelUpEffectEnabler::OnCreate() {
    Effect->SetActive(false);
    if (const Ref<LevelManager> levels = LevelManager::Instance())
        levels->OnLevelUpAction.Add(this, &OnLevelUpEffectEnabler::OnLevelUp);
}

void OnLevelUpEffectEnabler::OnLevelUp() {
    if (PlayerInteractionsManager::HeroIsAboard()) return;
    Effect->SetActive(true);
}

}  // namespace Game
