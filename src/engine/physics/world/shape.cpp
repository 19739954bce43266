/*
 * Keeps a live collider's solid, bounds, layer and place in its body in line with the scene.
 * `Refresh` does so in a fixed order: it finds the body first, since that decides whether the
 * solid must be convex, then builds and places the solid, and last compares its place in the body
 * with the stored one.
 */
#include "engine/physics/world/shape.h"

namespace Engine::Detail {
namespace {

// Far from the origin a collider seems to shiver in its body by rounding alone.
constexpr float kNoticeableShift = 0.002f;
constexpr float kNoticeableTurn = 0.5f;

Body* NearestBody(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent().Get()) {
        const Ref<Rigidbody> found = above->Get<Rigidbody>();
        if (found && found->IsLive()) return &found->Simulated();
    }
    return nullptr;
}

}  // namespace

Solid Shape::SolidOf(const Collider& collider) {
    Solid solid = collider.MakeSolid(collider.Host().Scale());
    solid.Place(collider.Host().PointToWorld(collider.Center()), collider.Rotation());
    return solid;
}

void Shape::Refresh() {
    const std::uint8_t changes = std::exchange(Pending, 0);
    const Object& host = Owner.Host();
    if (changes & Reparented) JoinNearestBody();

    // A changed scale rebuilds the solid even if the shape was only noted as moved.
    const bool reshaped = changes & (Reshaped | Reparented) || scale != host.Scale();
    if (reshaped) {
        scale = host.Scale();
        solid = Owner.MakeSolid(scale);
        if (DynamicBody()) solid = solid.MadeConvex();
    }
    solid.Place(host.PointToWorld(Owner.Center()), host.Rotation());
    Reach = bounds = solid.WorldBounds();
    layer = host.GetLayer();
    if (body && !isTrigger) UpdatePlaceInBody(reshaped);
}

void Shape::JoinNearestBody() {
    LeaveBody();
    body = NearestBody(Owner.Host());
    // The new body hears of its mass later, as re-parenting counts as reshaping in
    // `UpdatePlaceInBody`.
    if (body) body->Shapes.push_back(this);
}

void Shape::LeaveBody() {
    if (!body) return;
    std::erase(body->Shapes, this);
    if (!isTrigger) body->NoteNewMass();
    body = nullptr;
}

void Shape::UpdatePlaceInBody(bool reshaped) {
    const Object& bodyObject = body->Owner.Host();
    Pose place{Owner.Center() * scale, kNoRotation};
    if (&bodyObject != &Owner.Host()) {
        const Quat toBody = Inverse(bodyObject.Rotation());
        place = {toBody * (solid.Position() - bodyObject.Position()), toBody * Owner.Rotation()};
    }
    // Compared with the last stored place, so slow drift adds up: two shifts of 1.5 mm make 3 mm
    // and are noticed.
    if (reshaped || Distance(place.Position, inBody.Position) > kNoticeableShift ||
        Angle(place.Rotation, inBody.Rotation) > kNoticeableTurn) {
        inBody = place;
        body->NoteNewMass();
    }
}

}  // namespace Engine::Detail
