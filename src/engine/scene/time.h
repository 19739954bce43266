#pragma once

#include <cstdint>

/// The game's clock, in seconds. It only moves when the application ticks.
namespace Engine::Time {

inline constexpr float kPhysicsStep = 0.02f;
inline constexpr float kNominalFrame = 1.0f / 60;
/// Longer frames slow the game down instead of piling up physics steps.
inline constexpr float kLongestFrame = 0.1f;

/// Scaled length of this frame; `kPhysicsStep` inside a physics step.
float Delta();
/// Length of this frame, neither scaled nor clamped.
float RealDelta();
/// Scaled time since the application began; inside a physics step, that step's time.
float Now();
float RealNow();
/// Scaled time since the last replacing scene load.
float SinceSceneLoad();

/// 0 pauses. A change shows from the next frame on, but stops this frame's remaining physics steps at once.
float Scale();
void SetScale(float scale);

std::int64_t FrameCount();
std::int64_t StepCount();
bool InPhysicsStep();
/// Whether this frame still has a physics step to run.
bool StepIsDue();
/// How far this frame lies past the last physics step, from 0 to 1 of a step.
float StepFraction();

}  // namespace Engine::Time
