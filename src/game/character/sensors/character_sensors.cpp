/*
 * Adds to the common water probe what each kind of body does with its result: the hero's passes
 * the surface height to the underwater view, the other one drowns its entity. Both run the base
 * step first, since it refreshes the state.
 */
#include "game/character/sensors/character_sensors.h"

#include "engine/render/effects/particle_system.h"
#include "game/character/hit_entity.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/environment/underwater_effect.h"

namespace Game {

void PlayerSurfaceSensor::OnPhysicsStep() {
    SurfaceSensor::OnPhysicsStep();
    // Aboard, the player takes no steps of his own.
    if (PlayerInteractionsManager::HeroIsAboard()) PlayerInteractionsManager::Player()->CheckDrowning();
    // `waterHeight` keeps its last value on dry land, so it is passed on only with water found.
    if (!AboveWater() && !InWater()) return;
    if (const auto underwaterEffect = UnderwaterEffect::Instance()) underwaterEffect->SetDepth(waterHeight);
}

void CharacterWaterSensor::OnCreate() {
    if (WaterEffect) WaterEffect->Play();
}

void CharacterWaterSensor::Init(HitEntity& hitEntity) {
    Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::OnPhysicsStep() {
    WaterSensor::OnPhysicsStep();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::SlowUpdate() {
    if (!currentHitEntity) return;
    // With a depth of 1.6 and a surface at 10, drowning starts at a height of 8.4.
    if (currentHitEntity->Position().y + DepthForDrowning <= waterHeight) {
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1);
    } else {
        currentHitEntity->IsInWater = false;
    }
}

}  // namespace Game
