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

private:
    void OnEnable() override;
    void OnDisable() override;
    Object& EffectOf(RagdollType kind) const { return *effects.at(static_cast<int>(kind)); }
};

}  // namespace Game
