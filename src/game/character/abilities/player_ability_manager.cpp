/*
 * Keeps two fixed rows of ability slots for the current run and mirrors them in the player's
 * stored loadout. Loading only fills the rows, so the abilities found there must be enabled in a
 * separate call afterwards. Adding and removing switch the abilities concerned on or off
 * themselves and then write both rows back. The helpers choose the row by the ability's own kind,
 * so a slot number counts within that kind.
 */
#include "game/character/abilities/player_ability_manager.h"

#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"

namespace Game::PlayerAbilityManager {
namespace {

using Slots = std::vector<Ref<GameItemAbility>>;

// The rows are sized once and never grow or shrink. An empty slot is a null reference, so an index
// stays the number of its slot.
struct AllSlots {
    Slots Active = Slots(Loadout::kActiveSlots);
    Slots Passive = Slots(Loadout::kPassiveSlots);
};

PerRun<AllSlots> slots;

Slots& SlotsFor(const GameItemAbility& ability) { return ability.IsActive ? slots->Active : slots->Passive; }

/// Null when it is not equipped.
Ref<GameItemAbility>* SlotHolding(const GameItemAbility& ability) {
    for (Ref<GameItemAbility>& slot : SlotsFor(ability)) {
        // Compared by ID, so another object for the same item counts as equipped too.
        if (slot && slot->ID == ability.ID) return &slot;
    }
    return nullptr;
}

/// The active ones first.
Slots Equipped() {
    Slots equipped = slots->Active;
    equipped.insert(equipped.end(), slots->Passive.begin(), slots->Passive.end());
    // Drops the empty slots, so callers may dereference whatever is left.
    std::erase_if(equipped, std::logical_not{});
    return equipped;
}

void Fill(Slots& kind, const std::vector<int>& ids) {
    // Stored ids beyond the last slot are ignored. An id that yields no ability leaves its slot as
    // it was instead of clearing it.
    for (std::size_t i = 0; i < std::min(kind.size(), ids.size()); ++i) {
        if (const auto ability = ItemsManager::Instance()->GetItem(ids[i]).As<GameItemAbility>()) kind[i] = ability;
    }
}

std::vector<int> IdsIn(const Slots& kind) {
    std::vector<int> ids;
    // Empty slots are written as kNoItem rather than left out, since Fill matches ids to slots by
    // position.
    for (const Ref<GameItemAbility>& slot : kind) ids.push_back(slot ? slot->ID : GameItem::kNoItem);
    return ids;
}

}  // namespace

std::span<const Ref<GameItemAbility>> ActiveAbilities() { return slots->Active; }
std::span<const Ref<GameItemAbility>> PasiveAbilities() { return slots->Passive; }

void LoadAbilities() {
    Fill(slots->Active, PlayerStoreProfile::CurrentLoadout().ActiveSuperpowers);
    Fill(slots->Passive, PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers);
}

void SaveAbilities() {
    PlayerStoreProfile::CurrentLoadout().ActiveSuperpowers = IdsIn(slots->Active);
    PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers = IdsIn(slots->Passive);
    PlayerStoreProfile::SaveLoadout();
}

void EnableEbilities() {
    for (const Ref<GameItemAbility>& ability : Equipped()) ability->Enable();
}

bool IsAbilityAdded(const GameItemAbility& ability) { return SlotHolding(ability) != nullptr; }

void AddAbility(GameItemAbility& ability, int slotNumber) {
    // A bad slot number, negative ones included, throws in at() before anything has changed. The
    // former ability is disabled before the new one is enabled, so putting an ability into the
    // slot that it already holds leaves it on.
    if (const Ref<GameItemAbility> former = std::exchange(SlotsFor(ability).at(slotNumber), ability)) former->Disable();
    ability.Enable();
    SaveAbilities();
}

void RemoveAbility(GameItemAbility& ability) {
    if (Ref<GameItemAbility>* const slot = SlotHolding(ability)) {
        *slot = nullptr;
        // Only an equipped ability is disabled, and its slot is already empty by then. The loadout
        // is saved in either case.
        ability.Disable();
    }
    SaveAbilities();
}

bool SkinCanBeRemoved(GameItemSkin& skin, const GameItemAbility& ability) {
    return std::ranges::none_of(Equipped(), [&](const Ref<GameItemAbility>& other) {
        // `ability` itself is passed over, so the question can be asked while it is still
        // equipped.
        return other->ID != ability.ID && std::ranges::count(other->RelatedSkins, Ref(&skin)) > 0;
    });
}

}  // namespace Game::PlayerAbilityManager
