#pragma once

#include "game/character/hit_entity.h"
#include "support/hero_scene.h"

namespace Testing {

/// The hero's street, with blocks to hurt.
class TargetRange : public HeroScene {
protected:
    static constexpr float kHealth = 1000;

    /// Two metres each way.
    Game::HitEntity& AddDummy(Vec3 offset, Layer layer = Layer::Character) {
        Game::HitEntity& dummy = AddBlock(offset, Vec3(2), layer).Add<Game::HitEntity>();
        dummy.Health.Setup(kHealth, kHealth);
        return dummy;
    }
    static float Lost(const Game::HitEntity& dummy) { return kHealth - dummy.Health.Current; }
};

}  // namespace Testing
