#pragma once

#include "engine/math/math.h"

/// Lines for developers, shown for one frame and only with `--debug`, which also makes `OnDebugDraw` run.
namespace Engine::DebugLines {

void Line(Vec3 from, Vec3 to, Color color = Colors::White);
void Box(Vec3 center, Vec3 size, Quat rotation = kNoRotation, Color color = Colors::White);
void Sphere(Vec3 center, float radius, Color color = Colors::White);

/// Begins running the `OnDebugDraw` hooks.
void Enable();

}  // namespace Engine::DebugLines
