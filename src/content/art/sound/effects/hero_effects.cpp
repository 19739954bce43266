/*
 * Lists the sounds of the hero's body and powers: steps, swimming, flight, landings, kicks, the
 * rope and the things thrown. Most rows are single events made from the shared layers, with
 * `Bubble` and `Spray` added for water. Only "Laser" and "Flame" loop, and they are built from
 * drones, which have no start time or fade of their own to mark the seam.
 */
#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

/// A bubble's note rises as it nears the surface.
Tone Bubble(float hertz, float level, float at = 0) {
    // The climb to 2.2 times `hertz` takes 0.25 s, but the bubble is gone after about 0.074 s, so
    // only the first part of it is heard: one of 420 Hz heads for 924 and fades long before. A
    // longer fall would therefore also make the bubble end higher. The callers wrap it in
    // `Repeated` to get a cluster.
    return {.Pitch = {hertz, 2.2f * hertz, 0.25f}, .Level = level, .Swell = {0.004f, 0.07f}, .At = at};
}

Tone Spray(float seconds, float level) {
    // The band climbs for as long as the spray fades, so the water turns from heavy to fine as it
    // dies away. There is no start time: a spray begins with its effect, and layers such as the
    // bubbles are delayed against it.
    return {.Shape = Wave::Noise,
            .Level = level,
            .Swell = {0.03f, seconds},
            .Through = {Pass::Band, {1200, 3800, seconds}},
            .Tremolo = {23, 0.35f}};
}

}  // namespace

// Lengths and start times carry meaning here. "Footstep" at 0.33 s gives about three steps a
// second, so changing `Seconds` changes the pace of the run. In "BalloonThrow" the squeal starts
// at 0.03 and is held for 0.4 s, and the thump at 0.45 comes just as it lets go. The hums of
// "Laser" at 110 and 167 Hz are a little off a pure fifth: their overtones at 330 and 334 Hz beat
// four times a second, which keeps the beam alive. Tuning the second to 165 would still that beat.
std::vector<Effect> HeroEffects() {
    // clang-format off
    return {
        // Steps and strokes follow each other by their length, which is therefore a runner's and a swimmer's pace.
        {.Name = "Footstep", .Seconds = 0.33f, .Decibels = -30, .Takes = 4,
         .Layers = {Thump(170, 0.06f, 0.8f), Snap(900, 0.04f, 0.7f), Snap(2200, 0.06f, 0.3f, 0.045f),
                    Debris(3800, 0.09f, 0.3f, 0.02f)}},
        {.Name = "Splash", .Seconds = 0.7f, .Decibels = -25, .Takes = 3,
         .Layers = {Spray(0.5f, 1.4f), Whoosh(700, 300, 0.25f, 0.7f), Debris(3000, 0.55f, 0.6f, 0.1f),
                    Repeated(Bubble(380, 0.25f, 0.04f), {7, 0.055f, 0.85f, 1.12f, 1})}},
        {.Name = "Dive", .Seconds = 1.5f, .Decibels = -17,
         .Layers = {Thump(210, 0.25f), Blast(5000, 700, 0.4f, 0.6f), Spray(1.1f, 1.2f), Debris(3200, 1.1f, 0.9f, 0.25f),
                    Repeated(Bubble(240, 0.3f, 0.12f), {12, 0.07f, 0.88f, 1.09f, 1})}},
        // Gusts, played one after another: each swells and dies down.
        {.Name = "Flight", .Seconds = 6, .Decibels = -21, .Takes = 2,
         .Layers = {Rush(220, 1, {0.5f, 0.25f}), Rush(900, 0.8f, {0.75f, 0.4f}), Rush(3600, 0.25f, {1.25f, 0.4f}),
                    Hum(82, 420, 0.12f, {13, 0.4f}),
                    {.Pitch = {1320}, .Level = 0.02f, .Vibrato = {0.5f, 0.01f}, .Drone = true}}},
        {.Name = "LowStamina", .Seconds = 0.8f, .Decibels = -23,
         .Layers = {Thump(150, 0.16f), Thump(175, 0.13f, 0.75f, 0.2f), Chime(622, 0.16f, 0.12f),
                    Chime(466, 0.2f, 0.12f, 0.2f), Whoosh(1300, 800, 0.4f, 0.1f, 0.3f)}},
        {.Name = "NormalLanding", .Seconds = 0.4f, .Decibels = -22, .Takes = 2,
         .Layers = {Thump(150, 0.14f), Snap(700, 0.08f, 0.7f), Snap(1400, 0.06f, 0.5f, 0.035f),
                    Debris(3200, 0.2f, 0.4f)}},
        {.Name = "HardLanding", .Seconds = 1.2f, .Decibels = -14, .Space = {0.2f, 0.9f},
         .Layers = {Thump(125, 0.55f, 1.3f), Blast(3500, 160, 0.6f), Snap(1800, 0.05f), Debris(1300, 0.8f, 1.6f, 0.05f),
                    Debris(3600, 0.9f, 0.6f, 0.12f)}},
        {.Name = "RopeShoot", .Seconds = 0.5f, .Decibels = -20, .Takes = 3,
         .Layers = {Snap(2600, 0.025f), Thump(380, 0.06f, 0.7f), Whoosh(1100, 5200, 0.28f, 0.5f),
                    {.Shape = Wave::Saw, .Pitch = {1500, 420, 0.5f}, .Level = 0.35f, .Swell = {0.02f, 0.4f},
                     .Through = {Pass::Band, {2400}, 1.5f}, .Tremolo = {70, 0.8f}}}},
        {.Name = "Swing", .Seconds = 0.3f, .Decibels = -25, .Takes = 3,
         .Layers = {Whoosh(350, 1700, 0.2f), Whoosh(2500, 1200, 0.16f, 0.2f, 0.04f)}},
        {.Name = "KickHumen", .Seconds = 0.45f, .Decibels = -15, .Takes = 2, .Space = {0.1f, 0.4f},
         .Layers = {Thump(190, 0.22f, 1.2f), Blast(4200, 350, 0.13f), Snap(1300, 0.05f, 0.9f)}},
        {.Name = "KickCar", .Seconds = 0.9f, .Decibels = -15, .Takes = 2, .Space = {0.15f, 0.6f},
         .Layers = {Thump(140, 0.3f, 1.2f), Clang(132, 0.55f, 0.7f), Clang(347, 0.3f, 0.4f), Blast(5000, 500, 0.14f),
                    Debris(2400, 0.4f, 0.8f, 0.04f)}},
        {.Name = "KickObj", .Seconds = 0.6f, .Decibels = -17, .Takes = 2, .Space = {0.12f, 0.5f},
         .Layers = {Thump(240, 0.13f), Snap(1100, 0.07f), Repeated(Clang(410, 0.18f, 0.5f), {3, 0.1f, 0.4f, 1.07f, 0.5f})}},

        {.Name = "Laser", .Seconds = 1, .Decibels = -20, .Loops = true,
         .Layers = {Hum(110, 1800, 0.5f, {9, 0.3f}), Hum(167, 2600, 0.25f), Rush(5000, 0.2f, {31, 0.6f}),
                    {.Pitch = {880}, .Level = 0.2f, .Bend = {2, 0.3f}, .Vibrato = {14, 0.03f}, .Drone = true}}},
        {.Name = "Flame", .Seconds = 2, .Decibels = -19, .Loops = true,
         .Layers = {Rush(160, 1.2f, {7, 0.4f}), Rush(650, 0.8f, {11.5f, 0.4f}), Rush(4200, 0.2f),
                    {.Shape = Wave::Crackle, .Pitch = {60}, .Level = 0.7f, .Through = {Pass::Band, {2400}, 1.5f},
                     .Drone = true}}},
        {.Name = "Scorch", .Seconds = 0.35f, .Decibels = -24,
         .Layers = {Snap(5200, 0.25f, 0.7f), Debris(2600, 0.3f, 1.2f), Blast(1800, 400, 0.1f, 0.3f)}},
        {.Name = "NetThrow", .Seconds = 0.55f, .Decibels = -20,
         .Layers = {Thump(300, 0.08f), Whoosh(2600, 600, 0.4f, 0.6f),
                    Repeated(Snap(1700, 0.025f, 0.5f, 0.04f), {8, 0.04f, 0.8f, 0.95f, 0.5f})}},
        {.Name = "BubbleThrow", .Seconds = 0.7f, .Decibels = -20, .Space = {0.2f, 0.5f},
         .Layers = {Repeated(Bubble(420, 0.6f), {5, 0.06f, 0.85f, 1.2f, 0.4f}), Whoosh(600, 2000, 0.3f, 0.15f),
                    {.Pitch = {180, 520, 0.7f}, .Swell = {0.05f, 0.5f}, .Vibrato = {16, 0.14f}}}},
        {.Name = "BalloonThrow", .Seconds = 0.75f, .Decibels = -21,
         .Layers = {Whoosh(900, 2800, 0.55f, 0.35f), Servo(260, 640, 0.4f, 0.6f, 0.03f), Thump(520, 0.1f, 0.7f, 0.45f)}},
    };
    // clang-format on
}

}  // namespace Content::Synth
