#include "game/camera/collision/camera_collision.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/camera/camera_manager.h"
#include "game/camera/collision/transparency_manager.h"

namespace Game {
namespace {

constexpr LayerMask kWalls = LayerMask(Layer::Terrain) | Layer::SimpleStaticObject | Layer::ComplexStaticObject;

/// Metres across, both ways on the ground, under which a thing (a lamp post, a sign's pole, a passer-by) hides too
/// little of the hero to pull the camera in front of it.
constexpr float kThinWidth = 0.8f;

bool IsThin(const Collider& collider) {
    const Vec3 size = collider.WorldBounds().Size();
    return size.x < kThinWidth && size.z < kThinWidth;
}

}  // namespace

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    return NeededCameraMods.empty() ||
           std::ranges::count(NeededCameraMods, CameraManager::Instance()->GetCurrentCameraMode()->Type()) > 0;
}

Config& CameraCollision::Settings() const {
    Config& config = *Get<Config>();
    config.EnsureLoaded();
    return config;
}

CameraCollision::Room CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance) {
    Room room{1, distance};
    if (Enabled) {
        room.PivotRatio = CalculateTarget(targetHead, cameraTarget);
        const Vec3 pivot = Lerp(targetHead, cameraTarget, room.PivotRatio);
        const std::string algorithm = Settings().GetSelection("CollisionAlgorithm");
        const float free = algorithm == "Spherical"    ? SphericalCollision(pivot, dir, distance)
                           : algorithm == "Volumetric" ? VolumetricCollision(pivot, dir, distance)
                                                       : SimpleCollision(pivot, dir, distance);
        room.Distance = Clamp(free, Settings().GetFloat("MinDistance"), distance);
    }
    ControllCameraNearClipPlanes(room.Distance);
    return room;
}

Vec3 CameraCollision::SweepAgainstWalls(Vec3 from, Vec3 to, float radius) const {
    if (!Enabled) return to;
    from = BackOffWalls(from, radius);
    const float free = NearestBlock(Physics::SphereCastAll(from, radius, to - from, Distance(from, to), kWalls));
    return MoveTowards(from, to, std::min(free, Distance(from, to)));
}

/// A ball would pass through a wall that it touches from the start.
Vec3 CameraCollision::BackOffWalls(Vec3 point, float radius) const {
    constexpr float kGap = 0.01f;
    if (Physics::OverlapSphere(point, radius, kWalls).empty()) return point;
    for (const Vec3& side : {kLeft, kRight, kForward, kBack, kUp, kDown}) {
        const auto hit = Physics::Raycast(point, side, 2 * radius, kWalls);
        if (!hit || GetCollisionClass(*hit->Collider) != CollisionClass::Collision) continue;
        point += hit->Normal * std::max(radius + kGap - Dot(point - hit->Point, hit->Normal), 0.0f);
    }
    return point;
}

CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const Object& object = collider.Host();
    const Ref<IgnoreCollision> ignored = object.Get<IgnoreCollision>();
    if ((ignored && ignored->IsWorkingForCurrentCamera()) || object.HasTag(Settings().GetString("IgnoreCollisionTag")))
        return CollisionClass::Ignore;
    const bool fades =
        object.Get<TransparentCollision>() || object.HasTag(Settings().GetString("TransparentCollisionTag"));
    if (fades) return CollisionClass::IgnoreTransparent;
    return IsThin(collider) ? CollisionClass::Ignore : CollisionClass::Collision;
}

float CameraCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) const {
    const float radius = Settings().GetFloat("TargetSphereRadius");
    const float block = NearestBlock(Physics::RaycastAll(targetHead, cameraTarget - targetHead, radius + 1));
    return block == kInfinity ? 1 : Clamp01((block - radius) / Distance(targetHead, cameraTarget));
}

float CameraCollision::SimpleCollision(Vec3 pivot, Vec3 dir, float distance) const {
    return NearestBlockFadingTheRest(Physics::RaycastAll(pivot, -dir, distance + GetRaycastTolerance())) -
           GetRaycastTolerance();
}

float CameraCollision::SphericalCollision(Vec3 pivot, Vec3 dir, float distance) const {
    const float radius = Settings().GetFloat("SphereCastRadius"),
                tolerance = Settings().GetFloat("SphereCastTolerance");
    const Vec3 start = pivot + dir * radius;
    // A sphere would pass through whatever it starts in.
    const bool startsInside = std::ranges::any_of(
        Physics::OverlapSphere(start, radius),
        [this](const Ref<Collider>& collider) { return GetCollisionClass(*collider) == CollisionClass::Collision; });
    const auto hits = startsInside ? Physics::RaycastAll(start + dir * radius, -dir, tolerance + distance - radius)
                                   : Physics::SphereCastAll(start, radius, -dir, radius + distance);
    return NearestBlockFadingTheRest(hits) - tolerance;
}

float CameraCollision::VolumetricCollision(Vec3 pivot, Vec3 dir, float distance) const {
    constexpr float maxRays = 10;
    constexpr float kMargin = 0.5f;
    // Only as many rays are cast as there are spreads; more segments just bring those closer together.
    constexpr Vec3 kSpreads[] = {kLeft, kForward, kRight, kBack};
    const float segments = std::min(Settings().GetFloat("ConeSegments"), maxRays);
    const Vec2 cone = Settings().GetVector2("ConeRadius");

    float block = kInfinity;
    for (int k = 0; k < std::ssize(kSpreads) && static_cast<float>(k) < segments; ++k) {
        const Vec3 side = AngleAxis(static_cast<float>(k) / segments * 360, dir) * Cross(dir, kUp);
        const Vec3 near = pivot + side * cone.x, far = pivot - dir * distance + side * cone.y;
        const auto hits =
            Physics::RaycastAll(near, far - near + kSpreads[k], Distance(near, far) + GetRaycastTolerance());
        block = std::min(block, NearestBlockFadingTheRest(hits));
    }
    return block - GetRaycastTolerance() - kMargin;
}

float CameraCollision::NearestBlock(const std::vector<RaycastHit>& hits) const {
    float nearest = kInfinity;
    for (const RaycastHit& hit : hits) {
        if (GetCollisionClass(*hit.Collider) == CollisionClass::Collision) nearest = std::min(nearest, hit.Distance);
    }
    return nearest;
}

float CameraCollision::NearestBlockFadingTheRest(const std::vector<RaycastHit>& hits) const {
    for (const RaycastHit& hit : hits) {
        if (GetCollisionClass(*hit.Collider) == CollisionClass::IgnoreTransparent)
            TransparencyManager::Instance()->UpdateObject(hit.Collider->Host());
    }
    return NearestBlock(hits);
}

void CameraCollision::ControllCameraNearClipPlanes(float distance) {
    constexpr float DistanceToSwitchNearClipPlanes = 2, LowDistanceNearClipPlanes = 0.07f;
    CameraManager::Instance()->SorelCamera->NearClip =
        distance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : Settings().GetFloat("NearClipPlane");
}

}  // namespace Game
