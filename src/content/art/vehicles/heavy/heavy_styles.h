#pragma once

#include <span>

#include "engine/math/math.h"

namespace Content {
using namespace Engine;

/// In metres. A helicopter stands on its skids over the origin and looks along +z.
struct HelicopterStyle {
    const char* Name;
    Color Paint, Trim;
    float CabinLength, CabinWidth, CabinHeight;
    float Belly;       ///< The height of the cabin's underside.
    float TailLength;  ///< From the cabin's back to the tail rotor.
    float RotorRadius;
    int Blades;
    float SkidSpread;  ///< Between the skids.
    float StubWing;    ///< How far each stub wing with its rocket pod reaches out.
};

/// In metres. A tank stands on its tracks over the origin and looks along +z.
struct TankStyle {
    const char* Name;
    Color Paint, Trim;
    float HullLength, HullWidth, HullHeight;
    float TrackWidth;
    float WheelRadius;
    int RoadWheels;  ///< On each side.
    float TurretRadius, TurretHeight;
    float BarrelLength;
};

std::span<const HelicopterStyle> HelicopterStyles();
std::span<const TankStyle> TankStyles();

}  // namespace Content
