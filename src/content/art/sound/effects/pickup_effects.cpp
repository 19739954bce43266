#include "content/art/sound/effects/effect.h"

namespace Content::Synth {
namespace {

// Bright and short, so that a pickup is heard over a fight without drowning it.
constexpr float kE5 = 659.3f, kA5 = 880, kB5 = 987.8f, kCSharp6 = 1108.7f, kE6 = 1318.5f, kA6 = 1760;

}  // namespace

std::vector<Effect> PickupEffects() {
    // clang-format off
    return {
        // Coins tumbling into a pocket: two chimes up and a rattle.
        {.Name = "MoneyPickup", .Seconds = 0.5f, .Decibels = -20, .Space = {0.12f, 0.3f},
         .Layers = {Chime(kB5, 0.18f, 0.9f), Chime(kE6, 0.3f, 1, 0.07f), Debris(6000, 0.12f, 0.4f, 0.02f),
                    Repeated(Clang(3400, 0.05f, 0.25f, 0.04f), {3, 0.045f, 0.7f, 1.1f, 0.3f})}},
        // A magazine seated: a metal snap and a dull thump.
        {.Name = "BulletsPickup", .Seconds = 0.35f, .Decibels = -20, .Space = {0.1f, 0.2f},
         .Layers = {Clang(1900, 0.06f, 0.8f), Snap(4200, 0.02f, 0.7f, 0.005f), Thump(180, 0.08f, 0.7f),
                    Repeated(Clang(2600, 0.03f, 0.35f, 0.09f), {2, 0.05f, 0.8f, 1.2f})}},
        // A soft rising pair over a breath of air: being made well.
        {.Name = "HealthPackPickup", .Seconds = 0.8f, .Decibels = -20, .Space = {0.25f, 0.6f},
         .Layers = {Chime(kE5, 0.4f, 0.8f), Chime(kA5, 0.5f, 0.9f, 0.1f), Chime(kCSharp6, 0.6f, 0.7f, 0.2f),
                    Whoosh(800, 3000, 0.5f, 0.35f)}},
        // A questioning little figure that asks to be looked at.
        {.Name = "QuestItemPickup", .Seconds = 0.9f, .Decibels = -19, .Space = {0.25f, 0.7f},
         .Layers = {Chime(kA5, 0.25f), Chime(kE6, 0.25f, 1, 0.1f), Chime(kCSharp6, 0.3f, 0.8f, 0.2f),
                    Chime(kA6, 0.6f, 0.8f, 0.3f), Snap(9000, 0.05f, 0.2f, 0.3f)}},
        // A gun picked up: a slide racked back and forward.
        {.Name = "WeaponItemPickup", .Seconds = 0.5f, .Decibels = -18, .Space = {0.1f, 0.25f},
         .Layers = {Clang(1500, 0.05f, 0.7f), Snap(3000, 0.03f, 0.8f), Clang(2100, 0.07f, 0.9f, 0.16f),
                    Snap(5200, 0.025f, 0.8f, 0.16f), Thump(140, 0.1f, 0.6f, 0.16f), Chime(kE6, 0.2f, 0.25f, 0.2f)}},
    };
    // clang-format on
}

}  // namespace Content::Synth
