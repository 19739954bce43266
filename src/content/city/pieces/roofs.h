#pragma once

#include "content/city/pieces/walls.h"

namespace Content {

// A "roof" site stands in the middle of a building, at the top of its walls. Sizes are (x, z).

/// With a cornice and a rim low enough to step over.
void AddFlatRoof(const Site& roof, const Outline& plan, Color trim, Color deck);
/// The ridge runs along x.
void AddGableRoof(const Site& roof, Vec2 size, float rise, Color wall, Color tiles);
/// Slopes in on all sides by `run`; half the shorter side or more closes it.
void AddHipRoof(const Site& roof, Vec2 size, float rise, float run, Color tiles);
/// A half barrel along z.
void AddVaultedRoof(const Site& roof, Vec2 size, float rise, Color ends, Color sheets);

/// Whatever collects on a flat roof: stair heads, tanks, coolers, panels, gardens.
void AddRoofGear(const Site& roof, Vec2 size);
void AddChimney(const Site& site, float height);
void AddWaterTank(const Site& site, float scale = 1);
/// With a red light at its tip.
void AddMast(const Site& site, float height);
void AddBillboard(const Site& site);
void AddHelipad(const Site& site, float radius);

}  // namespace Content
