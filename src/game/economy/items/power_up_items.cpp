/*
 * Runs timed power-ups: switching one on lists it in StuffManager, physics steps use up its time,
 * and running out switches it off and starts the cooldown. The remaining time and the cooldown
 * start are stored under keys made from the item ID, and UpdateItem reads them back. The player
 * changer builds on this to swap the hero's character, switching off other active changers as it
 * starts.
 */
#include "game/economy/items/power_up_items.h"

#include "engine/device/calendar.h"
#include "engine/physics/physics.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/time_manager.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/shop/shop_manager.h"

namespace Game {

void GameItemPowerUp::OnCreate() {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    shop->ShopOpeningEvent.Add(this, &GameItemPowerUp::Pause);
    shop->ShopCloseningEvent.Add(this, &GameItemPowerUp::Сontinue);
}

void GameItemPowerUp::Activate() {
    // The flag keeps a repeated call from listing the item twice.
    if (std::exchange(active, true)) return;
    StuffManager::ActivePowerUps().push_back(this);
}

void GameItemPowerUp::Deactivate() {
    if (!std::exchange(active, false)) return;
    // The cooldown starts at each switch-off, even with time left; that remainder is stored too,
    // and CanBeEquiped accepts it while the cooldown runs.
    cdStartTime = Calendar::FileTimeNow();
    StoreTimers();
    std::erase(StuffManager::ActivePowerUps(), Ref<GameItemPowerUp>(this));
}

void GameItemPowerUp::OnPhysicsStep() {
    if (!active || paused) return;
    remainingUpdateCD -= Time::Delta();
    // Time is taken off and stored once per updateCD rather than at each physics step, so 60
    // seconds go in 20 steps of 3.
    if (remainingUpdateCD <= 0) {
        remainingUpdateCD = updateCD;
        remainingDuration -= static_cast<int>(updateCD);
        BaseProfile::StoreValue(remainingDuration, DurationKey());
    }
    // Checked on each running step, so an item switched on with no time left goes off at the next
    // one.
    if (remainingDuration <= 0) Deactivate();
}

bool GameItemPowerUp::CoolingDown() const { return TimeManager::OnCoolDown(cdStartTime, Cooldawn); }

bool GameItemPowerUp::CanBeEquiped() const { return remainingDuration > 0 || !CoolingDown(); }

void GameItemPowerUp::UpdateItem() {
    if (!ShopManager::Instance()->BoughtAlredy(*this)) return;
    // Bought ones always have both; timers that went missing read as a cooldown long over and no time left.
    cdStartTime = BaseProfile::ResolveValue<std::int64_t>(CooldownKey(), 0);
    remainingDuration = BaseProfile::ResolveValue(DurationKey(), 0);
    remainingCooldawn = TimeManager::RemainingCooldawn(cdStartTime, Cooldawn);
    // A running item keeps the time just read, while an idle one whose cooldown is over gets a
    // full refill, which also replaces the stored time.
    if (!active && !CoolingDown()) ResetDuration();
}

void GameItemPowerUp::ResetDuration() {
    // A Duration of 60 and a count of 3 from GetBIValue give 180 seconds.
    remainingDuration = Duration * ShopManager::Instance()->GetBIValue(ID, ShopVariables.gemPrice);
    BaseProfile::StoreValue(remainingDuration, DurationKey());
}

void GameItemPowerUp::OnBuy() {
    constexpr std::int64_t kTicksPerSecond = 10'000'000;
    // File times count in ticks of 100 nanoseconds, so the default 600 seconds make 6,000,000,000
    // ticks. Dating the start back by one whole cooldown keeps a purchase from beginning with a
    // wait.
    cdStartTime = Calendar::FileTimeNow() - Cooldawn * kTicksPerSecond;
    ResetDuration();
    StoreTimers();
}

void GameItemPowerUp::StoreTimers() const {
    BaseProfile::StoreValue(cdStartTime, CooldownKey());
    BaseProfile::StoreValue(remainingDuration, DurationKey());
}

bool GameItemPlayerChanger::CanBeEquiped() const {
    if (RemainingDuration() <= 0 && CoolingDown()) return false;
    // An active changer passes without the test for room, which matters only before the switch.
    if (isActive()) return true;
    return HasRoom();
}

bool GameItemPlayerChanger::HasRoom() const {
    const Ref<PlayerManager> heroes = PlayerManager::Instance();
    const Player& hero = *heroes->Player;
    const LayerMask obstacles = heroes->DefaulAnimationController->ObstaclesLayerMask;
    const Vec3 from = hero.Position() + kUp * 0.05f;
    const Object& body = hero.Host();
    const Vec3 right = body.Right(), up = body.Up(), forward = body.Forward();
    // One ray for each of the body's axes, with its length from ModelSizeVector; a single hit on
    // an obstacle layer, or a dead hero, means no room.
    const bool blocked = Physics::Raycast(from - right, right, ModelSizeVector.x, obstacles) ||
                         Physics::Raycast(from, up, ModelSizeVector.y, obstacles) ||
                         Physics::Raycast(from - forward, forward, ModelSizeVector.z, obstacles);
    return !blocked && !hero.IsDead();
}

void GameItemPlayerChanger::Activate() {
    GameItemPowerUp::Activate();
    // A copy, since switching one off takes it from the list.
    for (const Ref<GameItemPowerUp>& other : std::vector(StuffManager::ActivePowerUps())) {
        // This item is already in the list by now, so without the first test it would switch
        // itself off.
        if (other != this && other.As<GameItemPlayerChanger>() && other->isActive()) other->Deactivate();
    }
    // Switching off another changer calls ResetPlayer, so the new character has to be put in place
    // after the loop.
    PlayerManager::Instance()->SwitchPlayer(NewPlayerPrefab);
}

void GameItemPlayerChanger::Deactivate() {
    GameItemPowerUp::Deactivate();
    PlayerManager::Instance()->ResetPlayer();
}

}  // namespace Game
