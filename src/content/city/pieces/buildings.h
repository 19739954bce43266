#pragma once

#include "content/city/layout/city_layout.h"
#include "content/city/pieces/roofs.h"

namespace Content {

// A building's site is the middle of its plot, and `size` is (along the street, back from it).

/// On a corner plot the left wall is on a street too.
enum class Plot { Between, Corner };

/// One of a terrace, in the manner of its district.
void AddTownHouse(const Site& site, Vec2 size, District district, Plot plot);
/// Metres along the street that such a house likes, and back from it.
Vec2 TownHouseSize(District district);
/// Two floors of shops or lobby to stand a tower on. Returns the site of its roof.
Site AddPodium(const Site& site, Vec2 size, Color color);

/// Never the same for neighbouring blocks.
std::string_view PickByBlock(const Site& site, std::span<const std::string_view> names);

enum class Tower { Stepped, Round, Blade, Slab, Stacked };
void AddTower(const Site& site, float side, int floors, Tower kind);

void AddHotel(const Site& site, Vec2 size);
/// With its porch; it fits into 13 x 13 m.
void AddCottage(const Site& site);
void AddWarehouse(const Site& site, Vec2 size, Color color);
/// Plain solid floors of windows under a flat roof. Returns the site of the roof.
Site AddWing(const Site& site, const Outline& plan, int floors, Surface facade, Color color,
             Color trim = Palette::Cream);
/// The same over a ground floor with `frontage` on its first `streetWalls` walls, counted from the front to the left.
Site AddFrontedWing(const Site& site, Vec2 size, int floors, Surface facade, Color color, SignKind frontage,
                    int streetWalls = 1);

}  // namespace Content
