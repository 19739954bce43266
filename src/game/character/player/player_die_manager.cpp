/*
 * Takes the hero from his death to his next life. OnPlayerDie accepts a death unless one is
 * already being handled, calms the police, puts away his props and starts DeathRoutine, which runs
 * over many frames: fade to black, clear the enemies, RessurectPlayer, typed message, fade back,
 * then the reports and events. The steps share the widgets in Links and the flag
 * deadEventTriggered. What killed him decides where he wakes, what he pays and whether he loses
 * his weapon.
 */
#include "game/character/player/player_die_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/controls.h"
#include "game/character/entity_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/debug_log.h"
#include "game/missions/game_event_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/services/ads_shower.h"
#include "game/services/offers/data_dravlock.h"
#include "game/services/online/tallyhubcall.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/in_game_log_manager.h"

namespace Game {
namespace {

constexpr float DeadEventDelay = 2;       ///< Seconds.
constexpr float ClearAroundRadius = 160;  ///< Metres.

// Both relations are reset: that of the police with the player and that with the factions friendly
// to him.
void CalmThePolice() {
    const Ref<FactionsManager> factions = FactionsManager::Instance();
    factions->ChangePlayerRelations(Faction::Police, Relations::Neutral);
    factions->ChangeFriendlyFactionsRelation(Faction::Police, Relations::Neutral);
}

}  // namespace

// Looked up anew on each call, so after a switch of heroes it gives the present one; the manager
// and its hero must exist.
Player& PlayerDieManager::player() { return *PlayerManager::Instance()->Player; }

void PlayerDieManager::OnPlayerDie() {
    LogDebug("died");
    if (std::exchange(deadEventTriggered, true)) return;
    ResetPanel();
    PlayerDiedEvent(Time::Now());
    if (const auto vehicles = PlayerInteractionsManager::Instance())
        vehicles->SwitchInOutVehicleButtons(false, false, false);
    CalmThePolice();
    CharacterPropsController::GetOff();
    if (const Ref<Object> wings = PlayerManager::Instance()->AnimationController->JetWing) wings->SetActive(false);
    StartRoutine(DeathRoutine());
}

// FadeTo and ShowMessage go on from the values that they find, so both have to start from clear.
void PlayerDieManager::ResetPanel() {
    Links.BlackScreen->Color = Colors::Black.WithAlpha(0);
    Links.DeadMessageText->Value.clear();
}

Routine PlayerDieManager::DeathRoutine() {
    // By the end he may have been hit again, which would pass for the cause.
    const DethType kind = TakeDeathKind();
    // Remembered before the death panel replaces it, to be opened again after the fade back.
    const Ref<Animator> formerPanel = Links.MenuManager->GetCurrentPanel();
    Links.MenuManager->OpenPanel(Links.DeadPanel);
    co_await FadeTo(BlackScreenLevel, FadeSpeed);

    // Has to come before RessurectPlayer, which moves him away from the point that is cleared.
    EntityManager::Instance()->ReturnToPoolAllEnemiesAroundPoint(player().Position(), ClearAroundRadius);
    RessurectPlayer();
    co_await ShowMessage();
    ADsShower::ShowInterstital(false);
    deadEventTriggered = false;

    co_await FadeTo(0, 2 * FadeSpeed);
    Links.MenuManager->OpenPanel(formerPanel);
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    co_await Seconds{DeadEventDelay};
    ReportDeath();
    if (kind != DethType::None) Data_Dravlock::SendDeathReason(kind);
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->Event->PlayerDeadEvent(kind);
    PlayerDeadEvent(kind);
}

void PlayerDieManager::ReportDeath() {
    Data_Dravlock::SendGameOver(PlayerInfoManager::Level());
    const std::string level = std::to_string(PlayerInfoManager::Level());
    Online::DesignAnalytics::ProgressionEvent(Online::DesignAnalytics::Progression::Fail, " Level " + level);
    tallyhubcall::LogGAEvent("Player_Died_At_level= " + level);
}

Routine PlayerDieManager::FadeTo(float opacity, float step) {
    while (Links.BlackScreen->Color.a != opacity) {
        Links.BlackScreen->Color.a = MoveTowards(Links.BlackScreen->Color.a, opacity, step);
        co_await EndOfFrame{};
    }
}

// With the default delays, ten letters take 2 seconds to type, stay for 1 and are erased in 1.
Routine PlayerDieManager::ShowMessage() {
    const Ref<Ui::Text> text = Links.DeadMessageText;
    for (const char letter : DeadMessage) {
        text->Value += letter;
        co_await RealSeconds{TextTypingDelay};
    }
    co_await RealSeconds{WaitingTime};
    while (!text->Value.empty()) {
        text->Value.pop_back();
        co_await RealSeconds{TextTypingDelay / 2};
    }
}

// dieInCar outranks the last damage and is cleared as it is read, so it does not colour the next
// death.
DethType PlayerDieManager::TakeDeathKind() {
    if (std::exchange(dieInCar, false)) return DethType::CarAccident;
    switch (player().LastDamageType) {
        case DamageType::Water: return DethType::Drowing;
        case DamageType::Explosion: return DethType::Explosion;
        case DamageType::Collision: return DethType::Falling;
        case DamageType::Bullet: return DethType::Shooting;
        default: return DethType::None;
    }
}

void PlayerDieManager::RessurectPlayer() {
    Player& hero = player();
    hero.Resurrect();

    // Water is judged first: a hero whom the police hit but who then drowned goes to a port and
    // pays the hospital's price.
    const bool drowned = hero.LastDamageType == DamageType::Water;
    const bool arrested = !drowned && hero.LastHitOwner && hero.LastHitOwner->Faction == Faction::Police;
    if (LostWeaponAfterDead && (drowned || arrested)) hero.LostCurrentWeapon();

    const Object& point = drowned ? NearestPort() : arrested ? *PoliceRessurectPoint : *HospitalRessurectPoint;
    hero.Host().SetPose(point.Position(), point.Rotation());
    CameraManager::Instance()->CutToTarget();
    if (!hero.IsTransformer) Charge(arrested ? PoliceRessurectCost : HospitalRessurectCost);
    PlayerResurrectEvent(Time::Now());
}

Object& PlayerDieManager::NearestPort() const {
    const auto distance = [](const Ref<Object>& port) { return Distance(port->Position(), player().Position()); };
    return **std::ranges::min_element(Ports, {}, distance);
}

// All or nothing: at a cost of 500, a purse of 700 becomes 200, but one of 300 stays as it is and
// no message appears.
void PlayerDieManager::Charge(int cost) {
    if (PlayerInfoManager::Money() < std::max(cost, 1)) return;
    InGameLogManager::Instance()->RegisterNewMessage(MessageType::NegativeMoney, fmt::format("-{}", cost));
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - cost);
}

// The first entry for the damage type wins if there are several.
Template PlayerDieManager::GetSpecificRagdoll(DamageType damageType) const {
    const auto found = std::ranges::find(RagdolChangers, damageType, &RagdolChanger::LastHitDamageType);
    return found == RagdolChangers.end() ? Template() : found->ChangedRagdoll;
}

}  // namespace Game
