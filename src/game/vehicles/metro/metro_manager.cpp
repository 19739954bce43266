/*
 * Carries a ride from the stairs to the way out. GetInMetro passes the current station a callback,
 * and that callback eases the police relation and opens the map and the panel. From there
 * TakeTheSubway comes up at the chosen terminus, and ExitMetro at the current station. InMetro
 * blocks a second entry in the meantime.
 */
#include "game/vehicles/metro/metro_manager.h"

#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Game {
namespace {

constexpr float kReliefStep = 2;  ///< Police relation given back, twice, for going underground.
constexpr int kReliefSteps = 2;
constexpr float kStarsPerRelation = 0.5f;

}  // namespace

void MetroManager::RegisterMetro(Metro& metro) {
    // A station that registers again is not listed twice, so the panel handles its mark once.
    if (std::ranges::count(Metros, Ref(&metro)) == 0) Metros.emplace_back(metro);
}

void MetroManager::OnStart() {
    if (const Ref<Player> hero = PlayerManager::Instance()->Player) player = hero->Host();
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        getInButton = interactions->GetInMetroButton;
    started = true;
}

void MetroManager::OnPhysicsStep() {
    // Holds the slow update back until OnStart has looked up the hero and the button.
    if (started) slowUpdate.ProceedOnFixedUpdate();
}

void MetroManager::SlowUpdate() {
    if (!getInButton || !player || !CurrentMetro) return;
    if (Distance(player->Position(), CurrentMetro->Position()) > DistanceToDisableButton) getInButton->SetActive(false);
}

void MetroManager::GetInMetro() {
    if (InMetro || !CurrentMetro) return;
    CurrentMetro->EnterInMetro([self = Ref(this)] {
        if (self) self->OnEntered();
    });
    InMetro = true;
}

void MetroManager::OnEntered() {
    ChangePoliceRelationOnEnter();
    // The map at full size behind the stations.
    if (const Ref<MiniMap> map = MiniMap::InstanceIfAny()) map->ChangeMapSize(true);
    if (MetroPanel) MetroPanel->Open();
}

void MetroManager::ChangePoliceRelationOnEnter() {
    FactionsManager& factions = *FactionsManager::Instance();
    const float relation = factions.GetPlayerRelationsValue(Faction::Police);
    // The fraction is cut off: a relation of -5 gives 2.5, so 2 stars, and is eased in two steps
    // of 2. A relation of -7 gives 3 stars, over the limit, and stays as it is.
    const int stars = static_cast<int>(std::abs(relation) * kStarsPerRelation);
    if (stars < 1 || stars > MaxCopStarsToLostAttention) return;
    for (int step = 0; step < kReliefSteps; ++step) factions.ChangePlayerRelations(Faction::Police, kReliefStep);
}

void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    UIGame::Instance()->Resume();
    // This also makes the terminus the current station and clears the choice, so the next ride
    // needs a new one.
    TerminusMetro->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    if (CurrentMetro) CurrentMetro->ExitFromMetro();
}

}  // namespace Game
