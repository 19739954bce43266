/*
 * Builds the clothes worn over the suit and the accessories that hang from skin slots, all out of
 * simple solids. The vest and gaiters are modelled where they sit on the resting skeleton and
 * bound to its bones, so they become skinned meshes. Accessories carry no binding: each is
 * modelled round the origin of its slot's point and becomes a plain mesh. The functions that
 * return a shape build a new one at each call, while those that return a mesh build it on first
 * use and then share it.
 */
#include "content/art/people/wardrobe.h"

#include "content/art/kit/icons.h"
#include "content/art/kit/models.h"
#include "content/art/people/anatomy.h"

namespace Content {
namespace {

using enum HumanBone;

constexpr Color kVest = Palette::Olive.Shaded(1.1f), kQuilt = Palette::Olive.Shaded(0.85f), kZip = Palette::Sand;
constexpr Color kGaiter = Palette::Slate, kStrap = Palette::Charcoal;
constexpr Color kCap = Palette::Coral, kCapBand = Palette::White, kLens = Palette::DarkGlass,
                kFrame = Palette::Gunmetal;
constexpr Color kBandana = Palette::Red.Shaded(0.9f), kBrass = Palette::Ochre, kSteel = Palette::Steel;
constexpr Color kGlow = Palette::Shallows;

// clang-format off
/// A little outside the suit's trunk everywhere, so that nothing of it shows through.
constexpr Section kVestSections[] = {
    {0.93f,  {0.182f, 0.122f}, -0.006f, kQuilt},
    {0.95f,  {0.184f, 0.124f}, -0.006f, kVest},
    {1.04f,  {0.17f,  0.118f}, 0.002f,  kVest, kQuilt},
    {1.13f,  {0.156f, 0.11f},  0.006f,  kVest, kQuilt},
    {1.24f,  {0.174f, 0.122f}, 0.008f,  kVest, kQuilt},
    {1.35f,  {0.202f, 0.142f}, 0.01f,   kVest, kQuilt},
    {1.43f,  {0.214f, 0.15f},  0.01f,   kVest},
    {1.49f,  {0.21f,  0.142f}, 0.008f,  kVest, {}, {0.07f, 0.02f}},
    {1.53f,  {0.17f,  0.12f},  0.002f,  kQuilt, {}, {0.08f, 0.02f}},
    {1.555f, {0.11f,  0.09f},  -0.004f, kQuilt, {}, {0.06f, 0}},
};
// The rows go upwards from 0.14 to 0.37 and widen on the way from 0.06 to 0.083. The lowest row
// and the top two take the strap colour, which edges the gaiter at both ends.
constexpr Section kGaiterSections[] = {
    {0.14f,  {0.06f,  0.068f}, -0.004f, kStrap},
    {0.165f, {0.061f, 0.068f}, -0.004f, kGaiter},
    {0.3f,   {0.077f, 0.085f}, -0.012f, kGaiter},
    {0.355f, {0.082f, 0.09f},  -0.012f, kStrap},
    {0.37f,  {0.083f, 0.091f}, -0.01f,  kStrap},
};
// clang-format on

Shape Cap() {
    // Tall enough in the crown to hold the hair down.
    Shape cap = Lathe({{0.11f, -0.1f}, {0.116f, -0.06f}, {0.11f, -0.01f}, {0.084f, 0.042f}, {0, 0.066f}}, kCap, 14);
    // The band must stay just outside the crown or it would vanish into it. At -0.1 it has a
    // radius of 0.112 against 0.11, and at -0.074 it has 0.115 against about 0.114. Both use 14
    // sides, so their facets line up.
    cap.Add(Lathe({{0.112f, -0.1f}, {0.115f, -0.074f}}, kCapBand, 14));
    // The peak is a flat ellipsoid pushed forward until its rear is sunk in the crown, so no seam
    // needs closing.
    cap.Add(Ellipsoid({0.092f, 0.008f, 0.075f}, kCap, 12).Move({0, -0.094f, 0.1f}));
    return cap.Move({0, 0, 0.01f});
}

Shape Shades() {
    Shape shades;
    const Outline lens = RoundedRect({0.056f, 0.032f}, 0.012f, 2);
    for (const float side : {-1.0f, 1.0f}) {
        shades.Add(Extrusion(lens, 0.006f, kLens, 0.002f).Move({side * 0.036f, 0, 0.018f}));
        // The arms run back from the lens plane and spread from 0.066 to 0.098, to pass outside
        // the head.
        shades.Add(Beam({side * 0.066f, 0.008f, 0.016f}, {side * 0.098f, 0.01f, -0.09f}, {0.006f, 0.008f}, kFrame));
    }
    // The bridge closes the gap between the lenses. They are 0.056 wide and centred 0.036 from the
    // middle, so the gap runs from -0.008 to 0.008, and the beam overlaps each lens by 0.002.
    shades.Add(Beam({-0.01f, 0.008f, 0.021f}, {0.01f, 0.008f, 0.021f}, {0.006f, 0.005f}, kFrame));
    return shades;
}

/// A cloth round the front of the face, from ear to ear, in the space of the point over the mouth.
Shape Bandana() {
    constexpr int kSteps = 10;
    constexpr float kWrapDegrees = 84;
    // The figures below are measured on the body, and subtracting this point moves them into the
    // slot's space. It has to agree with where the mask's point rests, or the cloth sits off the
    // mouth by the difference.
    constexpr Vec3 kPoint{0, 1.68f, 0.12f};
    std::vector<Ring> rings;
    for (int step = 0; step <= kSteps; ++step) {
        // Runs from -84 degrees at step 0 through straight ahead at step 5 to 84 at step 10. The
        // 2.0f keeps the division in floating point; in whole numbers, steps 0 to 4 would all give
        // -1.
        const float along = 2.0f * step / kSteps - 1, angle = along * kWrapDegrees * kDegToRad;
        // Here x and z are the half-axes of an ellipse round the head. Each ring takes four such
        // corners, inner and outer at the lower and upper edge, which gives the cloth its
        // thickness.
        const auto at = [&](float y, float x, float z) {
            return Vec3{std::sin(angle) * x, y, 0.008f + std::cos(angle) * z} - kPoint;
        };
        // Under the nose it stands off the face; at the chin it tucks in.
        rings.push_back(
            {{at(1.63f, 0.07f, 0.088f), at(1.63f, 0.078f, 0.1f), at(1.706f, 0.097f, 0.116f), at(1.706f, 0.091f, 0.11f)},
             kBandana});
    }
    return Loft(rings);
}

Shape Band(Color color) {
    return Torus(0.047f, 0.012f, color, 14, 6).Add(Torus(0.048f, 0.005f, kBrass, 14, 4).Move({0, 0.012f, 0}));
}

Shape Knuckles() {
    Shape knuckles = BevelledBox({0.03f, 0.088f, 0.022f}, 0.007f, kSteel);
    // The stud centres lie 0.002 beyond the box's front at 0.011, so a little more than half of
    // each stud shows. The piece is the same on both sides of x = 0, which lets both hands share
    // it.
    for (const float y : {-0.03f, -0.01f, 0.01f, 0.03f}) knuckles.Add(Ball(0.011f, kBrass, 6).Move({0, y, 0.013f}));
    return knuckles;
}

/// Faces sideways, towards the body, from the point on the inside of the right hand.
Shape PalmPlate(float inwards) {
    Shape plate = Lathe({{0.032f, 0}, {0.03f, 0.006f}, {0.02f, 0.008f}}, kFrame, 12);
    // The glowing disc starts at the very point where the frame's profile ends, radius 0.02 at
    // 0.008, so no gap opens between them. Change the two together.
    plate.Add(Lathe({{0.02f, 0.008f}, {0, 0.011f}}, kGlow, 12));
    // The profile is turned about the y axis, so a quarter turn lays it on its side. The sign of
    // `inwards` picks the side, -1 for the left hand and 1 for the right.
    return plate.Turn(0, 0, inwards * 90);
}

Shape ToeCap() {
    Shape cap = BevelledBox({0.112f, 0.07f, 0.09f}, 0.02f, kSteel).Move({0, 0.012f, -0.004f});
    cap.Add(Beam({-0.048f, -0.014f, 0.036f}, {0.048f, -0.014f, 0.036f}, {0.012f, 0.01f}, kBrass));
    return cap;
}

Shape Accessory(SkinSlot point) {
    switch (point) {
        case SkinSlot::Hat: return Cap();
        case SkinSlot::Glass: return Shades();
        case SkinSlot::Mask: return Bandana();
        case SkinSlot::LeftBracelet: return Band(Palette::Teal);
        case SkinSlot::RightBracelet: return Band(Palette::Coral);
        case SkinSlot::LeftHuckle:
        case SkinSlot::RightHuckle: return Knuckles();
        case SkinSlot::LeftPalm: return PalmPlate(-1);
        case SkinSlot::RightPalm: return PalmPlate(1);
        case SkinSlot::LeftToe:
        case SkinSlot::RightToe: return ToeCap();
        // `ExternalBody` and `ExternalFoots` end up here too, as their clothes come from the vest
        // and gaiter functions.
        default: throw std::invalid_argument("No accessory hangs from that point");
    }
}

}  // namespace

Shape VestShape() {
    Shape vest = BoundToTrunk(Flesh(kVestSections, 0, 12, 2.5f));
    // A zip down the front and a pocket on each side.
    vest.Add(BoundToTrunk(Beam({0, 0.96f, 0.13f}, {0, 1.5f, 0.148f}, {0.014f, 0.006f}, kZip)));
    // Each pocket is bound to one bone, unlike the cloth and the zip, which share the trunk's
    // binding and so bend together.
    for (const float side : {-1.0f, 1.0f})
        vest.Add(
            BoundTo(Spine1, BevelledBox({0.07f, 0.05f, 0.016f}, 0.005f, kQuilt).Move({side * 0.09f, 1.06f, 0.128f})));
    return vest;
}

Shape GaitersShape() {
    Shape gaiters;
    // Only the right leg's gaiter is modelled, centred on that hip's x; the helper supplies the
    // other side.
    AddBothSides(gaiters, BoundToLeg(Flesh(kGaiterSections, RestJoint(RightUpLeg).x, 10)));
    return gaiters;
}

MeshPtr VestMesh() {
    // Built once, on the first call, even if several threads arrive together. The vest fills only
    // the first of the three shapes and leaves the others empty.
    static const MeshPtr mesh = ToSkinnedMesh(std::array{VestShape(), Shape(), Shape()});
    return mesh;
}

MeshPtr GaitersMesh() {
    static const MeshPtr mesh = ToSkinnedMesh(std::array{GaitersShape(), Shape(), Shape()});
    return mesh;
}

Shape AccessoryShape(SkinSlot point) { return Accessory(point); }

MeshPtr AccessoryMesh(SkinSlot point) {
    static std::map<SkinSlot, MeshPtr> meshes;
    // The lookup adds a null entry for a new point, and the reference lets the next line fill it
    // in place. If building throws, the entry stays null, so a later call tries again and throws
    // again instead of returning null.
    MeshPtr& mesh = meshes[point];
    if (!mesh) mesh = ToMesh(Accessory(point));
    return mesh;
}

Ui::Sprite WardrobeIcon(std::string name, Shape model, TextureBatch* together) {
    // A little from the left and from above, as a shop window shows it.
    return ShapeIcon(std::move(name), std::move(model), Euler(-18, 0, 0) * Yaw(180 + 28), together);
}

}  // namespace Content
