/*
 * Plays and stops particle systems when events fire. The base class stops everything at the start,
 * then lets SetTriggerEvent subscribe, and undoes both at destruction. The flying variant ties
 * them to the player's flight events.
 */
#include "game/combat/effects/triggerable_vfx.h"

#include "engine/render/effects/particle_system.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/core/session/debug_log.h"

namespace Game {

void TriggerableVFX::OnStart() {
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    if (ShowDebug) LogDebug(Host().Name() + " starts its effects");
    for (const Ref<ParticleSystem>& system : ParticleSystems) system->Play();
}

void TriggerableVFX::StopVFX() {
    if (ShowDebug) LogDebug(Host().Name() + " stops its effects");
    for (const Ref<ParticleSystem>& system : ParticleSystems) {
        // This also runs at destruction, and an empty entry is passed over.
        if (system) system->Stop();
    }
}

void VFXTriggerableOnFly::OnStart() {
    player = GetInParents<Player>();
    if (!player) player = PlayerManager::Instance()->Player;
    // Both references must be set before the base OnStart, which calls SetTriggerEvent, where they
    // are used.
    controller = player->Get<AnimationController>();
    TriggerableVFX::OnStart();
    // A player already in flight has sent his start event before this subscribed. The check must
    // follow the base OnStart, which stops the particles.
    if (player->IsFlying()) StartVFX();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    controller->StartSuperFlyEvent.Add(this, &TriggerableVFX::StartVFX);
    for (Event<>* end : {&controller->StopSuperFlyEvent, &player->PlayerEnableEvent, &player->PlayerDisableEvent})
        end->Add(this, &TriggerableVFX::StopVFX);
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    if (!player || !controller) return;
    controller->StartSuperFlyEvent.Remove(this, &TriggerableVFX::StartVFX);
    for (Event<>* end : {&controller->StopSuperFlyEvent, &player->PlayerEnableEvent, &player->PlayerDisableEvent})
        end->Remove(this, &TriggerableVFX::StopVFX);
}

}  // namespace Game
