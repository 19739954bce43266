/*
 * Keeps the current lighting and the chosen quality level, and turns that level into a row of a
 * fixed table.
 */
#include "engine/render/lighting.h"

namespace Engine {
namespace {

// Fields left out keep their defaults, so levels 0 to 6 have no shadows and only level 9 is
// multisampled.
constexpr Quality kLevels[Quality::kLevelCount] = {
    {.DetailReach = 0.1f},
    {.DetailReach = 0.15f},
    {.DetailReach = 0.2f},
    {.DetailReach = 0.25f},
    {.DetailReach = 0.3f},
    {.DetailReach = 0.35f},
    {.DetailReach = 0.4f, .PointLights = 1},
    {.DetailReach = 0.7f, .ShadowMapSize = 1024, .ShadowDistance = 50, .PointLights = 2},
    {.DetailReach = 1, .ShadowMapSize = 1024, .ShadowDistance = 90, .PointLights = 4},
    {.DetailReach = 1.6f, .ShadowMapSize = 3072, .ShadowDistance = 160, .PointLights = 4, .Samples = 4},
};

struct ChosenLevel {
    int Index = 8;
};
PerRun<ChosenLevel> chosen;

}  // namespace

Lighting& Lighting::Current() {
    static PerRun<Lighting> lighting;
    return *lighting;
}

int Quality::Level() { return chosen->Index; }

// Clamping keeps `Current` inside the table: 12 becomes 9.
void Quality::SetLevel(int level) { chosen->Index = Clamp(level, 0, kLevelCount - 1); }

const Quality& Quality::Current() { return kLevels[Level()]; }

}  // namespace Engine
