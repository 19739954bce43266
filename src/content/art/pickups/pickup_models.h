#pragma once

#include "content/art/kit/shape.h"

namespace Content {

// The things that lie about to be picked up. Each reads at a glance from a few metres: a coin stack, a first-aid
// case, a box of rounds, a can of stamina. They stand on the origin and are about half a metre across.

Shape CoinStackShape();
/// `size` 0, 1, 2: small, medium, large.
Shape MedKitShape(int size);
/// A box of rounds with a band of `band` and cartridges on top; `fat` for shells and rockets.
Shape AmmoBoxShape(Color band, bool fat);
Shape EnergyCanShape();
/// The glowing ring under a pickup.
Shape PickupHaloShape(Color color);

}  // namespace Content
