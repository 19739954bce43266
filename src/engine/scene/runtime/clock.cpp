#include "engine/scene/runtime/clock.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace Engine {
namespace {

/// Sixty frames of 1/60 s must count as a second, although their float sum misses it.
constexpr double kTolerance = 1e-6;

}  // namespace

void Clock::BeginFrame(float realSeconds) {
    RealDelta = realSeconds;
    RealTime += realSeconds;
    Delta = std::min(realSeconds, Time::kLongestFrame) * Scale;
    FrameTime += Delta;
    ++Frames;
}

void Clock::BeginSuspendedFrame(float realSeconds) {
    RealDelta = realSeconds;
    RealTime += realSeconds;
    Delta = 0;
    ++Frames;
}

bool Clock::BeginStep() {
    if (Scale == 0 || !HasReached(StepTime + Time::kPhysicsStep)) return false;
    StepTime += Time::kPhysicsStep;
    ++Steps;
    return InStep = true;
}

bool Clock::HasReached(double time) const { return Delta > 0 && FrameTime + kTolerance >= time; }

namespace Time {

float Delta() { return theClock.InStep ? kPhysicsStep : theClock.Delta; }
float RealDelta() { return theClock.RealDelta; }
float Now() { return static_cast<float>(theClock.Now()); }
float RealNow() { return static_cast<float>(theClock.RealTime); }
float SinceSceneLoad() { return static_cast<float>(std::max(0.0, theClock.Now() - theClock.SceneLoadTime)); }
float Scale() { return theClock.Scale; }
std::int64_t FrameCount() { return theClock.Frames; }
std::int64_t StepCount() { return theClock.Steps; }
bool InPhysicsStep() { return theClock.InStep; }
bool StepIsDue() { return theClock.Scale != 0 && theClock.HasReached(theClock.StepTime + kPhysicsStep); }
float StepFraction() { return Clamp01(static_cast<float>(theClock.FrameTime - theClock.StepTime) / kPhysicsStep); }

void SetScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) return Log::Error("Refused a time scale of {}", scale);
    theClock.Scale = scale;
}

}  // namespace Time
}  // namespace Engine
