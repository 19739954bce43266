#pragma once

#include <optional>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace Engine {

struct RaycastHit {
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;  ///< How far the ray, or the sphere's centre, travelled.
    Ref<Engine::Collider> Collider;
    Ref<Rigidbody> Body;  ///< Empty when the collider is static.
    Ref<Object> Owner;    ///< The body's object, else the collider's.
};

/// Queries see every collider where its object is right now, triggers too. Casts skip a collider that they start
/// inside, normalise their direction and hit nothing along zero. Lists of results are unsorted.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};
inline constexpr LayerMask kQueryLayers = ~LayerMask(Layer::IgnoreRaycast);

/// Every pair of layers collides (and triggers) until told otherwise. Lasts for the run.
void SetLayersCollide(LayerMask first, LayerMask second, bool collide);
bool LayersCollide(Layer first, Layer second);

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length = kInfinity, LayerMask mask = kQueryLayers);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask = kQueryLayers);
/// One hit for each collider.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float length = kInfinity,
                                   LayerMask mask = kQueryLayers);

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float length = kInfinity,
                                     LayerMask mask = kQueryLayers);
std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float length = kInfinity,
                                      LayerMask mask = kQueryLayers);

void SortNearestFirst(std::vector<RaycastHit>& hits);

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = kQueryLayers);
std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfSize, Quat rotation = kNoRotation,
                                      LayerMask mask = kQueryLayers);
/// `start` and `end` are the centres of its two caps.
std::vector<Ref<Collider>> OverlapCapsule(Vec3 start, Vec3 end, float radius, LayerMask mask = kQueryLayers);

}  // namespace Physics
}  // namespace Engine
