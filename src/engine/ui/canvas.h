#pragma once

#include "engine/ui/rectangle.h"

namespace Engine {
class Camera;
}

namespace Engine::Ui {

/// The root of an interface. It covers the screen, scaled so that it measures at least `kReferenceSize` units. What
/// lies below it is drawn in hierarchy order, and hit in the reverse. Canvases do not nest.
class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceSize{1920, 1080};

    int SortOrder = 0;         ///< Higher canvases cover lower ones.
    Ref<Camera> RenderCamera;  ///< When set, later cameras and all overlay canvases draw over this one.

    /// Pixels to a canvas unit on the present screen.
    static float ScaleFactor();
    void FitScreen();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or disarms everything below it.
class Group : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool CatchesPointers = true;
};

/// Cuts its own graphic and all below it to its rectangle, for drawing and for pointers.
class Mask : public Component {
public:
    float CornerRadius = 0;  ///< Half the side makes a square round.
};

}  // namespace Engine::Ui
