#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rectangle.h"

namespace Engine::Ui {

/// Slides `Content` behind its parent, the viewport, by drag and wheel, and lets it coast.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    Ref<Rectangle> Content;  ///< Anchored and pivoted where it begins: at the top, or the left.
    Ref<Rectangle> Thumb;    ///< Optional: spans the visible share of its parent, and hides when everything shows.
    Axis Direction = Vertical;
    float WheelStep = 120;  ///< Units a notch.

    /// 0 at the top or left, 1 at the far end.
    float Progress() const;
    void SetProgress(float share) { ScrollTo(share * Overhang()); }

    void OnBeginDrag(Pointer& pointer) override { dragger = pointer; }
    void OnDrag(Pointer& pointer) override;
    void OnEndDrag(Pointer& pointer) override { dragger = {}; }
    void OnWheel(float notches) override;

private:
    void OnDisable() override;
    void OnAfterAnimation() override;

    Rectangle& Viewport() const;
    float Overhang() const;
    float Travel(const Pointer& pointer) const;
    void ScrollTo(float distance);
    void PlaceThumb();

    float scrolled = 0;
    float speed = 0;  ///< Units a second.
    Ref<Pointer> dragger;
};

}  // namespace Engine::Ui
