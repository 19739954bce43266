/*
 * Turns a finger's travel into a two-axis input once per frame. The stick measures how far the
 * finger is from where it landed, the panel its latest movement. Both first let `DetectTouches`
 * settle which finger they own, then look that slot up again, and both read zero without one.
 */
#include "game/camera/input/mobile/axis_controls.h"

#include "engine/ui/immediate.h"

namespace Game::Mobile {
namespace {

// The angle is measured from straight up and the length is kept: with a share of 0.5, (1, 0) lies
// 90 degrees from up and comes out at 45, about (0.71, 0.71).
Vec2 TurnedTowardsUp(Vec2 direction, float share) {
    const float fromUp = std::atan2(direction.x, direction.y) * (1 - Clamp01(share));
    return Vec2{std::sin(fromUp), std::cos(fromUp)} * Length(direction);
}

void DrawSquare(const std::shared_ptr<Texture>& texture, Vec2 centre, float side) {
    if (texture) Ui::Immediate::DrawTexture(Rect::Between(centre, centre).Expanded(side / 2), texture);
}

}  // namespace

void Stick::GameUpdate() {
    DetectTouches();
    input = {};
    const SimTouch* touch = LiveTouch(TouchIndex);
    const float radius = (CircleSize - HitSize) / 2;
    if (!touch || radius <= 0) return;

    Vec2 deflection = touch->Position - touch->StartPosition;
    if (Sensitivity < 1) deflection = TurnedTowardsUp(deflection, 1 - Sensitivity);
    // By default the radius is (160 - 32) / 2 = 64, so 64 pixels sideways give 1 and 32 give 0.25.
    // The clamp works on each axis by itself.
    input = glm::clamp(deflection * Length(deflection) / Square(radius), -1.0f, 1.0f);
}

void Stick::Draw() {
    const SimTouch* touch = LiveTouch(TouchIndex);
    if (HideGUI || !touch) return;
    DrawSquare(MoveControlsCircle, FromTop(touch->StartPosition), CircleSize);
    DrawSquare(MoveControlsHit, FromTop(touch->Position), HitSize);
}

void Stick::ListFields(LayoutFields& fields) {
    BaseControl::ListFields(fields);
    fields.Field("CircleSize", CircleSize);
    fields.Field("HitSize", HitSize);
    fields.Field("Sensitivity", Sensitivity);
    fields.Optional("MoveControlsCircle", MoveControlsCircle);
    fields.Optional("MoveControlsHit", MoveControlsHit);
}

void CameraPanel::GameUpdate() {
    DetectTouches();
    const SimTouch* touch = LiveTouch(TouchIndex);
    if (touch) cameraFilter.AddSample(touch->DeltaPosition * Sensitivity);
    input = touch ? cameraFilter.GetValue() : Vec2{};
}

void CameraPanel::ListFields(LayoutFields& fields) {
    BaseControl::ListFields(fields);
    fields.Field("SensitivityX", Sensitivity.x);
    fields.Field("SensitivityY", Sensitivity.y);
}

}  // namespace Game::Mobile
