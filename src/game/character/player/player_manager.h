#pragma once

#include "game/character/player/player.h"
#include "game/core/singleton.h"

namespace Game {

class AnimationController;

/// Starts a hero's components in the order that they need.
class PlayerInitializer : public Component {
public:
    void Initialaize();
};

/// How everyone reaches the hero.
class PlayerManager : public Component, public Singleton<PlayerManager, Lookup::Search> {
public:
    LayerMask PlayerSignlineMask;     ///< What blocks his view.
    float PlayerSignlineRadius = 50;  ///< Metres.

    Ref<Game::Player> Player, DefaulPlayer;
    Ref<Game::AnimationController> AnimationController, DefaulAnimationController;

    void SetDefualtPlayer();
    /// Whom enemies attack: the hero, or the ragdoll that stands in for him.
    Ref<HitEntity> PlayerAsTarget() const;
    /// Made on first use; empty for a hero without one.
    Ref<Object> PlayerRagdoll();
    bool PlayerIsDefault() const { return Player == DefaulPlayer; }
    bool IsGettingInOrOut() const;

    bool OnPlayerSignline(const Object& target) const;
    bool OnPlayerSignline(const HitEntity& target) const { return OnPlayerSignline(target, PlayerSignlineRadius); }
    bool OnPlayerSignline(const HitEntity& target, float maxDistance) const;

    // TODO(character): SwitchPlayer and ResetPlayer, with PlayerSetuper and its helper.
    // TODO(combat): the weapon controller and WeaponIsRecharging.

private:
    void OnCreate() override;

    Ref<Object> playerRagdollInstance;
};

}  // namespace Game
