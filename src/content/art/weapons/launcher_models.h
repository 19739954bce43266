#pragma once

#include "content/art/kit/shape.h"

namespace Content {

// Launchers as the guns are: the origin in the fist that holds the grip, the barrel along +z. Their shells point
// along +z from their centre.
Shape GrenadeLauncherShape();
Shape RocketLauncherShape();
Shape HomingLauncherShape();

Shape RocketShape();
Shape HomingRocketShape();
Shape GrenadeShape();
Shape FireShellShape();

}  // namespace Content
