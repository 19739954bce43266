#include "content/art/sound/effects/effect.h"

namespace Content::Synth {

/// The walking machines: heavy treads, hydraulic rises and settling, turning servos and an idling hum.
std::vector<Effect> MechEffects() {
    // clang-format off
    return {
        {.Name = "MechStep", .Seconds = 0.7f, .Decibels = -15, .Takes = 3, .Space = {0.15f, 0.6f},
         .Layers = {Thump(62, 0.3f, 1.4f), Thump(120, 0.12f, 0.7f), Clang(88, 0.35f, 0.35f, 0.02f),
                    Debris(2600, 0.25f, 0.25f, 0.03f), Servo(260, 180, 0.18f, 0.15f, 0.1f)}},
        {.Name = "MechIdle", .Seconds = 0.8f, .Decibels = -26, .Space = {0.1f, 0.4f},
         .Layers = {Hum(55, 320, 0.5f, {2, 0.3f}), Servo(150, 165, 0.6f, 0.12f, 0.1f), Rush(900, 0.08f, {1.2f, 0.5f})}},
        {.Name = "MechStandUp", .Seconds = 2.4f, .Decibels = -15, .Space = {0.2f, 0.9f},
         .Layers = {Servo(90, 260, 1.6f, 0.7f), Servo(180, 420, 1.4f, 0.35f, 0.2f), Whoosh(1800, 600, 0.5f, 0.3f, 0.05f),
                    Clang(110, 0.5f, 0.6f, 1.7f), Thump(70, 0.35f, 1.2f, 1.75f), Snap(3000, 0.04f, 0.4f, 1.72f)}},
        {.Name = "MechSitDown", .Seconds = 2.6f, .Decibels = -16, .Space = {0.2f, 0.9f},
         .Layers = {Servo(300, 95, 1.8f, 0.6f), Whoosh(700, 2400, 0.6f, 0.35f, 1.7f), Thump(58, 0.45f, 1.3f, 2),
                    Clang(96, 0.6f, 0.5f, 2.02f), Debris(2200, 0.3f, 0.3f, 2.05f)}},
        {.Name = "MechSideTurn", .Seconds = 1.3f, .Decibels = -18, .Space = {0.15f, 0.7f},
         .Layers = {Servo(200, 340, 0.9f, 0.6f), Servo(340, 220, 0.3f, 0.3f, 0.9f), Thump(70, 0.3f, 1, 0.45f),
                    Thump(70, 0.3f, 1, 1.05f)}},
        {.Name = "MechBackTurn", .Seconds = 2.2f, .Decibels = -17, .Space = {0.15f, 0.7f},
         .Layers = {Servo(180, 380, 1.6f, 0.6f), Servo(380, 200, 0.4f, 0.3f, 1.6f), Thump(66, 0.3f, 1, 0.45f),
                    Thump(66, 0.3f, 1, 1.1f), Thump(66, 0.3f, 1, 1.8f), Clang(120, 0.4f, 0.3f, 1.8f)}},
    };
    // clang-format on
}

}  // namespace Content::Synth
