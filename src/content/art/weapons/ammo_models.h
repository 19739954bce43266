#pragma once

#include "content/art/kit/shape.h"
#include "content/content.h"
#include "engine/ui/sprite.h"
#include "game/combat/weapons/weapon_types.h"

namespace Content {

/// A few rounds of the kind, standing or lying side by side: cartridges, shells, rockets, grenades or cells.
Shape AmmoShape(AmmoTypes type);
/// The shop's picture of a pack of them.
Ui::Sprite AmmoIcon(AmmoTypes type);

}  // namespace Content
