#pragma once

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/math/rotation.h"
