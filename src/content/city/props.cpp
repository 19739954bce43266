/*
 * Turns a table of street furniture into templates and lights. A row of kProps names the function
 * that models the prop and gives its collider, weight, view distance and extras, and PropKind is
 * the index into it. Registration defines a template for every row; when one is built, BuildProp
 * makes the kind's mesh on first use, shares it from then on, and adds collider, canopy, signal
 * lamps or swaying cloth as the row asks. LightOf reads the same row to place a lamp's pool of
 * light in the city. The gate has no row, so it is turned aside before the table is read.
 */
#include "content/city/props.h"

#include "content/art/kit/models.h"
#include "content/city/city_materials.h"
#include "content/city/layout/city_layout.h"
#include "content/city/pieces/walls.h"
#include "content/tables/layers.h"
#include "content/templates/scenery/gate.h"
#include "engine/animation/clip_builder.h"
#include "engine/animation/clip_player.h"
#include "game/camera/collision/camera_collision.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/population/traffic/traffic_light.h"

namespace Content {
namespace {

using namespace Palette;

// From the foot of the post: the head hangs 3.6 to the left, over the lanes.
constexpr Vec3 kSignalHead{-3.6f, 5.3f, 0};
constexpr float kSignalPitch = 0.44f;
// From top to bottom. The index doubles as the TrafficLightColor in AddSignalLamps, so the order
// has to follow that enum.
constexpr std::pair<const char*, Color> kSignals[] = {{"Red", Red}, {"Yellow", Amber}, {"Green", Color::Hex(0x3CF08C)}};

// Gives unlit parts the same surface as glowing ones, so that a prop with a lamp is still one mesh
// with one material.
Shape Unlit(Shape shape) { return Glowing(std::move(shape), Neon::Off); }

Shape StreetLamp() {
    Shape post = Lathe({{0.17f, 0}, {0.15f, 0.9f}, {0.09f, 1.1f}, {0.07f, 6.2f}}, Slate, 5);
    post.Add(Strut({0, 6.1f, 0}, {0, 6.9f, -0.6f}, 0.13f, Slate))
        .Add(Strut({0, 6.88f, -0.55f}, {0, 7, -1.6f}, 0.12f, Slate));
    post.Add(TaperedBox({0.42f, 1}, {0.22f, 0.7f}, 0.16f, Slate).Move({0, 6.93f, -1.9f}));
    // The glowing box ends at 6.93, where the hood begins, so the light shows below and around the
    // hood's foot.
    return Unlit(post).Add(
        Glowing(TaperedBox({0.24f, 0.6f}, {0.36f, 0.85f}, 0.14f, Cream).Move({0, 6.79f, -1.9f}), Neon::Warm));
}

Shape Lantern() {
    const Color iron = Pine.Shaded(0.6f);
    Shape post = Lathe({{0.18f, 0}, {0.13f, 0.8f}, {0.07f, 1}, {0.05f, 3.5f}}, iron, 5);
    post.Add(Lathe({{0, 4.05f}, {0.42f, 4.05f}, {0, 4.45f}}, iron, 4).Flat());
    return Unlit(post).Add(Glowing(Lathe({{0.16f, 3.45f}, {0.32f, 4.05f}}, Cream, 4).Flat(), Neon::Warm));
}

Shape Bench() {
    Shape bench = Box({1.9f, 0.07f, 0.5f}, Wood).Move({0, 0.46f, -0.03f});
    // The offset grows with the height, so the upper board sits further back and the backrest
    // leans.
    for (const float y : {0.66f, 0.86f}) bench.Add(Box({1.9f, 0.15f, 0.05f}, Wood).Move({0, y, 0.14f + y * 0.14f}));
    return Unlit(bench.AddPair(
        SideExtrusion({{-0.28f, 0}, {-0.24f, 0.43f}, {0.24f, 0.43f}, {0.29f, 0.92f}, {0.34f, 0}}, 0.07f, Gunmetal)
            .Move({0.78f, 0, 0})));
}

Shape Bin() {
    return Unlit(Lathe({{0.24f, 0}, {0.31f, 0.78f}}, Teal.Shaded(0.85f), 7)
                     .Add(Lathe({{0.34f, 0.76f}, {0.26f, 0.98f}, {0, 1.02f}}, Gunmetal, 7)));
}

Shape Hydrant() {
    return Unlit(Lathe({{0.2f, 0}, {0.13f, 0.1f}, {0.13f, 0.58f}, {0.19f, 0.62f}, {0, 0.82f}}, Red, 6)
                     .Add(Rod({-0.24f, 0.44f, 0}, {0.24f, 0.44f, 0}, 0.07f, 0.07f, Chrome, 5)));
}

Shape Postbox() {
    Shape box = Extrusion(Symmetric({{0.28f, 0.5f}, {0.28f, 1.1f}, {0.15f, 1.28f}}), 0.45f, Amber)
                    .Add(Sides(Corners(Centred(0.16f, 0.16f)), 0, 0.5f, Gunmetal));
    // The box is 0.45 deep, so its front is at -0.225. Panel adds its own 0.04, which brings the
    // slot to -0.23, just clear of it.
    return Unlit(box.Add(Panel({-0.18f, 1, 0.36f, 0.07f}, Charcoal).Move({0, 0, -0.19f})));
}

Shape Cone() {
    Shape cone = Slab(Centred(0.46f, 0.46f), 0, 0.05f, Orange).Add(Lathe({{0.18f, 0}, {0.12f, 0.3f}}, Orange, 6));
    return Unlit(
        cone.Add(Lathe({{0.12f, 0.3f}, {0.08f, 0.46f}}, White, 6)).Add(Lathe({{0.08f, 0.46f}, {0, 0.76f}}, Orange, 6)));
}

Shape Barrel() {
    // The white band is 0.015 wider than the drum, enough to show, and has the same 8 sides so
    // that the flats line up.
    return Unlit(
        Cylinder(0.34f, 1, Blue, 8).Move({0, 0.5f, 0}).Add(Lathe({{0.355f, 0.38f}, {0.355f, 0.62f}}, White, 8)));
}

Shape Crate() {
    Shape crate = Box(kOne, Wood).Move({0, 0.5f, 0});
    for (const float y : {0.0f, 0.86f}) crate.Add(Sides(Corners(Centred(1.05f, 1.05f)), y, y + 0.14f, Bark));
    // One diagonal brace, modelled on the front face and turned by 90 degrees for each of the four
    // sides.
    for (int i = 0; i < 4; ++i)
        crate.Add(Strut({-0.45f, 0.1f, -0.5f}, {0.45f, 0.9f, -0.5f}, 0.1f, Bark), kZero, Yaw(i * 90.0f));
    return Unlit(crate);
}

/// Striped cloth over its pole's top, `lift` metres above the ground.
Shape Canopy(Color color, float lift) {
    Shape cloth = Lathe({{1.45f, lift - 0.55f}, {0, lift + 0.05f}}, color, 8).Flat();
    // Counts eighths of a turn: a heading of 45 gives 1 and the colour, 90 gives 2 and white.
    // Eight is even, so the stripes alternate all the way round.
    cloth.PaintFaces(
        [&](const ShapeVertex& face) { return RoundToInt(Heading(face.Position) / 45) % 2 ? color : White; });
    return Unlit(cloth.TwoSided());
}

Shape Umbrella(Color color) { return Canopy(color, 2.65f).Add(Unlit(Strut(kZero, {0, 2.65f, 0}, 0.07f, White))); }

/// A beach parasol rocks on its pole in the sea breeze.
constexpr float kParasolTop = 2.65f;
Shape ParasolPole() { return Unlit(Strut(kZero, {0, kParasolTop, 0}, 0.07f, White)); }
// No lift, so the cloth's origin is the pole's top and it rocks about that point. The table hangs
// it at kParasolTop.
Shape ParasolCloth() { return Canopy(Coral, 0); }

Shape CafeTable() {
    const Shape stool = Lathe({{0.16f, 0}, {0.05f, 0.4f}, {0.22f, 0.46f}, {0, 0.48f}}, Wood, 5).Move({0.85f, 0, 0});
    return Unlit(Umbrella(Teal).Add(Cylinder(0.52f, 0.05f, White, 8).Move({0, 0.75f, 0})).AddPair(stool));
}

Shape SignalLens(int index, float z, Color color) {
    // Index 0 is the highest: the lenses sit at 5.74, 5.3 and 4.86. The disc is made lying flat
    // and then turned upright.
    return Floor(Ellipse({0.17f, 0.17f}, 8), 0, color)
        .Turn(-90, 0, 0)
        .Move(kSignalHead + Vec3{0, (1 - index) * kSignalPitch, z});
}

Shape TrafficLight() {
    Shape light = Lathe({{0.16f, 0}, {0.1f, 5.9f}, {0, 6}}, Gunmetal, 5)
                      .Add(Strut({0, 5.3f, 0}, {kSignalHead.x, 5.7f, 0.1f}, 0.14f, Gunmetal));
    light.Add(Extrusion(RoundedRect({0.56f, 1.5f}, 0.12f), 0.34f, Amber.Shaded(0.9f)).Move(kSignalHead));
    // Dark lenses lie 0.01 before the head's front at -0.17. The lit ones are at -0.2 and cover
    // them while shown.
    for (int i = 0; i < std::ssize(kSignals); ++i) light.Add(SignalLens(i, -0.18f, Charcoal));
    return Unlit(light);
}

// Plain pointers and values, so that the table can be constexpr; the shapes themselves are made
// when a prop is first built.
struct PropStyle {
    const char* Name;
    Shape (*Looks)();
    Vec3 Size;                   ///< Of its collider.
    int Mass = 0;                ///< Kilograms; 0 for one that stands firm.
    float Reach = 55;            ///< Metres from which it is seen.
    LightPool Lamp;              ///< In its own space.
    Shape (*Sways)() = nullptr;  ///< A part that rocks in the wind, hung from `Pivot`.
    Vec3 Pivot{};
    /// What spreads overhead, beyond the collider: its middle, from `Pivot`, and its size.
    Vec3 CanopyCentre{}, CanopySize{};
};

/// In the order of `PropKind`, but for the gate, which has a template of its own.
constexpr PropStyle kProps[] = {
    {"Street Lamp",
     StreetLamp,
     {0.3f, 6.8f, 0.3f},
     100,
     110,
     {{0, -2.5f}, 12, LampLight},
     nullptr,
     {},
     {0, 6.7f, -1.15f},
     {0.45f, 0.9f, 2.3f}},
    {"Street Lantern", Lantern, {0.3f, 4.3f, 0.3f}, 70, 100, {{0, -0.5f}, 10, Color::Hex(0xFFC880)}},
    {"Street Bench", Bench, {1.9f, 0.9f, 0.6f}, 60},
    {"Litter Bin", Bin, {0.55f, 1, 0.55f}, 25},
    {"Hydrant", Hydrant, {0.4f, 0.8f, 0.4f}, 80},
    {"Postbox", Postbox, {0.55f, 1.28f, 0.45f}, 50},
    {"Traffic Cone", Cone, {0.4f, 0.72f, 0.4f}, 6},
    {"Oil Drum", Barrel, {0.62f, 1, 0.62f}, 40},
    {"Cargo Crate", Crate, kOne, 35},
    {"Parasol",
     ParasolPole,
     {0.25f, 2.6f, 0.25f},
     12,
     110,
     {},
     ParasolCloth,
     {0, kParasolTop, 0},
     {0, -0.25f, 0},
     {2.5f, 0.6f, 2.5f}},
    {"Cafe Table", CafeTable, {1, 0.8f, 1}, 25, 80, {}, nullptr, {}, {0, 2.4f, 0}, {2.5f, 0.6f, 2.5f}},
    {"Traffic Light", TrafficLight, {0.3f, 6, 0.3f}, 0, 100},
};

/// Across the lanes that arrive at the light: from the light's post to the middle of the street.
void AddStopBox(Object& root, Game::TrafficLight& light) {
    constexpr float kDepth = 1.5f, kHeight = 2;  ///< Metres.
    constexpr float kWidestHalfStreet = 9;
    const auto& junctions = Layout().Junctions;
    // Junctions without lights count as infinitely far, so one with lights wins wherever there is
    // one.
    const auto nearest = std::ranges::min_element(junctions, {}, [&](const Junction& junction) {
        return junction.HasLights ? Distance(XZ(root.Position()), junction.Centre) : kInfinity;
    });
    // Negated because the street lies on the post's left, towards -x.
    const float toMiddle = nearest == junctions.end() ? 0 : -root.PointToLocal(FromXZ(nearest->Centre)).x;
    // A junction 5 to the left gives a box 5 wide, from the post to the middle. One on the other
    // side, or 9 or more away, falls back to 9.
    const float width = toMiddle > 0 && toMiddle < kWidestHalfStreet ? toMiddle : kWidestHalfStreet;
    Object& stop = root.AddChild("Stop Line", {-width / 2, kHeight / 2, kDepth / 2});
    stop.SetLayer(Layer::TrafficPseudoObstacles);
    stop.Add<BoxCollider>(Vec3{width, kHeight, kDepth}).SetTrigger(true);
    // Listed under red and yellow but not green. The colour is used as an index, so the three
    // entries must already be in place.
    for (const auto color : {Game::TrafficLight::TrafficLightColor::Red, Game::TrafficLight::TrafficLightColor::Yellow})
        light.LightAndObjects[static_cast<int>(color)].Objects.push_back(stop);
}

// Adds the working part of a traffic light: one child for each lit lens, with its time in the
// cycle, and then the stop box. The lens meshes are made once and shared by all lights.
void AddSignalLamps(Object& root, float reach) {
    constexpr float kSignalTimes[] = {20, 3, 20};  ///< Seconds of red, yellow and green.
    static const auto lenses = [] {
        std::vector<MeshPtr> meshes;
        for (int i = 0; i < std::ssize(kSignals); ++i)
            meshes.push_back(ToMesh(SignalLens(i, -0.2f, kSignals[i].second)));
        return meshes;
    }();
    Game::TrafficLight& light = root.Add<Game::TrafficLight>();
    // Lights along one street are in step, and the crossing street's run the mirror cycle.
    light.RedFirst = std::abs(root.Forward().x) > 0.5f;
    for (int i = 0; i < std::ssize(kSignals); ++i) {
        Object& lamp = root.AddChild(kSignals[i].first);
        AddModel(lamp, lenses[i], LuminousMaterial()).MaxDistance = reach;
        // Pushed in index order, so that entry i belongs to colour i, as AddStopBox expects.
        light.LightAndObjects.push_back(
            {static_cast<Game::TrafficLight::TrafficLightColor>(i), kSignalTimes[i], {lamp}});
    }
    // Last, since it adds to the entries made above.
    AddStopBox(root, light);
}

/// The camera fades the cloth or the lamp's arm with the rest of the prop when they come between it and the hero.
/// Nothing else feels them: a toppled lamp lies as its post does, and a flyer passes through a parasol as before.
void AddCanopy(Object& root, const PropStyle& style) {
    // Rows that name no canopy leave its size at zero.
    if (style.CanopySize == kZero) return;
    // A child, so that it can have a layer of its own. The centre counts from the pivot: the
    // parasol's is 2.65 - 0.25 = 2.4 above the ground, the same height as the cafe table's, whose
    // pivot is zero.
    Object& canopy = root.AddChild("Canopy", style.Pivot);
    canopy.SetLayer(Layers::kCameraOnly);
    canopy.Add<BoxCollider>(style.CanopySize, style.CanopyCentre);
    canopy.Add<TransparentCollision>().FadesAlone = true;
}

/// It rests while the prop lies toppled.
void AddSwaying(Object& root, Game::PseudoDynamicObject& prop, const PropStyle& style) {
    constexpr float kSeconds = 3.2f;  ///< Of one rock to and fro.
    constexpr float kLean = 4;        ///< Degrees either way.
    // Keyed by the row's address, which is stable because kProps lasts as long as the program.
    static std::map<const PropStyle*, MeshPtr> meshes;
    MeshPtr& mesh = meshes[&style];
    if (!mesh) mesh = ToMesh(style.Sways());
    // The clip finds this child by its name, so the two must stay alike.
    Object& part = root.AddChild("Sway", style.Pivot);
    AddModel(part, mesh, MaterialOf(Surface::Glow)).MaxDistance = style.Reach;
    ClipPlayer& player = root.Add<ClipPlayer>();
    // The lean goes round through four quarters of 0.8 s: 4 degrees about x, 2.4 about z, then
    // both reversed. The last key repeats the first, so the loop has no jump.
    player.Clips.push_back(ClipBuilder("Sway", kSeconds)
                               .Loop()
                               .Rotate("Sway", {{0, {kLean, 0, 0}},
                                                {kSeconds / 4, {0, 0, kLean * 0.6f}},
                                                {kSeconds / 2, {-kLean, 0, 0}},
                                                {kSeconds * 3 / 4, {0, 0, -kLean * 0.6f}},
                                                {kSeconds, {kLean, 0, 0}}}));
    player.PlaysAutomatically = true;
    prop.isAnimated = true;
}

// Puts a prop together on an empty root. `kind` must have a row in kProps, as it indexes both the
// table and the meshes.
void BuildProp(Object& root, PropKind kind) {
    /// Metres a second of a hit that topples a prop.
    constexpr float kTopplingSpeed = 10;
    static std::array<MeshPtr, std::size(kProps)> meshes;
    const PropStyle& style = kProps[static_cast<int>(kind)];
    MeshPtr& mesh = meshes[static_cast<int>(kind)];
    if (!mesh) mesh = ToMesh(style.Looks());

    // A weight marks a prop that can be knocked over; 0 puts it with the fixed scenery.
    root.SetLayer(style.Mass > 0 ? Layer::SmallDynamic : Layer::ComplexStaticObject);
    AddModel(root, mesh, MaterialOf(Surface::Glow)).MaxDistance = style.Reach;
    // Raised by half its height, so that the box stands on the ground.
    root.Add<BoxCollider>(style.Size, Vec3{0, style.Size.y / 2, 0});
    root.Add<TransparentCollision>().FadesAlone = true;
    AddCanopy(root, style);
    // Leaves before the toppling part, so the light stays put. The kind decides this, not the mass
    // of 0, so another firm prop would need its own exit here.
    if (kind == PropKind::TrafficLight) return AddSignalLamps(root, style.Reach);
    PseudoDynamicObject& prop = root.Add<PseudoDynamicObject>();
    prop.BodyMass = style.Mass;
    // An impulse is mass times speed, so props of any weight topple at the same speed of hit: 250
    // for the bin's 25 kg, 1000 for the lamp's 100.
    prop.StayImpulse = style.Mass * kTopplingSpeed;
    if (style.Sways) AddSwaying(root, prop, style);
}

const Registration kTemplates([] {
    // Covers the rows of the table, which leaves out the gate. PropKind has to keep the gate after
    // the others, or the casts would pick the wrong rows.
    for (int kind = 0; kind < std::ssize(kProps); ++kind) PropTemplate(static_cast<PropKind>(kind));
});

}  // namespace

Template PropTemplate(PropKind kind) {
    if (kind == PropKind::Gate) return GateTemplate();
    // The kind is captured by value because the builder runs after this call has returned.
    return Template::Define(kProps[static_cast<int>(kind)].Name, [kind](Object& root) { BuildProp(root, kind); });
}

LightPool LightOf(const PlacedProp& prop) {
    if (prop.Kind == PropKind::Gate) return {};
    LightPool pool = kProps[static_cast<int>(prop.Kind)].Lamp;
    // The row holds the centre in the prop's own space. A street lamp at (10, 20) with a heading
    // of 180 has its offset (0, -2.5) turned to (0, 2.5), so its light falls around (10, 22.5).
    // `pool` is a copy, so the table keeps its values.
    pool.Centre = XZ(prop.Position + Yaw(prop.Heading) * FromXZ(pool.Centre));
    return pool;
}

}  // namespace Content
