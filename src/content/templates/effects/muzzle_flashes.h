#pragma once

#include "content/content.h"

namespace Content {

enum class ShotKind { Gun, Laser, AlternativeLaser };

/// An emitter with a `GunSFX`; one copy serves all shots of its kind.
Template MuzzleFlash(ShotKind kind);

/// A gun's round for show, which flies on by itself and hurts nobody. A gun that has one leaves traces; the weapon
/// manager draws them all alike, so the round itself is never fired.
Template BulletTracer();

}  // namespace Content
