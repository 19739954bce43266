/*
 * Lists the sounds of blasts, weapons, reloads and hits, none of which loops. Each is a stack of
 * short layers: usually a snap for the attack, a blast or thump for the body, and latches or
 * clangs for the mechanism. The start times inside a row tell the order of events, such as charge,
 * shot and bolt. Layer levels set the balance within one sound, while `Decibels` sets its place in
 * the mix, from -10 for the explosion down to -26 for the reloads.
 */
#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

/// A bolt, pump or magazine that snaps home.
Tone Latch(float hertz, float level, float at) {
    // Two clicks 0.028 s apart, closer than the 0.035 s decay, so they blend into one double snap.
    // With `at` 0.07, as in "Pistol", they fall at 0.07 and 0.098 s. The decay is fixed here, so
    // the second argument is the level, where the shared layers take their decay.
    return Repeated(Clang(hertz, 0.035f, level, at), {2, 0.028f, 0.7f, 0.8f});
}

}  // namespace

// Layers that belong to one moment repeat the same start time, so shift them together. The charge
// of "Railgun" rises for 0.45 s, and its snap, blast and thump all wait until 0.5.
// "HomingLauncher" beeps at 0, 0.07 and 0.14 s before it fires at 0.22. The echoes of
// "SniperRifle" come at 0.26, 0.52 and 0.78 s, and the last has 0.3 s to die away within the 1.6 s
// of the row. "Minigun" packs three shots into one sound, and its blasts and thumps need the same
// 0.035 s spacing to stay in step.
std::vector<Effect> CombatEffects() {
    // clang-format off
    return {
        {.Name = "Explosion", .Seconds = 2.6f, .Decibels = -10, .Takes = 3, .Space = {0.3f, 1.8f},
         .Layers = {Blast(9000, 500, 0.35f), Thump(110, 1, 1.2f), Blast(1400, 90, 2.2f, 1.3f, 0.02f),
                    Repeated(Thump(90, 0.3f, 0.5f, 0.12f), {3, 0.14f, 0.7f, 1, 1}), Debris(1500, 1.9f, 1.2f, 0.15f),
                    Debris(4200, 1.6f, 0.4f, 0.35f)}},
        {.Name = "Hit", .Seconds = 0.35f, .Decibels = -18, .Takes = 3,
         .Layers = {Thump(220, 0.13f), Snap(1500, 0.06f), Clang(520, 0.12f, 0.25f), Debris(3000, 0.15f, 0.5f)}},
        {.Name = "BulletHit", .Seconds = 0.25f, .Decibels = -25, .Takes = 3,
         .Layers = {Snap(2400, 0.03f), Thump(340, 0.05f, 0.7f), Debris(3800, 0.16f, 0.7f)}},
        {.Name = "Blade", .Seconds = 0.55f, .Decibels = -22, .Takes = 2,
         .Layers = {Whoosh(900, 5000, 0.2f), Clang(2350, 0.4f, 0.12f, 0.05f), Clang(3520, 0.3f, 0.06f, 0.05f)}},
        {.Name = "Pistol", .Seconds = 0.55f, .Decibels = -16, .Takes = 2, .Space = {0.2f, 0.6f},
         .Layers = {Snap(3000, 0.03f, 1.2f), Blast(8000, 900, 0.13f), Thump(280, 0.09f), Latch(1900, 0.1f, 0.07f)}},
        {.Name = "Revolver", .Seconds = 0.8f, .Decibels = -15, .Takes = 2, .Space = {0.25f, 0.8f},
         .Layers = {Snap(2600, 0.04f, 1.3f), Blast(7000, 420, 0.22f, 1.1f), Thump(170, 0.16f, 1.2f),
                    Clang(1250, 0.1f, 0.15f, 0.02f), Clang(900, 0.05f, 0.2f, 0.42f)}},
        {.Name = "SubmachineGun", .Seconds = 0.3f, .Decibels = -19, .Takes = 2, .Space = {0.12f, 0.35f},
         .Layers = {Snap(3800, 0.02f), Blast(9000, 1400, 0.07f), Thump(330, 0.05f, 0.8f), Latch(2400, 0.15f, 0.03f)}},
        {.Name = "Rifle", .Seconds = 0.6f, .Decibels = -16, .Takes = 2, .Space = {0.22f, 0.7f},
         .Layers = {Snap(4500, 0.025f, 1.3f), Blast(10000, 520, 0.17f), Thump(200, 0.12f, 1.2f), Clang(760, 0.08f, 0.2f)}},
        {.Name = "Minigun", .Seconds = 0.25f, .Decibels = -17,
         .Layers = {Repeated(Blast(7000, 600, 0.05f), {3, 0.035f}), Repeated(Thump(190, 0.05f), {3, 0.035f}),
                    Servo(620, 640, 0.1f, 0.2f)}},
        {.Name = "Shotgun", .Seconds = 1, .Decibels = -13, .Space = {0.25f, 0.9f},
         .Layers = {Snap(2000, 0.07f, 1.2f), Blast(7000, 260, 0.38f, 1.2f), Thump(150, 0.25f, 1.3f),
                    Latch(820, 0.25f, 0.45f), Snap(1600, 0.06f, 0.15f, 0.47f), Latch(1150, 0.3f, 0.6f)}},
        {.Name = "SniperRifle", .Seconds = 1.6f, .Decibels = -13, .Space = {0.3f, 1.6f},
         .Layers = {Snap(5500, 0.04f, 1.6f), Blast(12000, 380, 0.3f), Thump(170, 0.22f, 1.2f),
                    Repeated(Blast(1800, 300, 0.3f, 0.2f, 0.26f), {3, 0.26f, 0.45f, 0.8f})}},
        {.Name = "Launcher", .Seconds = 1.3f, .Decibels = -15, .Space = {0.2f, 1},
         .Layers = {Thump(160, 0.25f, 1.2f), Blast(3000, 400, 0.2f, 0.8f), Whoosh(3200, 500, 1, 0.7f),
                    Debris(2000, 0.9f, 0.9f, 0.08f)}},
        {.Name = "GrenadeLauncher", .Seconds = 0.9f, .Decibels = -16, .Takes = 2, .Space = {0.2f, 0.7f},
         .Layers = {Thump(95, 0.18f, 1.3f), Snap(900, 0.05f, 0.8f), Blast(2500, 300, 0.12f, 0.5f),
                    Latch(700, 0.35f, 0.45f), Clang(480, 0.15f, 0.2f, 0.5f)}},
        {.Name = "HomingLauncher", .Seconds = 1.6f, .Decibels = -15, .Space = {0.2f, 1.1f},
         .Layers = {Repeated(Chime(2600, 0.06f, 0.3f), {3, 0.07f}), Thump(140, 0.3f, 1.1f, 0.22f),
                    Blast(4000, 500, 0.25f, 0.7f, 0.22f), Whoosh(4200, 700, 1.2f, 0.9f, 0.25f)}},
        {.Name = "TubeReload", .Seconds = 1.3f, .Decibels = -26,
         .Layers = {Clang(380, 0.2f, 0.5f), Whoosh(1800, 900, 0.3f, 0.3f, 0.2f), Thump(210, 0.12f, 0.9f, 0.62f),
                    Latch(1100, 0.8f, 0.95f)}},
        {.Name = "Cannon", .Seconds = 1.9f, .Decibels = -11, .Space = {0.3f, 1.6f},
         .Layers = {Snap(2200, 0.05f, 1.3f), Blast(6000, 130, 1, 1.3f), Thump(105, 0.7f, 1.4f), Clang(190, 0.4f, 0.2f),
                    Latch(430, 0.2f, 0.7f)}},
        {.Name = "EnergyGun", .Seconds = 0.5f, .Decibels = -18, .Takes = 2, .Space = {0.2f, 0.5f},
         .Layers = {{.Shape = Wave::Saw, .Pitch = {2400, 170, 0.35f}, .Swell = {0.002f, 0.3f},
                     .Through = {Pass::Low, {7000, 700, 0.35f}, 3}, .Tremolo = {55, 0.4f}},
                    Snap(6000, 0.08f, 0.4f), Thump(260, 0.1f, 0.7f)}},
        {.Name = "Railgun", .Seconds = 1.2f, .Decibels = -15, .Space = {0.3f, 1.2f},
         .Layers = {{.Shape = Wave::Saw, .Pitch = {180, 1900, 0.5f}, .Swell = {0.45f, 0.05f},
                     .Through = {Pass::Low, {1200, 6000, 0.5f}, 2}},
                    Snap(7000, 0.06f, 1.2f, 0.5f), Blast(12000, 700, 0.3f, 1, 0.5f), Thump(120, 0.3f, 1, 0.5f),
                    Servo(2400, 600, 0.6f, 0.2f, 0.55f)}},
        {.Name = "EnergyHit", .Seconds = 0.3f, .Decibels = -24, .Takes = 3,
         .Layers = {Snap(5200, 0.04f), Chime(1900, 0.12f, 0.3f), Debris(6000, 0.2f, 0.5f)}},
        {.Name = "ShellReload", .Seconds = 1.2f, .Decibels = -26,
         .Layers = {Latch(900, 0.6f, 0), Thump(300, 0.05f, 0.7f, 0.2f), Latch(1300, 0.5f, 0.3f),
                    Thump(300, 0.05f, 0.7f, 0.5f), Latch(1300, 0.5f, 0.6f), Latch(760, 1, 0.95f),
                    Snap(2200, 0.06f, 0.4f, 1.02f)}},
        {.Name = "Reload", .Seconds = 0.95f, .Decibels = -26,
         .Layers = {Latch(1300, 0.6f, 0), Whoosh(2600, 1500, 0.14f, 0.15f, 0.06f), Thump(320, 0.05f, 0.8f, 0.42f),
                    Latch(950, 0.8f, 0.42f), Snap(3000, 0.07f, 0.3f, 0.64f), Latch(1700, 1, 0.74f)}},
    };
    // clang-format on
}

}  // namespace Content::Synth
