/*
 * Builds a sky material and a sun whose `Daylight` carries a table of moods ordered by sun height.
 * `AddFixedDaylight` hands one `night` flag to both `AddSun` and `MakeSky`, so that light colour,
 * shadows and sky tint agree.
 */
#include "content/art/sky/skies.h"

#include "engine/scene/scene.h"
#include "game/core/environment/day_night_manager.h"
#include "game/core/environment/daylight.h"

namespace Content {
namespace {

/// Degrees by which the sun's path leans away from the zenith, so that noon has shadows too.
constexpr float kPathLean = 32;

// Rows climb by `SunHeight`, from -0.22 to 0.32. `SunIntensity` falls to 0 at height 0, between
// 0.2 below it and 0.85 above it, so keep that row dark or the change of sides will show.
// `LampStrength` only goes down with height: 1, 0.9, 0.5, 0, 0.
constexpr Daylight::Mood kMoods[] = {
    // Night
    {.SunHeight = -0.22f,
     .Zenith = Color::Hex(0x081030),
     .Horizon = Color::Hex(0x24386C),
     .AmbientSky = Color::Hex(0x303C6C),
     .AmbientGround = Color::Hex(0x222A48),
     .SunIntensity = 0.32f,
     .LampStrength = 1},
    // Twilight
    {.SunHeight = -0.07f,
     .Zenith = Color::Hex(0x1E2A64),
     .Horizon = Color::Hex(0x9A6490),
     .AmbientSky = Color::Hex(0x4C4E8C),
     .AmbientGround = Color::Hex(0x383652),
     .SunIntensity = 0.2f,
     .LampStrength = 0.9f},
    // The light changes sides here, unseen.
    {.SunHeight = 0,
     .Zenith = Color::Hex(0x3A4C94),
     .Horizon = Color::Hex(0xF89868),
     .AmbientSky = Color::Hex(0x9880A4),
     .AmbientGround = Color::Hex(0x7C5C5C),
     .SunIntensity = 0,
     .LampStrength = 0.5f},
    // The golden hour
    {.SunHeight = 0.1f,
     .Zenith = Color::Hex(0x4878C8),
     .Horizon = Color::Hex(0xFFD0A0),
     .AmbientSky = Color::Hex(0xA494A8),
     .AmbientGround = Color::Hex(0x8C6C58),
     .SunIntensity = 0.85f,
     .LampStrength = 0},
    // Day
    {.SunHeight = 0.32f,
     .Zenith = Color::Hex(0x3688E4),
     .Horizon = Color::Hex(0xC8E6F6),
     .AmbientSky = Color::Hex(0x9CACCC),
     .AmbientGround = Color::Hex(0xA89E94),
     .SunIntensity = 0.88f,
     .LampStrength = 0},
};

}  // namespace

MaterialPtr MakeSky(bool night) {
    auto sky = std::make_shared<Material>(Shader::Sky);
    sky->SetColor(Property::kTint, night ? kNightSkyTint : kDaySkyTint);
    sky->SetColor(Property::kEmissionColor, night ? Colors::White : Colors::Black);
    return sky;
}

Light& AddSun(Scene& scene, bool night) {
    // Night is the same path half a turn on. Rotations do not commute, so swapping the turn and
    // the lean below would give the sun another path.
    const float angle = DayNightManager::kStartAngle + (night ? 180 : 0);
    Object& sun = scene.Add("Sun", kZero, AngleAxis(angle, kRight) * Yaw(kPathLean));
    // Each sun gets its own copy of the table, so changing the moods of one leaves other scenes
    // alone.
    sun.Add<Daylight>().Moods.assign(std::begin(kMoods), std::end(kMoods));
    Light& light = sun.Add<Light>();
    light.Tint = night ? kMoonlight : kSunlight;
    light.CastsShadows = !night;
    return light;
}

SceneLighting& AddFixedDaylight(Scene& scene, bool night) {
    AddSun(scene, night);
    SceneLighting& lighting = scene.Add("Lighting").Add<SceneLighting>();
    lighting.Settings.Sky = MakeSky(night);
    return lighting;
}

}  // namespace Content
