/*
 * Models one street crossing with four blocks around it, two cars, a traffic light and towers
 * behind. The model is made once, on first use, and both the visible objects and the light map are
 * read from that one copy, so they cannot disagree. Everything is placed around the middle of the
 * crossing, and `kArea` bounds both the asphalt and the light map.
 */
#include "content/art/kit/models.h"
#include "content/art/vehicles/cars/car_shapes.h"
#include "content/city/city.h"
#include "content/city/city_objects.h"
#include "content/city/districts/districts.h"
#include "content/city/pieces/buildings.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"

namespace Content {
namespace {

constexpr float kLand = 44;
constexpr float kHalfStreet = kLaneWidth + 2;
constexpr float kBlockCentre = kHalfStreet + kSidewalkWidth + kLand / 2;
constexpr Rect kArea = Centred(4 * kBlockCentre, 4 * kBlockCentre);

void AddGreen(const Site& block) {
    AddLand(block, Vec2{kLand}, Palette::Grass, Surface::Grain);
    AddFountain(block, 4);
    // Trees take three corners; the fourth, towards +x and +z, is left for the flower bed.
    for (const Vec2& spot : {Vec2{-14, 14}, {14, -14}, {-14, -14}})
        AddTree(block.At(FromXZ(spot)), Tree::Blossom, 1.2f);
    AddFlowerBed(block.At(17, 17), 2.4f, Palette::Pink);
}

CityModel MakeStreetCorner() {
    CityModel model;
    const Site world(model);
    world.Add(Patch(kArea, Palette::Asphalt, -1), Seen::Always, Surface::Grain);
    for (int quarter = 0; quarter < 4; ++quarter) {
        const Site turned = world.At(kZero, quarter * 90.0f);
        // Centred on the block and as long as its land with both sidewalks, so it begins at
        // `kHalfStreet`, exactly where the crossing ends.
        AddRoadway(turned.At(0, kBlockCentre), {}, kLand + 2 * kSidewalkWidth, true, false);
        // Houses close the view along each street.
        AddTerrace(turned.At(0, kArea.Max().y), kLand, District::Midtown);
        const Site block = turned.At({kBlockCentre, kGroundLevel, kBlockCentre});
        // Quarter 0 is Midtown and the rest Old Town; quarter 2 still gets Old Town sidewalks
        // around its green.
        const District district = quarter == 0 ? District::Midtown : District::OldTown;
        AddSidewalks(block, Vec2{kLand}, district);
        quarter == 2 ? AddGreen(block.Upright()) : AddCourtyardBlock(block, Vec2{kLand}, district);
    }
    world.At(2, -13).Add(CarShape(CarKind::Hatchback, Palette::Coral));
    world.At(19, 4.4f, -90).Add(CarShape(CarKind::Saloon, Palette::Teal));
    world.Prop(PropKind::TrafficLight, {kHalfStreet + 1, kGroundLevel, -kHalfStreet - kStopLine});
    // The first entry spells out its type because the loop takes the list's type from it; the
    // others convert.
    for (const auto& [x, z, kind] :
         {std::tuple{85, 80, Tower::Stepped}, {40, 105, Tower::Round}, {110, 35, Tower::Blade}}) {
        AddTower(world.At(x, z), 22, 18, kind);
    }
    return model;
}

const CityModel& StreetCorner() {
    static const CityModel model = MakeStreetCorner();
    return model;
}

}  // namespace

void BuildStreetCorner(Object& parent) {
    const CityModel& model = StreetCorner();
    AddLooks(parent.AddChild("Asphalt"), model.Surroundings);
    for (const auto& [cell, tile] : model.Tiles) AddLooks(parent.AddChild("Quarter"), tile);
    AddProps(parent.AddChild("Props"), model.Props);
}

LightMap StreetCornerLightMap(bool night) {
    constexpr int kPixels = 256;
    return LightMapOf(StreetCorner(), kArea, kPixels, night);
}

}  // namespace Content
