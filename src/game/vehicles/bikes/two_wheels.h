#pragma once

#include "game/game.h"

namespace Engine {
class WheelCollider;
}

/// What a bicycle and a motorcycle do alike with their two wheels; either may be missing.
namespace Game::TwoWheels {

void SetBrakes(const Ref<WheelCollider>& front, const Ref<WheelCollider>& rear, float frontTorque, float rearTorque);
bool AnyGrounded(const Ref<WheelCollider>& front, const Ref<WheelCollider>& rear);
/// Takes the drive off, holds both wheels with the brake and lets go of them, as the rider leaves.
void Release(Ref<WheelCollider>& front, Ref<WheelCollider>& rear, float brakeTorque);

}  // namespace Game::TwoWheels
