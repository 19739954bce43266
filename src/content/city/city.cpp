/*
 * Turns the city's model into scene objects under one root, in slices so that a loading screen can
 * advance between them. The model is grown first, then come the tiles, and last the surroundings,
 * props, water, outer walls, boosters and navigation. Looks, colliders and trees are made by
 * helpers from the tile data, while the invisible volumes are made here. Navigation gets a
 * function rather than finished geometry, and that function reads the same shared model.
 */
#include "content/city/city.h"

#include "content/art/kit/models.h"
#include "content/city/city_objects.h"
#include "content/city/layout/coast.h"
#include "content/city/layout/places.h"
#include "engine/navigation/navigation.h"
#include "game/core/environment/material_motions.h"

namespace Content {
namespace {

/// The object's height is the water's surface.
void AddWaterVolume(Object& parent, std::string name, Rect area, float surface, float depth) {
    Object& water = parent.AddChild(std::move(name), FromXZ(area.Center(), surface));
    water.SetLayer(Layer::Water);
    // The box hangs below its object: shifted down by half its depth, its top face lies at the
    // surface. With a depth of 4 it reaches from the surface to 4 below.
    water.Add<BoxCollider>(FromXZ(area.Size(), depth), Vec3{0, -depth / 2, 0}).SetTrigger(true);
}

/// Water triggers are all that a swimmer's sensors see, so the sea's keep clear of the pond and, with it, the streets.
void AddWater(Object& city, const CityTile& sea) {
    constexpr float kInland = 225, kDrift = 0.012f;
    Object& water = city.AddChild("Sea");
    // AddLooks returns an empty Ref for a tile without shapes, so the sea must have at least one.
    AddLooks(water, sea)->CastsShadows = false;
    water.Add<WaterAnimator>().scrollSpeed = kDrift;
    const float edge = kCityExtent / 2, band = edge - kInland;
    // A frame of four strips round a square of 450 by 450. The first two run the full width, and
    // the other two fill only the gap between them, so no corner is covered twice.
    for (const Rect area : {Rect{-edge, -edge, kCityExtent, band},
                            {-edge, kInland, kCityExtent, band},
                            {-edge, -kInland, band, 2 * kInland},
                            {kInland, -kInland, band, 2 * kInland}}) {
        AddWaterVolume(water, "Deep Water", area, kSeaLevel, kSeaLevel - kSeabedLevel);
    }
    AddWaterVolume(city, "Pond", BoundsOf(PondOutline()), kPondLevel, kPondDepth);
}

/// Unseen walls keep the player, and the camera behind him, inside the sectors.
void AddLimits(Object& city) {
    constexpr float kReach = kCityExtent / 2 - 18, kThickness = 30, kHeight = 3000;
    Object& limits = city.AddChild("Limits");
    limits.SetLayer(Layer::IgnoreRaycast);
    for (int side = 0; side < 4; ++side) {
        Object& wall = limits.AddChild("Limit", kZero, Yaw(side * 90.0f));
        // One wall, turned by quarter turns, serves all four sides. Its inner face stands 18
        // inside the city's edge, its thickness goes outwards, and it rises from the seabed.
        wall.Add<BoxCollider>(Vec3{kCityExtent, kHeight, kThickness},
                              Vec3{0, kHeight / 2 + kSeabedLevel, kReach + kThickness / 2});
    }
}

void AddBoosters(Object& city) {
    constexpr Vec3 kSize{3.3f, 1.5f, 7};
    for (const Place& place : Places()) {
        if (place.Kind != PlaceKind::Booster) continue;
        Object& pad = city.AddChild(std::string(place.Name), place.Position, place.Rotation());
        pad.SetLayer(Layer::IgnoreRaycast);
        pad.SetTag("Booster");
        pad.Add<BoxCollider>(kSize, Vec3{0, kSize.y / 2, 0}).SetTrigger(true);
    }
}

void AddToNavigation(NavGeometry& geometry, const Shape& shape, NavArea area) {
    for (std::size_t i = 0; i < shape.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return shape.Vertices[shape.Indices[i + n]].Position; };
        const float top = std::max({corner(0).y, corner(1).y, corner(2).y});
        // The highest corner decides, so a triangle that pokes out of the water at one corner
        // stays land. The pond's level counts only in the park, since low ground elsewhere may lie
        // beneath that level and still be dry.
        const bool isUnderWater =
            top <= kSeaLevel || (top <= kPondLevel && DistrictAt(XZ(corner(0))) == District::Park);
        geometry.AddTriangle(corner(0), corner(1), corner(2), isUnderWater ? NavArea::Water : area);
    }
}

NavGeometry CityNavigation() {
    NavGeometry geometry;
    const auto add = [&](const CityTile& tile) {
        AddToNavigation(geometry, tile.Ground, NavArea::Terrain);
        AddToNavigation(geometry, tile.Solids, NavArea::Walkable);
        for (const Bounds& box : tile.Boxes) geometry.AddSolidBox(box.Center(), box.Size());
    };
    // The sea's own tile is left out: water areas come from the ground beneath the surface, as
    // sorted in AddToNavigation.
    add(WholeCity().Surroundings);
    for (const auto& [cell, tile] : WholeCity().Tiles) add(tile);
    return geometry;
}

}  // namespace

Slices BuildCity(Scene& scene) {
    constexpr float kModelShare = 0.8f;
    for (float done = 0; done < 1;) {
        done = GrowWholeCity();
        // Growth fills the first 0.8 of the progress: half grown reports 0.4. The model is read
        // only after the loop, when it is complete.
        co_yield done* kModelShare;
    }
    const CityModel& model = WholeCity();
    Object& city = scene.Add("City");
    for (const auto& [cell, tile] : model.Tiles) {
        Object& object = city.AddChild(fmt::format("Tile {} {}", cell.first, cell.second));
        AddLooks(object, tile);
        AddColliders(object, tile);
        AddTrees(object, tile);
    }
    // Halfway through what remains, that is 0.9.
    co_yield (kModelShare + 1) / 2;

    Object& surroundings = city.AddChild("Surroundings");
    AddLooks(surroundings, model.Surroundings)->CastsShadows = false;
    AddColliders(surroundings, model.Surroundings);
    AddTrees(surroundings, model.Surroundings);
    AddProps(city.AddChild("Props"), model.Props);
    AddSpinners(city, model.Spinners);
    AddWater(city, model.Sea);
    AddLimits(city);
    AddBoosters(city);
    city.AddChild("Navigation").Add<NavSurface>().Source = CityNavigation;
}

}  // namespace Content
