#pragma once

#include "content/art/people/skeleton.h"
#include "engine/animation/animator.h"

namespace Content {

/// The mouth of the jet pack's right nozzle, in the model's space, and the degrees by which it points outwards.
inline constexpr Vec3 kJetNozzle{0.098f, 1.2f, -0.15f};
inline constexpr float kJetSplay = 9;

/// Adds "JetWing" to the hero's back: two wings and the jets' flames. They are folded whenever the object is switched
/// on; the animator's bool "Flying" spreads them and "Sprint" sweeps them back.
Animator& AddJetWings(const Skeleton& skeleton);

}  // namespace Content
