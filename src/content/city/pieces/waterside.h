#pragma once

#include "content/city/model/site.h"

namespace Content {

enum class Boat { Yacht, Launch, Tug };

/// Bow along +z and waterline at y = 0; `size` is (beam, freeboard, length).
Shape Hull(Vec3 size, Color topsides, Color bottom, Color deck);
/// The site is on the water.
void AddBoat(const Site& site, Boat kind);
/// A deck on piles that runs out along +z from the site, at its height.
void AddPier(const Site& site, Vec2 size);

}  // namespace Content
