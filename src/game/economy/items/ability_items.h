#pragma once

#include "game/economy/items/game_item.h"

namespace Game {

/// A super power. While it is equipped it keeps something switched on in the hero.
class GameItemAbility : public GameItem {
public:
    std::vector<Ref<GameItemSkin>> RelatedSkins;
    bool IsActive = false;  ///< Takes one of the active slots instead of a passive one.

    void Enable() { Switch(true); }
    void Disable() { Switch(false); }
    /// An ability answers yes to whatever it is compared with.
    bool SameParametrWithOther(std::span<const ItemParameter>) const override { return true; }

private:
    virtual void Switch(bool on) {}
};

/// Flight itself or, with one of the two flags, a protection in flight.
class GameItemFly : public GameItemAbility {
public:
    Ref<Object> FlyButton;
    bool ExplosionInvulnerInFly = false;
    bool CollisionInvulnerInFly = false;

private:
    void Switch(bool on) override;
};

class GameItemRope : public GameItemAbility {
public:
    Ref<Object> ShotRopeButton;
    bool UseInFly = false;  ///< Not the rope itself, but leave to shoot it in flight.

private:
    void Switch(bool on) override;
};

class GameItemSuperKick : public GameItemAbility {
public:
    Ref<Object> KickButton;

private:
    void Switch(bool on) override;
};

/// Unhurt landings or, with the flag, their shock wave.
class GameItemSuperLanding : public GameItemAbility {
public:
    bool SuperLandingExplosion = false;

private:
    void Switch(bool on) override;
};

class GameItemWallClimb : public GameItemAbility {
    void Switch(bool on) override;
};

}  // namespace Game
