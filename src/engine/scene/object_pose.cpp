#include "engine/scene/component.h"

namespace Engine {
namespace {

/// An axis that is scaled to nothing maps everything to 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
    return v;
}

}  // namespace

void Object::SetLocalPose(Vec3 position, Quat rotation) {
    if (position == local.Position && rotation == local.Rotation) return;
    if (!IsFinite(position) || !IsFinite(rotation))
        return Log::Error("Refused a pose that is not finite for \"{}\"", Path());
    local.Position = position;
    if (rotation != local.Rotation) local.Rotation = Normalized(rotation);
    MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
    if (scale == local.Scale) return;
    if (!IsFinite(scale)) return Log::Error("Refused a scale that is not finite for \"{}\"", Path());
    local.Scale = scale;
    MarkMoved();
}

Mat4 Object::LocalToWorld() const { return Compose(Position(), Rotation(), Scale()); }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
    if (!parent) return SetLocalPose(position, rotation);
    SetLocalPose(parent->PointToLocal(position), Inverse(parent->Rotation()) * rotation);
}

void Object::LookAt(Vec3 point, Vec3 up) {
    if (!Approximately(point, Position())) SetRotation(LookRotation(point - Position(), up));
}

void Object::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 Object::PointToWorld(Vec3 point) const { return Position() + Rotation() * (Scale() * point); }

Vec3 Object::PointToLocal(Vec3 point) const { return Unscaled(DirectionToLocal(point - Position()), Scale()); }

void Object::RefreshWorld() const {
    world = local;
    if (parent) {
        const Pose& above = parent->World();
        world = {above.Position + above.Rotation * (above.Scale * local.Position), above.Rotation * local.Rotation,
                 above.Scale * local.Scale};
    }
    worldIsStale = false;
    ++poseVersion;
}

void Object::MarkMoved() {
    // Whatever lies below a stale object is stale already.
    if (std::exchange(worldIsStale, true)) return;
    for (const auto& child : children) child->MarkMoved();
    if (!std::exchange(watchesMoves, false)) return;
    for (const auto& component : components) {
        if (!component->live || !component->Wants(Hook::Moved)) continue;
        component->OnMoved();
        watchesMoves |= component->Wants(Hook::Moved);
    }
}

}  // namespace Engine
