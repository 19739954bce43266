#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace Engine {

class Rigidbody;

namespace Detail {
class Shape;
class Solid;
}  // namespace Detail

/// Two touching surfaces rub with the geometric mean of their frictions, so zero on either side means zero.
struct PhysicsMaterial {
    float Friction = 0.6f;

    bool operator==(const PhysicsMaterial&) const = default;
};

/// A shape that scales and moves with its object. It belongs to the nearest body on or above that object, and is
/// static without one.
///
/// A trigger stops nothing and reports overlaps instead, provided that one of the two colliders has a body.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    PhysicsMaterial Material;

    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);

    /// Empty for a static collider.
    Ref<Rigidbody> Body() const;
    /// Its body's object, else its own.
    Object& Owner() const;
    Layer GetLayer() const { return Host().GetLayer(); }

    /// Also while switched off.
    Bounds WorldBounds() const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return WorldBounds().ClosestPoint(point); }

    /// The middle of the shape, in the object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Reshape(center, value); }

    /// The simulation's side of this component; null while switched off.
    Detail::Shape* Simulated() const { return shape.get(); }

protected:
    explicit Collider(Vec3 center);

    template <class T>
    void Reshape(T& field, const T& value) {
        if (field != value && AcceptsSize(value)) field = value, NoteReshaped();
    }
    void NoteReshaped();

private:
    friend class Detail::Shape;

    /// The geometry at that scale, about its own middle.
    virtual Detail::Solid MakeSolid(Vec3 scale) const = 0;

    bool AcceptsSize(Vec3 value) const;
    bool AcceptsSize(float value) const { return AcceptsSize(Vec3(value)); }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;
    void OnLayerChanged() override;

    Vec3 center;
    bool isTrigger = false;
    std::unique_ptr<Detail::Shape> shape;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec3 size = kOne, Vec3 center = kZero) : Collider(center), size(size) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Reshape(size, value); }

private:
    Detail::Solid MakeSolid(Vec3 scale) const override;

    Vec3 size;
};

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vec3 center = kZero) : Collider(center), radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }

private:
    Detail::Solid MakeSolid(Vec3 scale) const override;

    float radius;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, Vec3 center = kZero,
                             CapsuleAxis axis = CapsuleAxis::Y)
        : Collider(center), radius(radius), height(height), axis(axis) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Reshape(radius, value); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float value) { Reshape(height, value); }
    CapsuleAxis Axis() const { return axis; }
    void SetAxis(CapsuleAxis value);

    /// The capsule as it stands in the world: every point within `Radius` of the line between the two ends.
    struct Span {
        Vec3 Start, End;
        float Radius = 0;
    };
    Span WorldSpan() const;

private:
    Detail::Solid MakeSolid(Vec3 scale) const override;

    float radius;
    float height;
    CapsuleAxis axis;
};

}  // namespace Engine
