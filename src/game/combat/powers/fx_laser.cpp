/*
 * Casts the ray after the animation, which also deals its damage, and stretches the line to the
 * hit point or to full length. The hit effect is moved to the same end. Once the beam has been
 * ended, neither the cast nor the drawing runs again.
 */
#include "game/combat/powers/fx_laser.h"

#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"

namespace Game {

void FX_Laser::OnCreate() {
    Laser = Get<LineRenderer>();
    Effects = Host().GetAllInChildren<ParticleSystem>();
    Hit = HitEffect->GetAllInChildren<ParticleSystem>();
}

void FX_Laser::OnAfterAnimation() {
    if (!Laser || UpdateSaver) return;
    const std::optional<RaycastHit> hit = Burn();
    const Vec3 end = hit ? hit->Point : Position() + Forward() * MaxLength;
    Laser->Points = {Position(), end};
    Laser->OwnMaterial().Tiling.x = MainTextureLength * Distance(Position(), end);
    if (hit) {
        HitEffect->SetPose(end + hit->Normal * HitOffset, kNoRotation);
        for (const Ref<ParticleSystem>& effect : Effects) {
            if (!effect->IsEmitting()) effect->Play();
        }
    } else {
        HitEffect->SetPosition(end);
        for (const Ref<ParticleSystem>& effect : Hit) effect->Stop();
    }
    // The line is switched on only now that its points are set, and just once.
    if (!std::exchange(LaserSaver, true)) Laser->SetEnabled(true);
}

void FX_Laser::DisablePrepare() {
    if (Laser) Laser->SetEnabled(false);
    UpdateSaver = true;
    for (const Ref<ParticleSystem>& effect : Effects) effect->Stop();
}

}  // namespace Game
