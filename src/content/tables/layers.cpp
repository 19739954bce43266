/*
 * Turns collisions off for whole groups of layers, then back on for a few pairs.
 */
#include "content/tables/layers.h"

#include "engine/physics/physics.h"

namespace Content::Layers {

void SetUpCollisions() {
    Physics::SetLayersCollide({Layer::Interface, Layer::MiniMap}, LayerMask::All(), false);
    Physics::SetLayersCollide({Layer::CollisionSensor, Layer::AmbiantSound, Layer::TrafficPseudoObstacles}, kScenery,
                              false);
    Physics::SetLayersCollide(kNpcSight, LayerMask::All(), false);
    // Has to follow the line that turns everything off, which would otherwise undo this exception;
    // `kCameraOnly` below works the same way.
    Physics::SetLayersCollide(kNpcSight, {Layer::Character, Layer::BigDynamic, Layer::HeroRagdoll}, true);
    Physics::SetLayersCollide(kCameraOnly, LayerMask::All(), false);
    Physics::SetLayersCollide(kCameraOnly, Layer::Character, true);
}

}  // namespace Content::Layers
