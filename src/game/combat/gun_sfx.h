#pragma once

#include "engine/render/effects/particle_system.h"
#include "game/game.h"

namespace Game {

/// The flash at a gun's muzzle. One emitter serves all shots of a kind.
class GunSFX : public Component {
public:
    void Emit(Vec3 pos, Vec3 direction) {
        Host().SetPose(pos, LookRotation(direction));
        for (const Ref<ParticleSystem>& emitter : emmiters) emitter->Play();
    }

private:
    void OnCreate() override { emmiters = Host().GetAllInChildren<ParticleSystem>(); }

    std::vector<Ref<ParticleSystem>> emmiters;
};

}  // namespace Game
