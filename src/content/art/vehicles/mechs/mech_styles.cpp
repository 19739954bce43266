#include "content/art/vehicles/mechs/mech_styles.h"

#include <algorithm>

namespace Content {
namespace {

using namespace Palette;

// clang-format off
constexpr MechStyle kMechs[] = {
    // A tall two-legged walker with knees that bend back, an armoured cab and a gun pod on either side.
    {.Kind = MechKind::Bigfoot, .Name = "Bigfoot",
     .LegTable = {{{{-0.85f, -0.15f, 0}, {-1.05f, 0.32f, 0.1f}, 0}, {{0.85f, -0.15f, 0}, {1.05f, 0.32f, 0.1f}, 0.5f}}},
     .LegCount = 2, .Thigh = 2.1f, .Shin = 2.2f, .KneeHint = {0, 0, -1}, .StandHeight = 3.55f, .SitHeight = 1.55f,
     .StrideSeconds = 1.7f, .Speed = 2.4f, .TurnSpeed = 40, .Duty = 0.62f, .Lift = 0.45f, .Bob = 0.09f,
     .FacesBackward = false, .Hull = Olive, .Plates = Sand, .Frame = Gunmetal, .Lamp = Amber},
    // A low crawler on six legs with a gun turret on its back.
    {.Kind = MechKind::Spider, .Name = "Spider",
     .LegTable = {{{{-0.95f, 0, 1.05f}, {-2.5f, 0.12f, 2.3f}, 0}, {{0.95f, 0, 1.05f}, {2.5f, 0.12f, 2.3f}, 0.5f},
                   {{-1.15f, 0, 0}, {-3.0f, 0.12f, 0}, 0.5f}, {{1.15f, 0, 0}, {3.0f, 0.12f, 0}, 0},
                   {{-0.95f, 0, -1.05f}, {-2.5f, 0.12f, -2.3f}, 0}, {{0.95f, 0, -1.05f}, {2.5f, 0.12f, -2.3f}, 0.5f}}},
     .LegCount = 6, .Thigh = 1.9f, .Shin = 2.3f, .KneeHint = {0, 1, 0}, .StandHeight = 1.7f, .SitHeight = 0.75f,
     .StrideSeconds = 1.0f, .Speed = 3.2f, .TurnSpeed = 60, .Duty = 0.55f, .Lift = 0.55f, .Bob = 0.05f,
     .FacesBackward = false, .Hull = Navy, .Plates = Teal, .Frame = Charcoal, .Lamp = Coral},
};
// clang-format on

}  // namespace

const MechStyle& StyleOf(MechKind kind) { return *std::ranges::find(kMechs, kind, &MechStyle::Kind); }

}  // namespace Content
