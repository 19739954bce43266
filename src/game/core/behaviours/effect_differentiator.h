#pragma once

#include "game/game.h"

namespace Game {

/// The thrown power that turned someone into a ragdoll.
enum class RagdollType { Fire, Net, ballon, Bubble };

/// Shows on a ragdoll the effect of the power that hit it.
class EffectDifferentiator : public Component {
public:
    RagdollType type = RagdollType::Fire;
    std::vector<Ref<Object>> effects;         ///< One for each `RagdollType`, in its order.
    std::vector<Ref<Object>> DisableEffects;  ///< The first stays in the world when a balloon or bubble goes.
    Vec3 BallonStartPos;                      ///< Local.
    Vec3 BubbleStartPos;                      ///< Local.
    bool isActualSpawm = false;               ///< Tells a use in play from the pool's filling.
    float BalloonRiseSpeed = 1.6f;            ///< Metres a second at which a balloon carries the body up...
    float BalloonRiseTime = 7;                ///< ...for so many seconds, after which it hovers.

private:
    void OnEnable() override;
    void OnDisable() override;
    /// A balloon lifts whoever it caught, by the body part that it is tied to.
    void OnPhysicsStep() override;

    float liftedFor = 0;  ///< Seconds.
    Object& EffectOf(RagdollType kind) const { return *effects.at(static_cast<int>(kind)); }
};

}  // namespace Game
