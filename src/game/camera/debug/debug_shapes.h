#pragma once

#include "engine/render/renderer.h"
#include "game/game.h"

namespace Game {

/// A ball one metre across, without a collider.
Object& AddDebugSphere(Object& parent, std::string name, Color color);

/// A flat elliptic ring: `radiusA` along x, `radiusB` along z.
namespace RingPrimitive {

/// Turned over, so that it faces up.
Object& Create(float radiusA, float radiusB, float thickness, int segments, Color color);
/// Reshapes a ring made by `Create`.
void Generate(Object& obj, float radiusA, float radiusB, float thickness, int segments);
void GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments);

}  // namespace RingPrimitive

/// Shows how far a camera's target may stray before the camera follows.
class DeadZoneRing {
public:
    void Update(bool isShown, Vec2 deadZone, Vec3 center, Vec3 viewDirection);

private:
    Ref<Object> debugRing;  ///< Made when first shown.
};

}  // namespace Game
