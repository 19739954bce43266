#pragma once

#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace Engine {

/// Looks along its object's z axis. Screen points are pixels and viewport points run from 0 to 1, both from the bottom
/// left, with z the signed depth in metres.
class Camera : public Listed<Camera> {
public:
    enum class Clear { Sky, SolidColor, DepthOnly };
    static constexpr std::string_view kMainTag = "MainCamera";

    /// The first live camera whose object has `kMainTag`.
    static Ref<Camera> Main();

    float FieldOfView = 60;  ///< Degrees from bottom to top.
    float NearClip = 0.3f;
    float FarClip = 650;
    bool IsOrthographic = false;
    float OrthographicSize = 5;  ///< Half the height, in metres.
    float Depth = 0;             ///< Higher cameras draw later.
    LayerMask CullingMask = LayerMask::All().Without(Layer::MiniMap);
    Clear Clearing = Clear::Sky;
    Color Background = Colors::Black;
    Rect Viewport{0, 0, 1, 1};
    /// Where the view's middle lies off the viewport's middle, in viewports: (0.1, 0) puts what is straight ahead a
    /// tenth of the width right of the middle, as a shifted lens would, with nothing turned or bent.
    Vec2 LensShift{0, 0};
    /// Turns the picture about the lens after the camera's own rotation, as a turned lens would: what is drawn, and
    /// what the screen's points stand for, look elsewhere, while the camera's aim, which whatever steers by the view
    /// reads, stays where it is.
    Quat PictureTurn = kNoRotation;
    /// Drawn into instead of the screen: a texture without a maker and without mipmaps.
    TexturePtr Target;
    /// When set, the finished picture goes through this material.
    MaterialPtr PostEffect;

    /// Where the picture looks: the camera's rotation with `PictureTurn`.
    Quat PictureRotation() const { return Rotation() * PictureTurn; }
    Vec3 PictureForward() const { return PictureRotation() * kForward; }
    Rect PixelRect() const;
    float Aspect() const;
    Mat4 WorldToView() const;
    Mat4 Projection(float nearClip, float farClip) const;

    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 point) const;
    Vec2 ScreenToViewport(Vec2 pixel) const;
    /// From the near plane.
    Ray ViewportRay(Vec2 point) const;
    Ray ScreenRay(Vec2 pixel) const { return ViewportRay(ScreenToViewport(pixel)); }

private:
    /// Half the view's width and height at that depth.
    Vec2 HalfSizeAt(float depth) const;
};

}  // namespace Engine
