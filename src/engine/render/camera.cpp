/*
 * Converts points between the world, the viewport and the screen's pixels, and builds the matrices
 * for drawing. The conversions and the matrices share the picture's rotation, the half size of the
 * view and the lens shift, so a change to one has to be made in the others, or clicks will miss
 * what is drawn.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/device/screen.h"

namespace Engine {

Ref<Camera> Camera::Main() {
    for (const auto& [id, camera] : Live()) {
        if (camera->Host().HasTag(kMainTag)) return camera;
    }
    return {};
}

Rect Camera::PixelRect() const {
    const Vec2 size(Target ? Target->Size() : Screen::Size());
    // Rounds the edges rather than the size, so that viewports sharing an edge meet without a gap
    // or an overlap.
    return Rect::Between(glm::round(Viewport.Min() * size), glm::round(Viewport.Max() * size));
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.IsEmpty() ? 1 : pixels.width / pixels.height;
}

Mat4 Camera::WorldToView() const {
    const Quat back = Inverse(PictureRotation());
    return Compose(back * -Position(), back);
}

Mat4 Camera::Projection(float nearClip, float farClip) const {
    Mat4 projection;
    if (IsOrthographic) {
        const Vec2 half = HalfSizeAt(0);
        projection = glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    } else {
        projection = glm::perspective(FieldOfView * kDegToRad, Aspect(), nearClip, farClip);
    }
    // A shift of the whole picture on the screen, after the division by depth.
    const Vec2 shift = LensShift * 2.0f;
    // Clip space is 2 wide where the viewport is 1, so a shift of 0.1 becomes 0.2. Multiplied from
    // the left, it is scaled by w and survives the division unchanged.
    return glm::translate(Mat4(1), Vec3(shift, 0)) * projection;
}

Vec2 Camera::HalfSizeAt(float depth) const {
    return Vec2(Aspect(), 1) * (IsOrthographic ? OrthographicSize : depth * std::tan(FieldOfView * kDegToRad / 2));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 local = Inverse(PictureRotation()) * (point - Position());
    // Behind the camera the perspective half size is negative, so such points come out mirrored.
    // At depth 0 it is zero, and the middle stands in for the division.
    const Vec2 half = HalfSizeAt(local.z);
    return {(half.y == 0 ? Vec2(0.5f) : Vec2(local) / half * 0.5f + 0.5f) + LensShift, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 viewport = WorldToViewport(point);
    return {PixelRect().Min() + Vec2(viewport) * PixelRect().Size(), viewport.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    // Undoes WorldToViewport step by step: without a shift, 0.75 becomes 0.5, half way from the
    // middle to the edge.
    return Position() +
           PictureRotation() * Vec3(((Vec2(point) - LensShift) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const { return ViewportToWorld({ScreenToViewport(Vec2(point)), point.z}); }

Vec2 Camera::ScreenToViewport(Vec2 pixel) const { return (pixel - PixelRect().Min()) / PixelRect().Size(); }

Ray Camera::ViewportRay(Vec2 point) const {
    // Orthographic rays are parallel; perspective ones lead through the point at depth 1.
    const Vec3 direction = IsOrthographic ? kForward : Vec3(((point - LensShift) * 2.0f - 1.0f) * HalfSizeAt(1), 1);
    return {ViewportToWorld({point, NearClip}), PictureRotation() * direction};
}

}  // namespace Engine
