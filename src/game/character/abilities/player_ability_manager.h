#pragma once

#include <span>

#include "game/game.h"

namespace Game {

class GameItemAbility;
class GameItemSkin;

/// The hero's slots for active and passive powers. Every change is saved in the loadout at once.
namespace PlayerAbilityManager {

std::span<const Ref<GameItemAbility>> ActiveAbilities();
std::span<const Ref<GameItemAbility>> PasiveAbilities();

/// Fills the slots from the loadout, skipping what is no ability. It switches nothing on.
void LoadAbilities();
void SaveAbilities();
void EnableEbilities();

bool IsAbilityAdded(const GameItemAbility& ability);
/// Into that slot of its own kind, in place of what was there. Throws for a slot that does not exist.
void AddAbility(GameItemAbility& ability, int slotNumber);
void RemoveAbility(GameItemAbility& ability);
/// Whether no equipped ability but `ability` needs the skin.
bool SkinCanBeRemoved(GameItemSkin& skin, const GameItemAbility& ability);

}  // namespace PlayerAbilityManager
}  // namespace Game
