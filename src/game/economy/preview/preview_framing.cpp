#include "game/economy/preview/preview_framing.h"

#include "engine/render/camera.h"
#include "engine/ui/rectangle.h"
#include "game/economy/preview/preview_manager.h"

namespace Game {
namespace {

constexpr int kRimPoints = 24;
constexpr float kNearest = 0.05f;   ///< Metres before the eye: nearer points cannot be framed.
constexpr float kWidestView = 120;  ///< Degrees, for a free rectangle too small to show anything well.

/// The extent of the cylinder as seen by `camera`: tangents of the angles off its axis, x to the right and y up. Empty
/// when part of it lies behind the eye.
Rect SeenExtent(const Camera& camera, const PreviewFrame& shown, const Object& viewpoint) {
    const Quat back = Inverse(camera.Rotation());
    const Ref<Object> parent = viewpoint.Parent();
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (int i = 0; i < kRimPoints; ++i) {
        const float turn = static_cast<float>(i) * kTau / kRimPoints;
        const Vec3 rim = shown.Base + Vec3(std::cos(turn), 0, std::sin(turn)) * shown.Radius;
        for (const float height : {0.0f, shown.Height}) {
            const Vec3 local = rim + kUp * height;
            const Vec3 seen = back * ((parent ? parent->PointToWorld(local) : local) - camera.Position());
            if (seen.z < kNearest) return {};
            const Vec2 tangent = Vec2(seen) / seen.z;
            low = glm::min(low, tangent);
            high = glm::max(high, tangent);
        }
    }
    return Rect::Between(low, high);
}

}  // namespace

void PreviewFraming::Frame(Camera& camera, const PreviewFrame& shown, const Object& viewpoint, Rect free) {
    const Rect seen = SeenExtent(camera, shown, viewpoint);
    if (seen.IsEmpty() || camera.PixelRect().IsEmpty() || free.IsEmpty()) return;
    const Rect target = Rect::Between(camera.ScreenToViewport(free.Min()), camera.ScreenToViewport(free.Max()));
    // Viewport heights for each unit of tangent: the view's height spans twice the tangent of half its angle.
    const float aspect = camera.Aspect();
    const float perTangent = std::min(target.height / seen.height, target.width * aspect / seen.width);
    camera.FieldOfView = std::min(2 * std::atan(0.5f / perTangent) * kRadToDeg, kWidestView);
    const float scale = 0.5f / std::tan(camera.FieldOfView * kDegToRad / 2);
    camera.LensShift = target.Center() - 0.5f - Vec2(seen.Center().x * scale / aspect, seen.Center().y * scale);
}

void PreviewFraming::OnAfterAnimation() {
    const Ref<PreviewManager> room = PreviewManager::Instance();
    if (!room || !room->PreviewCamera) return;
    const Ref<Object> viewpoint = room->CameraTarget();
    const Ref<PreviewFrame> shown = viewpoint ? viewpoint->Get<PreviewFrame>() : Ref<PreviewFrame>{};
    if (!shown) return;
    const Rect free = Get<Ui::Rectangle>()->ScreenRect();
    const Vec2 inset = free.Size() * Margin;
    Frame(*room->PreviewCamera, *shown, *viewpoint, Rect::Between(free.Min() + inset, free.Max() - inset));
}

}  // namespace Game
