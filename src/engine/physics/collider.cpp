/*
 * Links collider components to the shapes that the physics world simulates. Enabling a collider
 * adds a shape to the world's index and disabling it removes that shape. In between, changes of
 * place, parent, layer or size are only noted there, and the queries for body and bounds call
 * CatchUp before they read the shape. While there is no shape, both are worked out from the
 * component and its parents instead.
 */
#include "engine/physics/collider.h"

#include "engine/physics/world/world.h"

namespace Engine {
namespace {

using Detail::Shape;
using Detail::Solid;

Detail::ShapeIndex& Shapes() { return Use<Detail::World>().Shapes; }

float Largest(Vec3 v) { return std::max({v.x, v.y, v.z}); }

}  // namespace

Collider::Collider() = default;

Collider::Collider(Vec3 center) : center(center) {}

Collider::~Collider() = default;

void Collider::SetTrigger(bool value) {
    // The exchange stores the value even while switched off, so only a live shape has to be taken
    // out and added again.
    if (std::exchange(isTrigger, value) == value || !shape) return;
    OnDisable();
    OnEnable();
}

Ref<Rigidbody> Collider::Body() const {
    if (!shape) return GetInParents<Rigidbody>(Inactive::Include);
    Shapes().CatchUp();
    return shape->Carrier() ? &shape->Carrier()->Owner : nullptr;
}

Object& Collider::Owner() const {
    const Ref<Rigidbody> body = Body();
    return body ? body->Host() : Host();
}

Bounds Collider::WorldBounds() const {
    if (!shape) return Shape::SolidOf(*this).WorldBounds();
    Shapes().CatchUp();
    return shape->WorldBounds();
}

bool Collider::AcceptsSize(Vec3 value) const {
    // Reshape sends the centre through here as well as the sizes; a refused value leaves the field
    // as it was.
    if (!IsFinite(value)) Log::Error("Refused a size that is not finite for {}", Describe());
    return IsFinite(value);
}

void Collider::NoteReshaped() {
    if (shape) Shapes().Note(*shape, Shape::Reshaped);
}

void Collider::OnEnable() { shape = Shapes().Add(*this); }

void Collider::OnDisable() {
    Shapes().Remove(*shape);
    shape.reset();
}

void Collider::OnMoved() { Shapes().Note(*shape, Shape::Moved); }

void Collider::OnReparented() { Shapes().Note(*shape, Shape::Reparented); }

void Collider::OnLayerChanged() { NoteReshaped(); }

Solid BoxCollider::MakeSolid(Vec3 scale) const { return Solid::Box(size * scale / 2.0f); }

// A sphere stays round under uneven scale, so the widest axis decides: radius 0.5 at scale (1, -3,
// 2) gives 1.5.
Solid SphereCollider::MakeSolid(Vec3 scale) const { return Solid::Sphere(radius * Largest(glm::abs(scale))); }

void CapsuleCollider::SetAxis(CapsuleAxis value) {
    if (std::exchange(axis, value) != value) NoteReshaped();
}

CapsuleCollider::Span CapsuleCollider::WorldSpan() const {
    const Solid solid = Shape::SolidOf(*this);
    const Vec3 halfLine = solid.Axes() * solid.Extents();
    return {solid.Position() - halfLine, solid.Position() + halfLine, solid.Radius()};
}

Solid CapsuleCollider::MakeSolid(Vec3 scale) const {
    Vec3 along;
    along[static_cast<int>(axis)] = 1;
    // Only the two axes across the capsule widen it, so the long axis is masked out.
    const float scaledRadius = radius * Largest(glm::abs(scale) * (kOne - along));
    // The height includes both round ends: height 2 and radius 0.5 at scale 1 leave a half line of
    // 0.5. A height below the diameter leaves zero, which is a sphere.
    const float halfLine = std::max(0.0f, height * std::abs(Dot(scale, along)) / 2 - scaledRadius);
    return Solid::Capsule(along * halfLine, scaledRadius);
}

}  // namespace Engine
