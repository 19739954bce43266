/*
 * Holds the hips given to Init near the water's surface at each physics step, by a lift and a
 * direct pull on their position, until the player's sight check fails and it returns to the pool.
 */
#include "game/population/ragdoll/ragdoll_drowning.h"

#include "engine/physics/rigidbody.h"
#include "game/character/player/player_manager.h"
#include "game/core/pool/pool_manager.h"

namespace Game {

void RagdollDrowning::Init(Object& hipsTransform, float waterHeight) {
    hips = hipsTransform.Get<Rigidbody>();
    hips->SetVelocity(kZero);
    waterHight = waterHeight;
}

void RagdollDrowning::OnPhysicsStep() {
    constexpr float FloatingForce = 1100;  ///< Newtons for each metre of depth.
    constexpr float ClampVelocity = 0.5f;  ///< Metres a second of drift.
    if (!hips) return;
    if (!PlayerManager::Instance()->OnPlayerSignline(Host())) {
        PoolManager::Instance()->ReturnToPool(this);
        return;
    }
    const Vec3 place = hips->Position(), velocity = hips->Velocity();
    // Half a metre under gives 550 N upwards; above the surface the sign flips and the force
    // presses down.
    hips->AddForce(kUp * FloatingForce * (waterHight - place.y));
    hips->SetVelocity(WithY(glm::clamp(velocity, -ClampVelocity, ClampVelocity), velocity.y));
    hips->SetAngularVelocity(Horizontal(hips->AngularVelocity()));
    hips->Host().SetPosition(Lerp(place, WithY(place, waterHight), Time::kPhysicsStep));
}

}  // namespace Game
