/*
 * Keeps interface objects in place relative to their parents. The anchored position is not stored:
 * it is the object's local position less a cached `anchorPoint`. `FollowAnchors` refreshes that
 * point and shifts the object by the same amount, and `MoveChildrenAlong` passes a change of
 * extent down the tree. Sizes are worked out on demand, asking upwards for as long as the parents
 * stretch.
 */
#include "engine/ui/rectangle.h"

namespace Engine::Ui {

Placement At(Vec2 anchor, Vec2 size, Vec2 offset) { return {anchor, anchor, anchor, offset, size}; }

Placement Fill(Margins margins) {
    // Margins of 10 on the left and 30 on the right, in a parent 200 wide, give position -10 and
    // size delta -40: a width of 160, from 10 to 170.
    return {{0, 0}, {1, 1}, Anchor::Center, (margins.Low - margins.High) * 0.5f, -margins.Total()};
}

Object& AddRectangle(Object& parent, std::string name, const Placement& placement) {
    Object& child = parent.AddChild(std::move(name));
    child.Add<Rectangle>().Place(placement);
    return child;
}

void Rectangle::OnCreate() { Host().AlwaysKeepLocalPose(); }

void Rectangle::Place(const Placement& placement) {
    Host().AlwaysKeepLocalPose();
    // Pivot and size come first, because `SetAnchors` positions this rectangle and its children by
    // them.
    pivot = placement.Pivot;
    sizeDelta = placement.SizeDelta;
    SetAnchors(placement.AnchorMin, placement.AnchorMax);
    SetAnchoredPosition(placement.Position);
}

Placement Rectangle::Placed() const {
    return {.AnchorMin = anchorMin,
            .AnchorMax = anchorMax,
            .Pivot = pivot,
            .Position = AnchoredPosition(),
            .SizeDelta = sizeDelta};
}

Vec2 Rectangle::AnchoredPosition() const { return Vec2(Host().LocalPosition()) - anchorPoint; }

void Rectangle::SetAnchoredPosition(Vec2 position) {
    FollowAnchors();
    const Vec3 local(anchorPoint + position, 0);
    if (local != Host().LocalPosition()) Host().SetLocalPosition(local);
}

Rect Rectangle::ParentRect() const {
    const Ref<Object> parent = Host().Parent();
    const Ref<Rectangle> frame = parent ? parent->Get<Rectangle>() : nullptr;
    return frame ? frame->LocalRect() : Rect{};
}

Vec2 Rectangle::Size() const {
    return anchorMin == anchorMax ? sizeDelta : sizeDelta + ParentRect().Size() * (anchorMax - anchorMin);
}

void Rectangle::SetSize(Vec2 size) {
    const Vec2 wanted = size - ParentRect().Size() * (anchorMax - anchorMin);
    if (wanted == sizeDelta) return;
    sizeDelta = wanted;
    MoveChildrenAlong();
}

void Rectangle::SetSize(Axis axis, float length) {
    Vec2 size = Size();
    size[axis] = length;
    // The anchors close up on the point that the position is measured from, so the pivot stays
    // put. The size had to be read before, as it depends on them.
    anchorMin[axis] = anchorMax[axis] = Lerp(anchorMin[axis], anchorMax[axis], pivot[axis]);
    SetSize(size);
}

void Rectangle::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
    FollowAnchors();
    MoveChildrenAlong();
}

void Rectangle::SetSpan(Axis axis, float start, float length) {
    Vec2 position = AnchoredPosition();
    // Start 20, length 100 and pivot 0.5 put the pivot at 70.
    position[axis] = start + length * pivot[axis];
    anchorMin[axis] = anchorMax[axis] = 0;
    sizeDelta[axis] = length;
    SetAnchoredPosition(position);
}

void Rectangle::FollowAnchors() {
    const Rect parent = ParentRect();
    const Vec2 point = parent.Min() + parent.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
    if (point == anchorPoint) return;
    // `AnchoredPosition` still subtracts the old anchor point here, so the point may only be
    // replaced afterwards.
    Host().SetLocalPosition(Vec3(point + AnchoredPosition(), 0));
    anchorPoint = point;
}

void Rectangle::MoveChildrenAlong() {
    for (int i = 0; i < Host().ChildCount(); ++i) {
        if (const Ref<Rectangle> child = Host().Child(i).Get<Rectangle>()) {
            child->FollowAnchors();
            // A child with closed anchors keeps its size, so nothing changes for the rectangles
            // below it.
            if (child->anchorMin != child->anchorMax) child->MoveChildrenAlong();
        }
    }
}

Rect Rectangle::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

Rect Rectangle::ScreenRect() const {
    const Rect local = LocalRect();
    const Bounds around = Bounds{Vec3(local.Min(), 0), Vec3(local.Max(), 0)}.Transformed(Host().LocalToWorld());
    return Rect::Between(around.Min, around.Max);
}

Vec2 Rectangle::PixelToLocal(Vec2 pixel) const { return Host().PointToLocal(Vec3(pixel, Position().z)); }

}  // namespace Engine::Ui
