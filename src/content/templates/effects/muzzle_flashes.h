#pragma once

#include "content/content.h"

namespace Content {

enum class ShotKind { Gun, Laser, AlternativeLaser };

/// An emitter with a `GunSFX`; one copy serves all shots of its kind.
Template MuzzleFlash(ShotKind kind);

}  // namespace Content
