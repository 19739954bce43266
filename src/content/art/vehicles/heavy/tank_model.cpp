/*
 * Builds a tank out of simple solids, sized by its style, and assembles it as a tree of objects.
 * The shape functions feed MakeMeshes, whose result MeshesOf keeps by style name; AddTankModel
 * then places the meshes and records the parts that move. Wheels, gears and track pads reuse one
 * mesh on both sides. The track loop, the pads and the wheels' places depend on the same thickness
 * and wheel radius, so that the wheels stand on the inside of the lower run. Paint comes from the
 * renderer's material, other colours from the shapes.
 */
#include <map>

#include "content/art/kit/models.h"
#include "content/art/kit/painting.h"
#include "content/art/kit/solids.h"
#include "content/art/vehicles/cars/car_model.h"
#include "content/art/vehicles/heavy/heavy_models.h"

namespace Content {
namespace {

// Used by the loop, the pads and TankWheelPlaces alike; a change in just one of them would sink
// the wheels into the track or lift them off it.
constexpr float kTrackThickness = 0.12f;
/// The paint's material gives the colour.
constexpr Color kPaint = Colors::White;
constexpr float kBellyHeight = 0.5f;  ///< The hull's underside.
constexpr int kTrackTiles = 14;       ///< Repeats of the links' texture along the track.

// The track's outer edge is flush with the hull's side: 3.3 / 2 - 0.62 / 2 gives 1.34.
float TrackX(const TankStyle& style) { return style.HullWidth / 2 - style.TrackWidth / 2; }
float HullTop(const TankStyle& style) { return kBellyHeight + style.HullHeight; }

/// Painted, then bare: the materials' order.
struct Parts {
    Shape Paint, Trim;
};

// Paint first, then trim, as in AddPainted's list of materials; the two orders have to agree.
MeshPtr MeshOf(const Parts& parts) {
    const std::array shapes{parts.Paint, parts.Trim};
    return std::make_shared<Mesh>(ToMeshData(shapes));
}

MeshRenderer& AddPainted(Object& object, MeshPtr mesh, Color paint) {
    MeshRenderer& renderer = AddModel(object, std::move(mesh));
    renderer.Materials = {CarPaint(paint), MatteMaterial()};
    return renderer;
}

Parts Hull(const TankStyle& style) {
    // Half the width of the lower hull, which fits between the tracks with 0.02 m to spare on each
    // side: 1.65 - 0.62 - 0.02 = 1.01, while the track's inner edge is at 1.03.
    const float w = style.HullWidth / 2 - style.TrackWidth - 0.02f, l = style.HullLength / 2;
    const float top = HullTop(style);
    // The upper hull overhangs the tracks as fenders; the glacis slopes up to the driver's plate.
    Parts hull;
    hull.Paint = TaperedBox({w * 2, style.HullLength - 0.7f}, {w * 2, style.HullLength - 0.2f}, 0.55f, kPaint)
                     .Move({0, kBellyHeight - 0.1f, 0});
    // Points are z, then height above the upper hull's lower edge. The highest is 0.62, which is
    // why the extrusion is moved to top - 0.62: its deck then ends exactly at HullTop, where the
    // turret stands.
    const Outline side{{-l, 0},           {l - 1.3f, 0},       {l, 0.22f}, {l - 0.1f, 0.42f},
                       {l - 1.4f, 0.62f}, {-l + 0.05f, 0.62f}, {-l, 0.4f}};
    hull.Paint.Add(SideExtrusion(side, style.HullWidth, kPaint, 0.04f).Move({0, top - 0.62f, 0}));
    // Stowage boxes on the fenders, and the engine deck's grille.
    for (const float x : {-1.0f, 1.0f}) {
        hull.Trim.Add(BevelledBox({0.45f, 0.28f, 1.6f}, 0.04f, style.Trim)
                          .Move({x * (style.HullWidth / 2 - 0.3f), top + 0.14f, -l + 1.4f}));
    }
    for (int i = 0; i < 5; ++i) {
        hull.Trim.Add(Box({1.5f, 0.04f, 0.08f}, Palette::Charcoal).Move({0, top + 0.02f, -l + 0.4f + 0.2f * i}));
    }
    // At top - 0.2 the side outline is 0.42 high and its front lies at l - 0.1. The lamp's middle
    // is 0.05 m behind that, so about half of the ball stands out.
    hull.Trim.Add(Ball(0.1f, Palette::LampLight, 8).Move({-w + 0.1f, top - 0.2f, l - 0.15f}));
    hull.Trim.Add(Ball(0.1f, Palette::LampLight, 8).Move({w - 0.1f, top - 0.2f, l - 0.15f}));
    return hull;
}

Shape Exhausts(const TankStyle& style) {
    const float l = style.HullLength / 2, top = HullTop(style);
    Shape pipes;
    // AddTankModel puts the exhaust point at the rear end of the pipe on the +x side, so move both
    // together.
    pipes.AddPair(Rod({0.55f, top - 0.3f, -l - 0.05f}, {0.55f, top - 0.3f, -l - 0.3f}, 0.1f, 0.12f, Palette::Rust, 8));
    pipes.Add(BevelledBox({1.6f, 0.3f, 0.2f}, 0.04f, Palette::Gunmetal).Move({0, top - 0.3f, -l + 0.02f}));
    return pipes;
}

/// The loop of the track, seen from its side: over the idler in front, the sprocket behind and the road wheels below.
Shape TrackLoop(const TankStyle& style) {
    const float l = style.HullLength / 2, r = style.WheelRadius;
    // The loop's inside leaves 2r + 0.13 below the upper run, and the road wheels reach up to 2r +
    // 0.12, so they just fit under it.
    const float bottom = 0, top = r * 2 + 0.25f;
    const Outline outer = SmoothLoop({{-l + 0.05f, top - 0.2f},
                                      {-l + 0.35f, top},
                                      {l - 0.35f, top},
                                      {l + 0.02f, top - 0.3f},
                                      {l - 0.55f, bottom},
                                      {-l + 0.55f, bottom}},
                                     4);
    Shape loop = SideExtrusion(WithHole(outer, Inset(outer, kTrackThickness)), style.TrackWidth, Palette::Charcoal);
    // The argument is the length of one repeat. The loop is taken as about 2.2 hull lengths
    // around: 6.6 * 2.2 / 14 gives roughly 1.04 m.
    return loop.ProjectUv(style.HullLength * 2.2f / kTrackTiles);
}

Shape RoadWheel(const TankStyle& style) {
    const float r = style.WheelRadius, w = style.TrackWidth * 0.8f;
    // Cylinders stand along y, so the quarter turn about z lays the axle along x. The inner discs
    // are each a little wider than the one around them, which makes them stand out from its face.
    Shape wheel = Cylinder(r, w, Palette::Gunmetal, 14).Turn(0, 0, 90);
    wheel.Add(Cylinder(r * 0.55f, w + 0.04f, style.Trim, 10).Turn(0, 0, 90));
    wheel.Add(Cylinder(r * 0.15f, w + 0.1f, Palette::Steel, 8).Turn(0, 0, 90));
    // A gap between the pair of tyres shows the wheel turning.
    wheel.Add(Box({w + 0.02f, r * 0.2f, r * 1.9f}, Palette::Charcoal));
    return wheel;
}

Shape Gear(const TankStyle& style, bool sprocket) {
    const float r = style.WheelRadius * 0.8f, w = style.TrackWidth * 0.7f;
    Shape gear = Cylinder(r, w, sprocket ? Palette::Steel : Palette::Gunmetal, sprocket ? 10 : 14).Turn(0, 0, 90);
    gear.Add(Cylinder(r * 0.45f, w + 0.06f, style.Trim, 8).Turn(0, 0, 90));
    if (sprocket) {
        // Each bar crosses the whole gear, so four of them, 45 degrees apart, give eight teeth.
        // They reach 0.1r beyond the rim.
        for (int i = 0; i < 4; ++i) gear.Add(Box({w + 0.02f, 0.1f, r * 2.2f}, Palette::Steel).Turn(45.0f * i, 0, 0));
    }
    return gear;
}

Shape TrackPad(const TankStyle& style) {
    // The pad is 0.02 m thicker than the track and centred in it, so it shows 0.01 m above and
    // below the lower run instead of sharing its faces.
    return BevelledBox({style.TrackWidth, kTrackThickness + 0.02f, style.WheelRadius * 1.5f}, 0.02f, Palette::Charcoal)
        .Move({0, kTrackThickness / 2, 0});
}

Parts TurretShape(const TankStyle& style) {
    const float r = style.TurretRadius, h = style.TurretHeight;
    // A low, faceted turret with a bustle behind.
    const Outline plan{{-r * 0.55f, r * 1.05f}, {r * 0.55f, r * 1.05f},  {r, r * 0.35f},  {r, -r * 0.7f},
                       {r * 0.7f, -r * 1.25f},  {-r * 0.7f, -r * 1.25f}, {-r, -r * 0.7f}, {-r, r * 0.35f}};
    const Outline topPlan = Inset(plan, 0.16f);
    // The walls are upright up to 0.55 of the height and then lean in by 0.16 m. The origin is the
    // middle of the base, about which the turret turns.
    std::vector<Ring> rings{Ring::AtY(0, plan, kPaint), Ring::AtY(h * 0.55f, plan, kPaint),
                            Ring::AtY(h, topPlan, kPaint)};
    Parts turret{.Paint = Loft(rings, 0)};
    turret.Trim.Add(Cylinder(0.36f, 0.12f, style.Trim, 10).Move({-r * 0.35f, h + 0.06f, -r * 0.25f}));
    turret.Trim.Add(Cylinder(0.28f, 0.2f, style.Trim, 8).Move({r * 0.4f, h + 0.1f, -r * 0.1f}));
    turret.Trim.Add(
        Rod({-r * 0.7f, h, -r * 1.0f}, {-r * 0.7f, h + 1.6f, -r * 1.05f}, 0.02f, 0.012f, Palette::Charcoal, 4));
    return turret;
}

Parts BarrelShape(const TankStyle& style) {
    const float length = style.BarrelLength;
    Parts barrel{.Paint = Rod({0, 0, 0.2f}, {0, 0, length}, 0.12f, 0.09f, kPaint, 10)};
    // The mantlet is centred on the barrel's origin, where the gun pitches, so its front and back
    // stay around the turret's front plate.
    barrel.Trim = BevelledBox({0.62f, 0.48f, 0.5f}, 0.08f, style.Trim);
    barrel.Trim.Add(Rod({0, 0, length * 0.45f}, {0, 0, length * 0.62f}, 0.14f, 0.14f, style.Trim, 10));
    barrel.Trim.Add(Rod({0, 0, length - 0.05f}, {0, 0, length + 0.3f}, 0.15f, 0.15f, Palette::Gunmetal, 8));
    return barrel;
}

TexturePtr TrackTexture() {
    static const TexturePtr texture = ToTexture("Track Links", {32, 32}, [] {
        Painting links(32, 32, Palette::Charcoal);
        // The two bars start 16 rows apart in a texture of 32, so their spacing stays even across
        // the seam between repeats.
        links.Fill({0, 0, 32, 6}, Palette::Gunmetal).Fill({0, 16, 32, 6}, Palette::Gunmetal);
        links.Fill({13, 0, 6, 32}, Palette::Steel.WithAlpha(0.35f));
        return links;
    });
    return texture;
}

struct TankMeshes {
    MeshPtr Hull, Track, Wheel, Idler, Sprocket, Pad, Turret, Barrel;
};

TankMeshes MakeMeshes(const TankStyle& style) {
    Parts hull = Hull(style);
    hull.Trim.Add(Exhausts(style));
    return {.Hull = MeshOf(hull),
            .Track = ToMesh(TrackLoop(style)),
            .Wheel = ToMesh(RoadWheel(style)),
            .Idler = ToMesh(Gear(style, false)),
            .Sprocket = ToMesh(Gear(style, true)),
            .Pad = ToMesh(TrackPad(style)),
            .Turret = MeshOf(TurretShape(style)),
            .Barrel = MeshOf(BarrelShape(style))};
}

const TankMeshes& MeshesOf(const TankStyle& style) {
    // Keyed by name alone, so a style's sizes and trim must not change under a name that has
    // already been built. The name's text has to outlive the map.
    static std::map<std::string_view, TankMeshes> made;
    if (!made.contains(style.Name)) made[style.Name] = MakeMeshes(style);
    return made[style.Name];
}

}  // namespace

std::vector<Vec3> TankWheelPlaces(const TankStyle& style) {
    const float span = style.HullLength - 2.4f;
    std::vector<Vec3> places;
    for (int i = 0; i < style.RoadWheels; ++i) {
        // Runs from front to back and needs at least two wheels, for the spacing divides by their
        // number less one. Five wheels under a 6.6 m hull have a span of 4.2 and stand at z = 2.1,
        // 1.05, 0, -1.05 and -2.1. The 2.4 m taken off leaves room for the gears at both ends.
        const float z = span / 2 - span * static_cast<float>(i) / static_cast<float>(style.RoadWheels - 1);
        places.push_back({-TrackX(style), style.WheelRadius + kTrackThickness, z});
    }
    return places;
}

Vec3 TankTurretPlace(const TankStyle& style) { return {0, HullTop(style), 0.2f}; }

TankModel AddTankModel(Object& parent, const TankStyle& style) {
    const TankMeshes& meshes = MeshesOf(style);
    TankModel model;
    model.Painted.emplace_back(AddPainted(parent.AddChild("Hull"), meshes.Hull, style.Paint));
    const float gearY = style.WheelRadius * 1.35f, gearZ = style.HullLength / 2 - 0.35f;
    for (const int side : {0, 1}) {
        const float x = side == 0 ? -TrackX(style) : TrackX(style);
        Object& track = parent.AddChild(side == 0 ? "LeftTrack" : "RightTrack", {x, 0, 0});
        MeshRenderer& links = AddModel(track, meshes.Track);
        // Its own, for its links scroll as it drives.
        auto material = std::make_shared<Material>();
        material->SetTexture(TrackTexture());
        links.Materials = {material};
        model.Tracks[side] = links;

        for (Vec3 place : TankWheelPlaces(style)) {
            // The places are those of the left side, so x is replaced for the right one.
            place.x = x;
            Object& wheel = parent.AddChild("Road Wheel", place);
            AddModel(wheel, meshes.Wheel);
            model.RoadWheels[side].emplace_back(wheel);
            // The pad hangs under the track, which already carries x, and takes its wheel's z.
            // Entry i of TrackBones therefore belongs to entry i of RoadWheels.
            Object& pad = track.AddChild("Track Bone", {0, 0, place.z});
            AddModel(pad, meshes.Pad, MatteMaterial());
            model.TrackBones[side].emplace_back(pad);
        }
        // The idler goes in first: Gears[side][0] is in front and Gears[side][1] behind.
        for (const bool front : {true, false}) {
            Object& gear = parent.AddChild(front ? "Idler" : "Sprocket", {x, gearY, front ? gearZ : -gearZ});
            AddModel(gear, front ? meshes.Idler : meshes.Sprocket);
            model.Gears[side].emplace_back(gear);
        }
    }
    model.Exhaust = parent.AddChild("Exhaust", {0.55f, HullTop(style) - 0.3f, -style.HullLength / 2 - 0.3f});
    // Back and upwards, about 31 degrees above the level.
    model.Exhaust->SetForward(kBack + kUp * 0.6f);

    model.Turret = parent.AddChild("Turret", TankTurretPlace(style));
    model.Painted.emplace_back(AddPainted(*model.Turret, meshes.Turret, style.Paint));
    model.Barrel = model.Turret->AddChild("Barrel", {0, style.TurretHeight * 0.5f, style.TurretRadius * 1.0f});
    model.Painted.emplace_back(AddPainted(*model.Barrel, meshes.Barrel, style.Paint));
    // Just beyond the muzzle brake, which ends at BarrelLength + 0.3. As a child of the barrel, it
    // follows both the turret's turn and the gun's pitch.
    model.Muzzle = model.Barrel->AddChild("Muzzle", {0, 0, style.BarrelLength + 0.35f});
    return model;
}

}  // namespace Content
