#include "game/vehicles/metro/metro_manager.h"

#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/metro/metro_panel.h"

namespace Game {
namespace {

constexpr float kRelief = 4;           ///< Police relation given back for going underground.
constexpr float kMostRelation = 1.5f;  ///< Short of a good name with the police, which it does not buy.
constexpr float kStarsPerRelation = 0.5f;

}  // namespace

void MetroManager::RegisterMetro(Metro& metro) {
    if (std::ranges::count(Metros, Ref(&metro)) == 0) Metros.emplace_back(metro);
}

void MetroManager::OnStart() {
    if (const Ref<Player> hero = PlayerManager::Instance()->Player) player = hero->Host();
    if (const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance())
        getInButton = interactions->GetInMetroButton;
    started = true;
}

void MetroManager::OnPhysicsStep() {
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
    const int stars = static_cast<int>(std::abs(relation) * kStarsPerRelation);
    // Only ill will is forgiven, and never turned into good will.
    if (relation >= 0 || stars < 1 || stars > MaxCopStarsToLostAttention) return;
    factions.ChangePlayerRelations(Faction::Police, std::min(relation + kRelief, kMostRelation) - relation);
}

void MetroManager::TakeTheSubway() {
    if (!CurrentMetro || !TerminusMetro) return;
    UIGame::Instance()->Resume();
    TerminusMetro->ExitFromMetro();
}

void MetroManager::ExitMetro() {
    if (CurrentMetro) CurrentMetro->ExitFromMetro();
}

}  // namespace Game
