/*
 * Reads the sun's height from its direction, blends the two neighbouring moods and writes the
 * result to the light and the scene's lighting.
 */
#include "game/core/environment/daylight.h"

#include <algorithm>

#include "engine/render/lighting.h"

namespace Game {

void Daylight::OnAfterAnimation() {
    // The light shines along its forward axis, so the negated y is 1 with the sun overhead and 0
    // at the horizon.
    const Mood mood = MoodAt(-Forward().y);
    Get<Light>()->Intensity = mood.SunIntensity;
    Lighting& lighting = Lighting::Current();
    lighting.Sky->SetColor(Property::kZenith, mood.Zenith).SetColor(Property::kHorizon, mood.Horizon);
    lighting.AmbientSky = mood.AmbientSky;
    lighting.AmbientGround = mood.AmbientGround;
    lighting.LampStrength = mood.LampStrength;
}

Daylight::Mood Daylight::MoodAt(float sunHeight) const {
    // Moods must be sorted and not empty. The mood found is strictly higher than the sun, so the
    // two heights differ and InverseLerp has a span to divide by: between 0 and 0.5, a height of
    // 0.2 gives t = 0.4.
    const auto next = std::ranges::upper_bound(Moods, sunHeight, {}, &Mood::SunHeight);
    if (next == Moods.begin()) return Moods.front();
    if (next == Moods.end()) return Moods.back();
    const Mood &below = next[-1], &above = *next;
    const float t = InverseLerp(below.SunHeight, above.SunHeight, sunHeight);
    const auto blend = [&](auto field) { return Lerp(below.*field, above.*field, t); };
    return {.SunHeight = sunHeight,
            .Zenith = blend(&Mood::Zenith),
            .Horizon = blend(&Mood::Horizon),
            .AmbientSky = blend(&Mood::AmbientSky),
            .AmbientGround = blend(&Mood::AmbientGround),
            .SunIntensity = blend(&Mood::SunIntensity),
            .LampStrength = blend(&Mood::LampStrength)};
}

}  // namespace Game
