#pragma once

// What nearly every rule of the game needs of the engine.

#include "engine/base/per_run.h"
#include "engine/math/random.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace Game {
using namespace Engine;
}
