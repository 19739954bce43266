#pragma once

#include <span>

#include "engine/math/math.h"

namespace Content {
using namespace Engine;

enum class TwoWheelerKind { Bicycle, Crosser, Roadster };

/// How the mudguards sit: thin over a bicycle's wheels, high above a crosser's, hugging a road bike's tyres.
enum class Fender { Slim, High, Hugging };

/// In metres. A two-wheeler stands on the ground with its middle over the origin and looks along +z.
struct TwoWheelerStyle {
    TwoWheelerKind Kind;
    const char* Name;
    Color Paint;  ///< Its usual colour.
    Color Frame;
    Color Saddle;
    bool HasEngine;
    float WheelRadius, TyreWidth;
    float FrontAxle, RearAxle;  ///< z
    float Rake;                 ///< Degrees that the steering leans back from upright.
    Vec3 Hips;                  ///< Where the rider's hips sit, over the saddle.
    Vec3 Grip;                  ///< The right grip; the left one mirrors it.
    Vec3 Foot;                  ///< The crank's axle on a bicycle; the right footpeg on a motorcycle.
    float CrankLength;
    float TankLength, TankHeight;  ///< Of a motorcycle's tank, whose back meets the saddle.
    Fender Fenders;
    bool HighExhaust;

    Vec3 FrontHub() const { return {0, WheelRadius, FrontAxle}; }
    Vec3 RearHub() const { return {0, WheelRadius, RearAxle}; }
    /// Along the steering, from the bars down to the front hub.
    Vec3 SteeringAxis() const;
    /// Where the steering meets the height of the grips: the handlebar turns about it.
    Vec3 SteeringHead() const;
    /// Degrees of pitch that point an object's z down the steering.
    float SteeringPitch() const { return 90 - Rake; }
    float Length() const { return FrontAxle - RearAxle + 2 * WheelRadius; }
    float Height() const { return Grip.y + 0.1f; }
    float Width() const { return 2 * Grip.x + 0.1f; }
};

std::span<const TwoWheelerStyle> TwoWheelerStyles();
const TwoWheelerStyle& StyleOf(TwoWheelerKind kind);

}  // namespace Content
