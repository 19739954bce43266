#pragma once

#include "content/city/model/site.h"

namespace Content {

// Things that stand about and cannot be knocked over. Long ones run along x unless they say otherwise.

inline constexpr Vec3 kContainerSize{2.5f, 2.6f, 9};

/// Along z.
void AddContainer(const Site& site, Color color);
void AddDumpster(const Site& site);
/// An oil drum with a fire in it.
void AddBrazier(const Site& site);
void AddPicketFence(const Site& site, float length);
/// Steel mesh between posts; solid.
void AddWireFence(const Site& site, float length, float height);
void AddRailing(const Site& site, float length, Color color);
void AddPool(const Site& site, Vec2 size);
void AddLounger(const Site& site, Color color);
void AddFountain(const Site& site, float radius);
void AddFlag(const Site& site, Color color);
void AddBusShelter(const Site& site);
/// A line of little flags, whose ends hang at that height.
void AddBunting(const Site& site, float length, float height);
void AddStall(const Site& site, Color color);
/// Painted bays, side by side, for cars that stand along z.
void AddParkingBays(const Site& site, int count);
void AddFloodlight(const Site& site, float height);
void AddStorageTank(const Site& site, float radius, float height, Color color);
/// Four legs with cross braces, narrowing upwards.
Shape Lattice(float footSide, float topSide, float height, float thickness, Color color);

}  // namespace Content
