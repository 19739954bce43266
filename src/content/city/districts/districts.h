#pragma once

#include "content/city/layout/city_layout.h"
#include "content/city/model/site.h"

namespace Content {

// The builders of the city's parts. `world` is the site at the origin; a block's site is the middle of its land, on
// the ground, square to the world.

/// Asphalt, markings and traffic lights.
void AddStreets(const Site& world);
/// A street from z = -length / 2 to length / 2 with a crossing at the ends that ask for one.
void AddRoadway(const Site& middle, const Street& street, float length, bool crossingBehind, bool crossingAhead);
/// Kerb and sidewalk round a block's land, with its lamps, trees and furniture.
void AddSidewalks(const Site& block, Vec2 landSize, District district);
void AddOuterSidewalk(const Site& world);

void AddBlock(const Site& world, const CityBlock& block);
/// Covers land of that size, and makes it firm.
void AddLand(const Site& site, Vec2 size, Color color, Surface surface);
/// Houses side by side, facing -z; the site is the middle of their fronts.
void AddTerrace(const Site& front, float length, District district, bool startsAtCorner = false);
/// Four terraces chase each other round a courtyard, each beginning with a corner house.
void AddCourtyardBlock(const Site& block, Vec2 size, District district);

void AddPlaza(const Site& block, Vec2 size);
void AddTownSquare(const Site& block, Vec2 size);
void AddHospital(const Site& block, Vec2 size);
void AddPoliceStation(const Site& block, Vec2 size);
void AddGarage(const Site& block, Vec2 size);
void AddShop(const Site& block, Vec2 size);
void AddCinema(const Site& block, Vec2 size);
void AddSchool(const Site& block, Vec2 size);
void AddBallCourt(const Site& block, Vec2 size);
void AddScrapyard(const Site& block, Vec2 size);
void AddFactory(const Site& block, Vec2 size);
void AddPark(const Site& block, Vec2 size);
void AddMilitaryYard(const Site& block, Vec2 size);
void AddDepot(const Site& block, Vec2 size);

/// Land beyond the streets, shore, seabed and sea.
void AddCoast(const Site& world);
void AddCountryside(const Site& world);
void AddCargoPort(const Site& world);
void AddMarina(const Site& world);
void AddBeach(const Site& world);
void AddLighthouse(const Site& world);
/// Metro entrances, ramps and booster pads, wherever the places put them.
void AddWaysideStructures(const Site& world);

}  // namespace Content
