/*
 * Builds the sounds of vehicles: steady loops for engines, brake, rotor and siren, and single
 * shots for horns, crashes and transformations. The helpers keep recurring recipes in one place:
 * EngineLoop turns three numbers into a whole looping Effect, TrackedEngine adds layers to such a
 * loop, and the others return a single Tone to drop into an entry. VehicleEffects gathers
 * everything into one list, and nothing is kept between calls.
 */
#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

/// A loop of an engine that fires `hertz` times a second; the controllers bend its pitch with the speed.
Effect EngineLoop(const char* name, float hertz, float brightness, float roughness) {
    // Every fourth firing is stressed, as when one cylinder of four runs rough: at 88 firings a
    // second the wobble runs at 22 Hz.
    const Wobble unevenFiring{hertz / 4, roughness};
    // Noise chopped once per firing, so it puffs in step with the hum instead of hissing evenly.
    // Its filter follows the engine's brightness: 620 puts the cutoff at 930 Hz.
    const Tone exhaust{.Shape = Wave::Noise,
                       .Level = 1.6f,
                       .Through = {Pass::Low, {1.5f * brightness}, 1.3f},
                       .Tremolo = {hertz, 0.9f},
                       .Drone = true};
    // The hums at half, one and one and a half times the firing rate are the first three multiples
    // of one low note: 44, 88 and 132 Hz for an engine of 88. With an even `hertz`, each hum and
    // wobble completes whole cycles in the two seconds, so the end meets the start; 89 would leave
    // the uneven firing at 44.5 cycles.
    return {.Name = name,
            .Seconds = 2,
            .Decibels = -21,
            .Loops = true,
            .Layers = {Hum(hertz, brightness, 1, unevenFiring), Hum(hertz / 2, brightness / 2, 0.6f),
                       Hum(1.5f * hertz, brightness, 0.2f, {3, 0.4f}), exhaust}};
}

/// A slow, rough diesel with the tracks' links clattering over the wheels.
Effect TrackedEngine() {
    // EngineLoop returns its Effect by value, so the layers added below belong to the tank alone.
    Effect engine = EngineLoop("TankEngine", 38, 340, 0.9f);
    // 24 clanks spaced 2/24 of a second fill exactly the two seconds set in EngineLoop. If that
    // length changes, the 2.0f here must change with it, or the clatter leaves a gap or runs past
    // the end.
    engine.Layers.push_back(Repeated(Clang(780, 0.03f, 0.18f), {24, 2.0f / 24, 0.9f, 1.03f, 1}));
    // Six swells a second make twelve in the loop, again a whole number.
    engine.Layers.push_back(Rush(260, 0.5f, {6, 0.5f}));
    return engine;
}

// One note of a horn. The klaxon sounds two at once, 392 and 489 Hz, close to the 5:4 of a major
// third.
Tone Horn(float hertz) {
    // The note starts 6% flat and slides up within 0.04 seconds, so 392 begins near 368 Hz. Hold
    // and the closing fade take about 0.47 seconds, which fits the klaxon's 0.7.
    return {.Shape = Wave::Saw,
            .Pitch = {0.94f * hertz, hertz, 0.04f},
            .Swell = {0.012f, 1, 0.9f, 0.05f},
            .Through = {Pass::Band, {1500}, 1.2f},
            .Drive = 2.5f,
            .Hold = 0.42f};
}

// Folding metal as a run of snaps close enough to overlap: each lasts 0.05 seconds and the next
// follows after 0.03.
Tone Crumple(float seconds, float level) {
    // The cast drops the fraction: 0.2 seconds gives 6 snaps and 0.5 gives 16, while anything
    // under 0.03 gives none.
    return Repeated(Snap(900, 0.05f, level, 0.02f), {static_cast<int>(seconds / 0.03f), 0.03f, 0.85f, 1.04f, 1});
}

// Falling shards: the last of the 14 starts 0.585 seconds after `at`, so an entry needs at least
// that much room behind it.
Tone Glass(float level, float at) { return Repeated(Clang(3900, 0.09f, level, at), {14, 0.045f, 0.86f, 1.01f, 1}); }

}  // namespace

// Through the gears of the car and the motorcycle, pitch and brightness rise while roughness
// falls. Some loops depend on rates that fit their length: the rotor's 28 beats in two seconds
// match its rush at 14 a second, and the siren's three tones share one vibrato of 0.5 Hz, one full
// wail per loop, so they must be changed together.
std::vector<Effect> VehicleEffects() {
    // clang-format off
    return {
        EngineLoop("EngineLowGear", 88, 620, 0.55f),
        EngineLoop("EngineMiddleGear", 100, 800, 0.4f),
        EngineLoop("EngineHighGear", 112, 1050, 0.25f),
        EngineLoop("MotorcycleEngine", 128, 1700, 0.7f),
        EngineLoop("DieselEngine", 56, 430, 0.75f),
        // A twin that revs higher and rougher than a car; one loop for each band of gears.
        EngineLoop("MotorcycleLowGear", 70, 900, 0.8f),
        EngineLoop("MotorcycleMiddleGear", 92, 1400, 0.6f),
        EngineLoop("MotorcycleHighGear", 118, 2100, 0.45f),
        // A chain over its sprockets: a soft whirr with a freewheel's ticks, two turns of the crank a loop.
        {.Name = "Pedalling", .Seconds = 1, .Decibels = -26, .Loops = true,
         .Layers = {Rush(900, 0.35f, {2, 0.6f}), Repeated(Snap(3600, 0.012f, 0.5f), {24, 1.0f / 24, 1, 1, 0.3f}),
                    Repeated(Thump(140, 0.08f, 0.5f), {2, 0.5f, 1, 1, 0.1f})}},
        TrackedEngine(),
        {.Name = "GearShift", .Seconds = 0.3f, .Decibels = -28,
         .Layers = {Thump(170, 0.07f), Clang(560, 0.04f, 0.3f, 0.02f), Whoosh(4200, 2200, 0.2f, 0.15f, 0.03f)}},
        {.Name = "Brake", .Seconds = 1.5f, .Decibels = -22, .Loops = true,
         .Layers = {{.Shape = Wave::Triangle, .Pitch = {1040}, .Level = 0.4f, .Vibrato = {17, 0.018f},
                     .Tremolo = {5, 0.4f}, .Drone = true},
                    {.Shape = Wave::Noise, .Level = 8, .Through = {Pass::Band, {1420}, 25}, .Vibrato = {3, 0.04f},
                     .Drone = true},
                    Rush(2600, 0.3f, {29, 0.5f}), Rush(300, 0.4f)}},
        {.Name = "Rotor", .Seconds = 2, .Decibels = -17, .Loops = true,
         .Layers = {Repeated(Thump(150, 0.06f), {28, 2.0f / 28}), Repeated(Snap(600, 0.05f, 0.8f), {28, 2.0f / 28}),
                    Rush(1400, 0.25f, {14, 0.6f}), Hum(196, 900, 0.06f), {.Pitch = {3100}, .Level = 0.012f, .Drone = true}}},
        // A wail that rises and falls once in each pass of the loop.
        {.Name = "Siren", .Seconds = 2, .Decibels = -16, .Loops = true,
         .Layers = {{.Shape = Wave::Saw, .Pitch = {940}, .Level = 0.5f, .Through = {Pass::Band, {1700}, 0.9f},
                     .Vibrato = {0.5f, 0.3f}, .Drive = 1.4f, .Drone = true},
                    {.Shape = Wave::Triangle, .Pitch = {940}, .Level = 0.7f, .Vibrato = {0.5f, 0.3f}, .Drone = true},
                    {.Shape = Wave::Square, .Pitch = {470}, .Level = 0.12f, .Through = {Pass::Low, {1200}},
                     .Vibrato = {0.5f, 0.3f}, .Drone = true}}},
        {.Name = "Klaxon", .Seconds = 0.7f, .Decibels = -18, .Takes = 3, .Space = {0.15f, 0.5f},
         .Layers = {Horn(392), Horn(489)}},

        {.Name = "CarHit", .Seconds = 0.7f, .Decibels = -17, .Takes = 2, .Space = {0.12f, 0.5f},
         .Layers = {Thump(150, 0.2f, 1.2f), Blast(3200, 400, 0.16f, 0.8f), Clang(170, 0.3f, 0.4f), Crumple(0.2f, 0.6f)}},
        {.Name = "CarHitHuman", .Seconds = 0.5f, .Decibels = -18, .Takes = 2,
         .Layers = {Thump(165, 0.2f, 1.3f), Snap(550, 0.09f), Clang(118, 0.22f, 0.25f), Thump(210, 0.1f, 0.5f, 0.13f)}},
        {.Name = "CarHitCar", .Seconds = 1, .Decibels = -15, .Takes = 2, .Space = {0.15f, 0.7f},
         .Layers = {Thump(135, 0.25f, 1.2f), Blast(5500, 500, 0.22f, 0.8f), Clang(148, 0.45f, 0.5f),
                    Clang(383, 0.35f, 0.35f, 0.025f), Crumple(0.3f, 0.7f), Debris(4200, 0.6f, 0.5f, 0.08f)}},
        {.Name = "StrongCarHit", .Seconds = 1.6f, .Decibels = -12, .Takes = 2, .Space = {0.22f, 1.1f},
         .Layers = {Thump(115, 0.5f, 1.4f), Blast(8000, 280, 0.5f), Clang(104, 0.8f, 0.5f), Clang(291, 0.55f, 0.4f, 0.04f),
                    Crumple(0.5f, 0.9f), Glass(0.2f, 0.08f), Debris(5500, 1.2f, 0.8f, 0.1f),
                    Repeated(Clang(640, 0.12f, 0.15f, 0.55f), {4, 0.15f, 0.65f, 1.04f, 0.5f})}},

        {.Name = "Mech", .Seconds = 0.9f, .Decibels = -16, .Takes = 2, .Space = {0.18f, 0.7f},
         .Layers = {Thump(110, 0.35f, 1.3f), Clang(96, 0.45f, 0.5f), Snap(1200, 0.06f, 0.7f),
                    Servo(210, 330, 0.3f, 0.35f, 0.15f), Whoosh(5200, 3000, 0.3f, 0.12f, 0.4f)}},
        {.Name = "TransformationMain", .Seconds = 1.9f, .Decibels = -15, .Space = {0.2f, 0.9f},
         .Layers = {Whoosh(5500, 2200, 0.3f, 0.25f), Servo(140, 420, 0.5f, 0.7f), Servo(480, 260, 0.28f, 0.6f, 0.5f),
                    Servo(220, 760, 0.35f, 0.6f, 0.8f), Repeated(Clang(330, 0.09f, 0.45f, 0.1f), {9, 0.11f, 1, 1.09f, 0.8f}),
                    Repeated(Snap(2400, 0.025f, 0.4f, 0.05f), {14, 0.075f, 1, 1, 1}), Thump(125, 0.4f, 1.4f, 1.2f),
                    Clang(142, 0.5f, 0.6f, 1.2f), Chime(880, 0.5f, 0.15f, 1.25f)}},
    };
    // clang-format on
}

}  // namespace Content::Synth
