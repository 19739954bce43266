/*
 * Holds the fixed table of two-wheelers and works out their steering line from it. SteeringAxis
 * turns the rake into a direction, and SteeringHead follows it back up from the front hub, so the
 * head is derived and keeps up with a change of axle, rake, wheel or grip height. Callers get a
 * view of the static table or a reference into it, not copies.
 */
#include "content/art/vehicles/two_wheelers/two_wheeler_styles.h"

#include <algorithm>

#include "content/art/palette.h"

namespace Content {
namespace {

// The motorcycles share the hero's seat clips, which put the hips 0.92 m up, the grips 0.66 m ahead of them and the
// pegs half a metre below.
// clang-format off
constexpr TwoWheelerStyle kStyles[] = {
    {.Kind = TwoWheelerKind::Bicycle, .Name = "Town Bike", .Paint = Palette::Teal, .Frame = Palette::Chrome,
     .Saddle = Palette::Bark, .HasEngine = false, .WheelRadius = 0.34f, .TyreWidth = 0.045f,
     .FrontAxle = 0.56f, .RearAxle = -0.5f, .Rake = 18,
     .Hips = {0, 0.97f, -0.27f}, .Grip = {0.27f, 1.04f, 0.31f}, .Foot = {0, 0.3f, 0}, .CrankLength = 0.17f,
     .TankLength = 0, .TankHeight = 0, .Fenders = Fender::Slim, .HighExhaust = false},
    {.Kind = TwoWheelerKind::Crosser, .Name = "Trail Crosser", .Paint = Palette::Orange, .Frame = Palette::Gunmetal,
     .Saddle = Palette::Charcoal, .HasEngine = true, .WheelRadius = 0.37f, .TyreWidth = 0.12f,
     .FrontAxle = 0.78f, .RearAxle = -0.68f, .Rake = 26,
     .Hips = {0, 0.92f, -0.2f}, .Grip = {0.33f, 1.1f, 0.46f}, .Foot = {0.23f, 0.4f, -0.16f}, .CrankLength = 0,
     .TankLength = 0.42f, .TankHeight = 0.22f, .Fenders = Fender::High, .HighExhaust = true},
    {.Kind = TwoWheelerKind::Roadster, .Name = "Boulevard", .Paint = Palette::Navy, .Frame = Palette::Steel,
     .Saddle = Palette::Charcoal, .HasEngine = true, .WheelRadius = 0.32f, .TyreWidth = 0.17f,
     .FrontAxle = 0.74f, .RearAxle = -0.7f, .Rake = 24,
     .Hips = {0, 0.92f, -0.2f}, .Grip = {0.3f, 1.1f, 0.46f}, .Foot = {0.23f, 0.4f, -0.16f}, .CrankLength = 0,
     .TankLength = 0.55f, .TankHeight = 0.3f, .Fenders = Fender::Hugging, .HighExhaust = false},
};
// clang-format on

}  // namespace

Vec3 TwoWheelerStyle::SteeringAxis() const {
    const float rake = Rake * kDegToRad;
    return {0, -std::cos(rake), std::sin(rake)};
}

Vec3 TwoWheelerStyle::SteeringHead() const {
    const Vec3 axis = SteeringAxis();
    // Divides the climb from hub to grips by axis.y, which is negative, so the step goes up and
    // back. For the town bike 0.7 / -0.951 = -0.736, which gives y = 1.04 and z = 0.56 - 0.227 =
    // 0.333. The rake must stay below 90 degrees to keep axis.y from zero.
    return FrontHub() + axis * ((Grip.y - WheelRadius) / axis.y);
}

std::span<const TwoWheelerStyle> TwoWheelerStyles() { return kStyles; }

const TwoWheelerStyle& StyleOf(TwoWheelerKind kind) {
    // The result of the search is dereferenced directly, so each kind needs its row in kStyles.
    return *std::ranges::find(kStyles, kind, &TwoWheelerStyle::Kind);
}

}  // namespace Content
