/*
 * Carries out the super powers by setting flags on the hero and its animation controller, or by
 * enabling a component. `Enable` and `Disable` reach each `Switch` with true or false, and both
 * need a player manager with a hero.
 */
#include "game/economy/items/ability_items.h"

#include "game/character/abilities/super_kick.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"

namespace Game {
namespace {

Player& Hero() { return *PlayerManager::Instance()->Player; }
AnimationController& HeroBody() { return *PlayerManager::Instance()->AnimationController; }

void Show(Ref<Object> button, bool shown) {
    if (button) button->SetActive(shown);
}

}  // namespace

void GameItemFly::Switch(bool on) {
    // The flags exclude each other in this order: with both set, only the explosion protection is
    // switched. Switching off resets the movement in all three cases.
    if (ExplosionInvulnerInFly) {
        HeroBody().SetExplosionInvulStatus(on);
    } else if (CollisionInvulnerInFly) {
        HeroBody().SetCollisionInvulStatus(on);
    } else {
        HeroBody().UseSuperFly = on;
        Show(FlyButton, on);
    }
    if (on) return;
    HeroBody().Reset();
    Hero().ResetMoveState();
}

void GameItemRope::Switch(bool on) {
    if (UseInFly) {
        HeroBody().UseRopeWhileFlying = on;
    } else {
        HeroBody().useRope = on;
        Show(ShotRopeButton, on);
    }
}

void GameItemSuperKick::Switch(bool on) {
    // Inactive objects are searched too, so the kick is found even while it is put away.
    SuperKick& kick = *Hero().GetInChildren<SuperKick>(Inactive::Include);
    kick.SetEnabled(on);
    kick.Reset();
    Show(KickButton, on);
}

void GameItemSuperLanding::Switch(bool on) {
    if (SuperLandingExplosion) {
        Hero().UseSuperLandingExplosion = on;
    } else {
        HeroBody().useSuperheroLandings = on;
        Hero().UpdateOnFallImpact();
    }
}

void GameItemWallClimb::Switch(bool on) {
    HeroBody().EnableClimbWalls = on;
    // Ends a climb that may be under way when the power goes.
    if (!on) HeroBody().Reset();
}

}  // namespace Game
