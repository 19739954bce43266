#pragma once

#include "content/content.h"

namespace Content {

/// What launchers fire; vehicles' guns may fire them too.
enum class ProjectileKind { Rocket, HomingRocket, Grenade, FireShell };

/// With a `BallisticProjectile`, `HomingProjectile` or `EffectAreaProjectile`.
Template ProjectileTemplate(ProjectileKind kind);
/// The smoke that a shell drags and leaves behind.
Template ShellSmoke();

}  // namespace Content
