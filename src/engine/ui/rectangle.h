#pragma once

#include "engine/scene/component.h"

namespace Engine::Ui {

/// Indexes a Vec2.
enum Axis { Horizontal, Vertical };

/// Where a rectangle lies in its parent, in canvas units with y up. Anchors and pivot are shares of a size.
struct Placement {
    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 Position;   ///< Of the pivot, from its place between the anchors.
    Vec2 SizeDelta;  ///< Added to the distance between the anchors.
};

struct Margins {
    Margins() = default;
    constexpr Margins(float all) : Margins(all, all) {}
    constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
    constexpr Margins(float left, float top, float right, float bottom) : Low(left, bottom), High(right, top) {}
    Vec2 Total() const { return Low + High; }

    Vec2 Low;
    Vec2 High;
};

namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// Of a fixed size, with its own `anchor` point `offset` away from the parent's.
Placement At(Vec2 anchor, Vec2 size = {}, Vec2 offset = {});
/// Covers the parent but for the margins.
Placement Fill(Margins margins = {});

/// Gives an interface object its extent. The object's position is that of the pivot: in the world, screen pixels from
/// the bottom left. Moving the object and setting the anchored position are the same thing.
class Rectangle : public Component {
public:
    float Flex = 0;              ///< In a stack: its share of the room that the other children leave.
    bool IgnoresLayout = false;  ///< A stack or grid above leaves it alone.

    void Place(const Placement& placement);
    /// What `Place` would take to put it back where it is.
    Placement Placed() const;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    Vec2 Size() const;
    void SetSize(Vec2 size);
    /// The rectangle stops stretching with its parent on that axis.
    void SetSize(Axis axis, float length);
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot; }
    /// Pins it between `start` and `start + length` from the parent's left or bottom edge, on one axis.
    void SetSpan(Axis axis, float start, float length);

    /// Around the pivot, in its own units.
    Rect LocalRect() const;
    /// The upright pixel rectangle around it.
    Rect ScreenRect() const;
    Vec2 PixelToLocal(Vec2 pixel) const;
    bool Contains(Vec2 pixel) const { return LocalRect().Contains(PixelToLocal(pixel)); }

    /// Moves the object along when the parent's extent has changed.
    void FollowAnchors();

private:
    void OnCreate() override;
    Rect ParentRect() const;
    void MoveChildrenAlong();

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 sizeDelta;
    Vec2 anchorPoint;  ///< In the parent's units, as of the last `FollowAnchors`.
};

/// A new child with a rectangle.
Object& AddRectangle(Object& parent, std::string name, const Placement& placement = Fill());

}  // namespace Engine::Ui
