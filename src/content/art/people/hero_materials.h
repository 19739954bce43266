#pragma once

#include "engine/render/material.h"

namespace Content {

// Both glow a little, so that the hero keeps his colours in the shade and stands out at night.
Engine::MaterialPtr HeroCloth();
Engine::MaterialPtr HeroArmour();

}  // namespace Content
