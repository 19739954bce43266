#pragma once

#include "content/art/kit/shape.h"

namespace Content {

// The street's cash machine, which the hero drills open. It stands on the origin and faces +z.

/// A kiosk about 1.7 m high with a hood over its screen, a keypad, a card slot and a tray for the notes, and a
/// sign on top.
Shape CashMachineShape();
/// The glow of its screen, apart, for a luminous material.
Shape CashMachineScreenShape();
/// Bundles of notes, about 20 cm across, standing on the origin: what lies in the tray once it is open.
Shape CashBundleShape();
/// Where the tray's floor is, in the machine's space.
inline constexpr Vec3 kCashTray{0, 0.78f, 0.27f};
/// Where the drill bites, in the machine's space.
inline constexpr Vec3 kDrillPoint{0.16f, 1.0f, 0.3f};
/// Metres up to the top of its sign.
inline constexpr float kCashMachineHeight = 1.75f;

}  // namespace Content
