#pragma once

#include "content/content.h"
#include "engine/animation/animator.h"

namespace Content {

/// The creatures that the hero may ride, each hidden, with its own animator: a dinosaur ("runspeed", "dowalk",
/// "dobite"), a horse ("walk", "run") and a dragon ("speed").
struct Mounts {
    Animator &Dino, &Horse, &Dragon;
};
Mounts AddMounts(Object& hero);

}  // namespace Content
