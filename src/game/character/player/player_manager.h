#pragma once

#include "game/character/player/player.h"
#include "game/core/singleton.h"

namespace Game {

class AnimationController;
class CameraMode;
class PlayerSetuperHelper;
class StuffHelper;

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
    /// Where the hero's model and his ragdoll show clothes.
    Ref<StuffHelper> CurrentStuffHelper, DefaultStuffHelper, DefaultRagdollStuffHelper;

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

    /// A copy of the template takes the present hero's place.
    void SwitchPlayer(Template newPlayer);
    /// Brings the scene's own hero back, in the place of his replacement.
    void ResetPlayer();
    Ref<PlayerSetuperHelper> GetDefaultHelper();

    Ref<Game::WeaponController> WeaponController() const;
    Ref<Game::WeaponController> DefaultWeaponController() const;
    bool WeaponIsRecharging() const;

private:
    void OnCreate() override;

    // player_manager_switching.cpp
    /// Returns the hero who left; a replacement lasts to the end of the frame.
    Object& DismissPlayer();
    PlayerSetuperHelper& TakeOver(Object& hero);
    static void SetUpCamera(Ref<CameraMode> mode, const std::string& collisionConfig);

    Ref<Object> playerRagdollInstance, defaultRagdollInstance;
    Ref<CameraMode> defaulCameraMode;
};

}  // namespace Game
