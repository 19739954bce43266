/*
 * Builds a helicopter out of simple solids, sized by its style, and hangs the pieces under a
 * parent object. Small functions each shape one part; MakeMeshes joins them into four meshes, and
 * MeshesOf keeps those for later calls with the same style name. The rotors and the door are
 * meshes of their own, modelled around the point they turn about, so that turning their objects is
 * enough to move them. The paint is left out of the meshes and set on the renderer, while the
 * trim's colour is baked in.
 */
#include <map>

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/vehicles/cars/car_model.h"
#include "content/art/vehicles/heavy/heavy_models.h"

namespace Content {
namespace {

// Shared by the mast's length and RotorHeight, which keeps the hub on the mast's top.
constexpr float kMastHeight = 0.5f;
/// The paint's material gives the colour.
constexpr Color kPaint = Colors::White;

/// Paint, trim and glass: the materials' order.
struct Parts {
    Shape Paint, Trim, Glass;
};

MaterialPtr CanopyGlass() {
    static const MaterialPtr material = [] {
        auto glass = std::make_shared<Material>(Shader::Lit, Blend::Alpha);
        glass->SetColor({1.4f, 1.8f, 1.9f, 0.6f}).SetFloat(Property::kGloss, 1);
        return glass;
    }();
    return material;
}

// The order of this array must match the materials in AddPainted, or paint, trim and glass would
// swap looks.
MeshPtr MeshOf(const Parts& parts) {
    const std::array shapes{parts.Paint, parts.Trim, parts.Glass};
    return std::make_shared<Mesh>(ToMeshData(shapes));
}

MeshRenderer& AddPainted(Object& object, MeshPtr mesh, Color paint) {
    MeshRenderer& renderer = AddModel(object, std::move(mesh));
    renderer.Materials = {CarPaint(paint), MatteMaterial(), CanopyGlass()};
    return renderer;
}

// The origin is not the cabin's middle: a 4.2 m cabin runs from z = 2.31 down to z = -1.89.
float CabinFront(const HelicopterStyle& style) { return style.CabinLength * 0.55f; }
float CabinBack(const HelicopterStyle& style) { return -style.CabinLength * 0.45f; }
float CabinMiddle(const HelicopterStyle& style) { return style.Belly + style.CabinHeight / 2; }
float RotorHeight(const HelicopterStyle& style) { return style.Belly + style.CabinHeight + kMastHeight; }

Shape Fuselage(const HelicopterStyle& style) {
    const float w = style.CabinWidth / 2, h = style.CabinHeight / 2, mid = CabinMiddle(style);
    const float front = CabinFront(style), back = CabinBack(style);
    // Nose to tail: a rounded snout, the full cabin, and a taper up into the boom.
    const struct {
        // Width and height are fractions of the cabin's half size; lift raises the section's
        // middle by a fraction of the half height. With a half height of 0.875 and a middle at
        // 1.425, the snout's lift of -0.2 puts it at 1.25. The z values must keep falling, and
        // since one is fixed at 0.2, the cabin has to be longer than about 1.82 m.
        float z, width, height, lift;
    } kSections[] = {{front, 0.22f, 0.2f, -0.2f},          {front - 0.25f, 0.62f, 0.55f, -0.12f},
                     {front - 0.8f, 0.92f, 0.86f, -0.04f}, {0.2f, 1, 1, 0},
                     {back + 0.6f, 0.96f, 0.96f, 0.03f},   {back, 0.62f, 0.6f, 0.2f},
                     {back - 0.5f, 0.26f, 0.26f, 0.42f}};
    std::vector<Ring> rings;
    for (const auto& [z, width, height, lift] : kSections) {
        rings.push_back(Ring::AtZ(z, Squircle({w * width, h * height}, 3.2f, 16, {0, mid + h * lift}), kPaint));
    }
    return Loft(rings, 40);
}

Shape Canopy(const HelicopterStyle& style) {
    const float w = style.CabinWidth / 2, h = style.CabinHeight / 2, mid = CabinMiddle(style);
    Shape glass = Ellipsoid({w * 0.9f, h * 0.72f, style.CabinLength * 0.27f}, Palette::TealGlass, 14);
    glass.Move({0, mid + h * 0.22f, CabinFront(style) - style.CabinLength * 0.24f});
    return glass.Cut([&](const ShapeVertex& v) { return v.Position.y < mid - h * 0.1f; });
}

Shape Tail(const HelicopterStyle& style) {
    const float top = style.Belly + style.CabinHeight;
    // The boom begins 0.3 m behind the cabin, while the fuselage's last ring lies 0.5 m behind it,
    // so the two overlap by 0.2 m and no gap shows.
    const float from = CabinBack(style) - 0.3f, to = CabinBack(style) - style.TailLength;
    Shape tail = Rod({0, top - 0.45f, from}, {0, top - 0.2f, to}, 0.3f, 0.13f, kPaint, 10);
    const Outline fin{{0, 0}, {0.5f, 0}, {0.1f, 1.25f}, {-0.35f, 1.3f}, {-0.5f, 0.2f}};
    tail.Add(SideExtrusion(fin, 0.09f, kPaint, 0.02f).Move({0, top - 0.25f, to + 0.1f}));
    tail.Add(BevelledBox({1.5f, 0.07f, 0.42f}, 0.02f, kPaint).Move({0, top - 0.25f, to + 0.9f}));
    return tail;
}

Shape Skids(const HelicopterStyle& style) {
    const Color metal = Palette::Steel;
    const float x = style.SkidSpread / 2, front = CabinFront(style), back = CabinBack(style);
    Shape skid = Tube({{{x, 0.05f, back}, 0.05f},
                       {{x, 0.05f, front - 0.6f}, 0.05f},
                       {{x, 0.12f, front - 0.1f}, 0.05f},
                       {{x, 0.32f, front + 0.05f}, 0.05f}},
                      metal, 8);
    for (const float z : {back + 0.5f, front - 1.2f})
        skid.Add(Rod({x, 0.05f, z}, {x * 0.45f, style.Belly + 0.08f, z}, 0.045f, 0.045f, metal, 6));
    Shape both;
    both.AddPair(skid);
    return both;
}

Shape Pods(const HelicopterStyle& style) {
    // The pod's axis is at y - 0.18, which is Belly + 0.27. AddHelicopterModel uses that same
    // height for the rocket points, so change both together.
    const float y = style.Belly + 0.45f;
    Shape side =
        Beam({style.CabinWidth / 2 - 0.1f, y + 0.1f, -0.2f}, {style.StubWing, y, -0.2f}, {0.5f, 0.07f}, style.Trim);
    side.Add(Rod({style.StubWing, y - 0.18f, -0.85f}, {style.StubWing, y - 0.18f, 0.55f}, 0.19f, 0.19f,
                 Palette::Gunmetal, 10));
    side.Add(Cylinder(0.14f, 0.04f, Palette::Charcoal, 10).Turn(90, 0, 0).Move({style.StubWing, y - 0.18f, 0.57f}));
    Shape both;
    both.AddPair(side);
    return both;
}

Shape Mast(const HelicopterStyle& style) {
    const float top = style.Belly + style.CabinHeight;
    Shape mast = BevelledBox({0.75f, 0.32f, 1.4f}, 0.1f, style.Trim).Move({0, top + 0.08f, -0.2f});
    mast.Add(Cylinder(0.1f, kMastHeight, Palette::Steel, 8).Move({0, top + kMastHeight / 2, 0}));
    // The exhaust stacks.
    mast.AddPair(Rod({0.25f, top + 0.2f, -0.75f}, {0.25f, top + 0.25f, -1.05f}, 0.09f, 0.1f, Palette::Charcoal, 8));
    return mast;
}

Shape Rotor(float radius, int blades, float chord, Color color) {
    Shape rotor = Ball(0.16f, Palette::Steel, 8);
    for (int i = 0; i < blades; ++i) {
        Shape blade = BevelledBox({chord, 0.04f, radius - 0.15f}, 0.015f, color);
        // The blade is moved out before it is turned, so it swings around the hub. Its length of
        // radius - 0.15 and its middle at (radius + 0.15) / 2 make it reach from 0.15 to the full
        // radius: for 5.4 m, 5.25 m long with its middle at 2.775.
        blade.Move({0, 0, (radius + 0.15f) / 2}).Turn(0, 360.0f * static_cast<float>(i) / blades, 3);
        rotor.Add(blade);
    }
    return rotor;
}

Vec3 TailRotorPlace(const HelicopterStyle& style) {
    // Beside the fin rather than in it, and 0.1 m ahead of the boom's end, where the fin stands
    // too.
    return {0.14f, style.Belly + style.CabinHeight + 0.3f, CabinBack(style) - style.TailLength + 0.1f};
}

struct HelicopterMeshes {
    MeshPtr Body, BigBlade, SmallBlade, Door;
};

HelicopterMeshes MakeMeshes(const HelicopterStyle& style) {
    Parts body{.Paint = Fuselage(style), .Glass = Canopy(style)};
    body.Paint.Add(Tail(style));
    body.Trim.Add(Skids(style)).Add(Pods(style)).Add(Mast(style));
    // A belly stripe, so that it reads from below as well.
    body.Trim.Add(BevelledBox({style.CabinWidth * 0.7f, 0.06f, style.CabinLength * 0.6f}, 0.02f, style.Trim)
                      .Move({0, style.Belly + 0.02f, 0}));

    // Rotor lies flat around y; the quarter turn about z stands it upright, so the tail rotor
    // spins about x.
    Shape tailRotor = Rotor(0.75f, 2, 0.14f, Palette::Charcoal).Turn(0, 0, 90);
    // The door's origin is its hinge, so the panel, glass and handle extend from there towards -z.
    // For a 4.2 m cabin the door is 1.512 m long and its handle sits at z = -1.312.
    const float doorLength = style.CabinLength * 0.36f, doorHeight = style.CabinHeight * 0.62f;
    Parts door{.Paint = BevelledBox({0.06f, doorHeight * 0.4f, doorLength}, 0.02f, kPaint)
                            .Move({0, -doorHeight * 0.3f, -doorLength / 2})};
    door.Glass = BevelledBox({0.05f, doorHeight * 0.58f, doorLength * 0.92f}, 0.02f, Palette::TealGlass)
                     .Move({0, doorHeight * 0.2f, -doorLength / 2});
    door.Trim = Box({0.08f, 0.05f, 0.22f}, Palette::Chrome).Move({-0.04f, -0.1f, -doorLength + 0.2f});
    return {.Body = MeshOf(body),
            .BigBlade = ToMesh(Rotor(style.RotorRadius, style.Blades, 0.34f, Palette::Charcoal)),
            .SmallBlade = ToMesh(tailRotor),
            .Door = MeshOf(door)};
}

const HelicopterMeshes& MeshesOf(const HelicopterStyle& style) {
    // Keyed by name alone: styles that share a name share the meshes of the first one built,
    // whatever their sizes or trim. The key is a view, so the name's text must outlive the map.
    // Map entries stay in place when others are added, which keeps returned references valid.
    static std::map<std::string_view, HelicopterMeshes> made;
    if (!made.contains(style.Name)) made[style.Name] = MakeMeshes(style);
    return made[style.Name];
}

}  // namespace

Vec3 HelicopterSeat(const HelicopterStyle& style) {
    // For the Heron this is z = 0.76, within the door's span from 1.41 back to about -0.10.
    return {-style.CabinWidth * 0.22f, style.Belly + 0.42f, CabinFront(style) - 1.55f};
}

Vec3 HelicopterDoorHinge(const HelicopterStyle& style) {
    return {-style.CabinWidth / 2 + 0.02f, CabinMiddle(style) + 0.05f, CabinFront(style) - 0.9f};
}

HelicopterModel AddHelicopterModel(Object& parent, const HelicopterStyle& style) {
    const HelicopterMeshes& meshes = MeshesOf(style);
    HelicopterModel model;
    Object& body = parent.AddChild("Fuselage");
    model.Painted.emplace_back(AddPainted(body, meshes.Body, style.Paint));

    model.BigBlade = parent.AddChild("Main Rotor", {0, RotorHeight(style), 0});
    AddModel(*model.BigBlade, meshes.BigBlade);
    model.SmallBlade = parent.AddChild("Tail Rotor", TailRotorPlace(style));
    AddModel(*model.SmallBlade, meshes.SmallBlade);

    model.MinigunPoint = parent.AddChild("Minigun Point", {0, style.Belly - 0.08f, CabinFront(style) - 0.55f});
    // Left comes first, so index 0 is the left pod. The points lie ahead of the pods' front caps.
    for (const float side : {-1.0f, 1.0f}) {
        model.RocketPoints.emplace_back(
            parent.AddChild("Rocket Point", {side * style.StubWing, style.Belly + 0.27f, 0.75f}));
    }
    return model;
}

Ref<Object> AddHelicopterDoor(Object& parent, const HelicopterStyle& style) {
    Object& door = parent.AddChild("CabinDoor", HelicopterDoorHinge(style));
    // This renderer is not in HelicopterModel::Painted; a caller that recolours the helicopter
    // reaches the door through the returned object.
    AddPainted(door, MeshesOf(style).Door, style.Paint);
    return door;
}

}  // namespace Content
