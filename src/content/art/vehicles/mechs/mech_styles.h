#pragma once

#include <array>
#include <span>

#include "content/art/palette.h"
#include "content/content.h"

namespace Content {

enum class MechKind { Bigfoot, Spider };

/// One leg, standing, in the model's own axes: x right, y up from the ground, z towards its front.
struct MechLeg {
    Vec3 Hip;     ///< From the pelvis.
    Vec3 Foot;    ///< Where the ankle rests, from the model's origin on the ground.
    float Phase;  ///< Share of a stride by which it steps later than the first leg.
};

/// How a walking machine is built and how it walks.
struct MechStyle {
    MechKind Kind;
    const char* Name;
    std::array<MechLeg, 6> LegTable;
    int LegCount;
    float Thigh, Shin;             ///< Metres.
    Vec3 KneeHint;                 ///< Which way the knees bend.
    float StandHeight, SitHeight;  ///< Metres from the ground to the pelvis.
    float StrideSeconds;           ///< One step of every leg.
    float Speed;                   ///< Metres a second at full stick.
    float TurnSpeed;               ///< Degrees a second, turning on the spot.
    float Duty;                    ///< Share of a stride that a foot is down.
    float Lift;                    ///< Metres that a stepping foot rises.
    float Bob;                     ///< Metres that the pelvis rises and falls in a stride.
    bool FacesBackward;            ///< Its front is its body's backward axis.
    Color Hull, Plates, Frame, Lamp;

    std::span<const MechLeg> Legs() const { return {LegTable.data(), static_cast<std::size_t>(LegCount)}; }
    /// Metres a foot travels against the body in one stride.
    float Stride() const { return Speed * StrideSeconds; }
};

const MechStyle& StyleOf(MechKind kind);

}  // namespace Content
