#pragma once

#include "content/city/model/site.h"

namespace Content {

enum class Tree { Round, Blossom, Golden, Pine, Cypress, Palm };

/// With a solid trunk. Size and turn vary by the spot.
void AddTree(const Site& site, Tree kind, float scale = 1);
void AddBush(const Site& site, float radius = 0.9f);
void AddRock(const Site& site, float radius);
/// Solid, and low enough to vault.
void AddHedge(const Site& site, Rect plan, float height = 0.9f);
void AddFlowerBed(const Site& site, float radius, Color bloom);

}  // namespace Content
