/*
 * Builds the hero's suit as skinned shapes and hangs it on a skeleton. Tables of sections feed
 * `Flesh`, and the add functions sort the results into the cloth, armour and lamp layers of an
 * `Outfit`, part by part. `HeroOutfit` fills that outfit once, `HeroPartMesh` hands out its meshes
 * by slot, and `AddPersonModel` gives them to child renderers, which it records with the accessory
 * points in a `StuffHelper`. Shapes are placed in the model's space at rest: height along y, the
 * front at +z, the right side at +x.
 */
#include "content/art/people/hero_model.h"

#include "content/art/people/cape.h"

#include "content/art/kit/models.h"
#include "content/art/people/anatomy.h"
#include "content/art/people/hero_materials.h"
#include "content/art/people/jet_wings.h"
#include "content/art/people/outfit.h"
#include "game/economy/equipment/stuff_helper.h"

namespace Content {
namespace {

using enum HumanBone;

constexpr Color kSuit = Palette::Teal, kUnder = Palette::Navy.Shaded(1.1f), kTrim = Palette::Amber,
                kShell = Palette::White;
constexpr Color kMetal = Palette::Gunmetal, kGlow = Palette::Shallows.Shaded(1.12f);
constexpr Color kSkin = Palette::Skins[1], kHair = Palette::Hairs[1];

// clang-format off
constexpr Section kTrunk[] = {
    {0.865f, {},               0,       kUnder},
    {0.96f,  {0.168f, 0.105f}, -0.008f, kUnder, {}, {0.06f, 0.05f}},
    {1.04f,  {0.152f, 0.102f}, 0,       kSuit, kUnder},
    {1.13f,  {0.136f, 0.094f}, 0.004f,  kSuit, kUnder},
    {1.24f,  {0.156f, 0.106f}, 0.006f,  kSuit, kUnder, {0.02f, 0.02f}},
    {1.35f,  {0.184f, 0.126f}, 0.008f,  kSuit, kUnder, {0.07f, 0.07f}},
    {1.43f,  {0.198f, 0.134f}, 0.008f,  kTrim, {}, {0.125f, 0.125f}},
    {1.475f, {0.2f,   0.134f}, 0.006f,  kSuit, {}, {0.115f, 0.115f}},
    {1.515f, {0.18f,  0.112f}, 0,       kSuit, {}, {0.04f, 0.03f}},
    {1.565f, {0.075f, 0.066f}, -0.008f, kSuit, {}, {0.03f, 0}},
};
// The last row drops from 1.606 back to 1.54 with a much smaller ring, so the collar folds inwards
// and down round the neck.
constexpr Section kCollar[] = {
    {1.55f,  {0.088f, 0.08f},  -0.006f, kUnder, {}, {0.04f, 0}},
    {1.602f, {0.074f, 0.074f}, -0.008f, kTrim,  {}, {0.045f, -0.012f}},
    {1.606f, {0.064f, 0.064f}, -0.008f, kUnder, {}, {0.045f, -0.012f}},
    {1.54f,  {0.03f,  0.03f},  -0.006f, kUnder},
};
// The narrow first and last rows tuck the belt's edges inside the trunk, while the middle ones
// stand proud of it: 0.166 against the trunk's 0.152 at a height of 1.04.
constexpr Section kBelt[] = {
    {1.015f, {0.15f,  0.1f},   0, kTrim, {}, {0.02f, 0}},
    {1.02f,  {0.166f, 0.114f}, 0, kTrim, {}, {0.02f, 0}},
    {1.065f, {0.158f, 0.111f}, 0, kTrim, {}, {0.02f, 0}},
    {1.07f,  {0.14f,  0.095f}, 0, kTrim, {}, {0.02f, 0}},
};
constexpr Section kArm[] = {
    {0.915f, {0.03f,  0.035f}, 0,       kTrim},
    {0.96f,  {0.035f, 0.039f}, 0,       kTrim},
    {1.08f,  {0.056f, 0.059f}, 0,       kUnder, {}, {0.015f, -0.03f}},
    {1.085f, {0.048f, 0.051f}, 0,       kUnder, {}, {0.015f, -0.03f}},
    {1.15f,  {0.048f, 0.051f}, 0,       kUnder},
    {1.19f,  {0.043f, 0.047f}, -0.002f, kUnder},
    {1.235f, {0.046f, 0.05f},  0,       kSuit},
    {1.32f,  {0.056f, 0.066f}, 0.003f,  kSuit},
    {1.42f,  {0.056f, 0.06f},  0,       kSuit},
    {1.51f,  {0.055f, 0.06f},  0,       kSuit},
};
// The second row lies lower than the first, 1.41 under 1.415, which turns the rim's underside up
// into the pad. The empty radii of the last row close the top to a point.
constexpr Section kShoulderPad[] = {
    {1.415f, {0.05f,  0.055f}, 0, kUnder},
    {1.41f,  {0.07f,  0.076f}, 0, kTrim},
    {1.432f, {0.075f, 0.081f}, 0, kShell},
    {1.495f, {0.077f, 0.083f}, 0, kShell},
    {1.543f, {0.052f, 0.06f},  0, kShell},
    {1.562f, {},               0, kShell},
};
constexpr Section kLeg[] = {
    {0.36f,  {0.06f,  0.066f}, -0.012f, kUnder},
    {0.45f,  {0.059f, 0.063f}, -0.004f, kUnder},
    {0.51f,  {0.06f,  0.064f}, 0.004f,  kUnder},
    {0.575f, {0.066f, 0.072f}, 0.004f,  kUnder, kSuit},
    {0.72f,  {0.085f, 0.096f}, 0.006f,  kUnder, kSuit},
    {0.86f,  {0.091f, 0.102f}, 0,       kUnder, kSuit},
    {0.95f,  {0.084f, 0.098f}, -0.008f, kUnder, kSuit},
    {1.03f,  {0.058f, 0.07f},  -0.004f, kUnder},
};
// The top reaches 0.405 while the leg starts at 0.36, so the boot's cuff overlaps the leg and
// leaves no gap. Two rows at the same height, 0.075 and then 0.05 wide, make the cuff's flat upper
// edge.
constexpr Section kBoot[] = {
    {0.08f,  {0.052f, 0.06f},  -0.004f, kSuit},
    {0.17f,  {0.049f, 0.055f}, -0.004f, kSuit},
    {0.3f,   {0.067f, 0.075f}, -0.012f, kSuit},
    {0.35f,  {0.071f, 0.079f}, -0.012f, kTrim,  {}, {-0.045f, 0.02f}},
    {0.405f, {0.075f, 0.083f}, -0.008f, kUnder, {}, {-0.045f, 0.02f}},
    {0.405f, {0.05f,  0.055f}, -0.008f, kUnder, {}, {-0.04f, 0.02f}},
};
// Both ends are hidden: the lowest ring sits inside the collar and the highest, at 1.68, inside
// the skull, which begins at 1.625. That overlap keeps the seams covered when the head turns.
constexpr Section kNeck[] = {
    {1.53f, {0.056f, 0.056f}, -0.006f, kSkin.Shaded(0.9f)},
    {1.6f,  {0.05f,  0.052f}, -0.004f, kSkin.Shaded(0.9f)},
    {1.68f, {0.054f, 0.056f}, -0.004f, kSkin},
};
constexpr Section kHead[] = {
    {1.625f, {},               0.02f,  kSkin},
    {1.635f, {0.056f, 0.07f},  0.03f,  kSkin, {}, {0.028f, -0.01f}},
    {1.66f,  {0.076f, 0.092f}, 0.018f, kSkin, {}, {0.03f, -0.01f}},
    {1.705f, {0.086f, 0.102f}, 0.01f,  kSkin, {}, {0.015f, 0}},
    {1.76f,  {0.089f, 0.104f}, 0.008f, kSkin},
    {1.82f,  {0.08f,  0.095f}, 0.008f, kSkin},
};
// Slightly wider than the head beneath it, and taller: the head's rings stop at 1.82 while still
// wide, and these carry on to a closed crown at 1.876.
constexpr Section kScalp[] = {
    {1.72f,  {0.078f, 0.085f}, 0.004f, kHair, {}, {-0.085f, 0.075f}},
    {1.73f,  {0.095f, 0.112f}, 0.002f, kHair, {}, {-0.08f, 0.06f}},
    {1.81f,  {0.098f, 0.118f}, 0.002f, kHair, {}, {-0.025f, 0.04f}},
    {1.856f, {0.068f, 0.088f}, 0.002f, kHair, {}, {-0.01f, 0.012f}},
    {1.876f, {},               0.002f, kHair},
};

/// Locks of hair, swept up and back as if by the wind.
struct Lock {
    Vec3 Root, Bend, Tip;
    // At the root. `AddHead` narrows the lock to 0.8 of this at the bend and to nothing at the
    // tip, so 0.04 becomes 0.032 and then 0.
    float Radius;
};
constexpr Lock kLocks[] = {
    {{0.005f, 1.81f, 0.085f},  {0.012f, 1.868f, 0.108f},  {0.03f, 1.925f, 0.055f},   0.04f},
    {{-0.045f, 1.805f, 0.07f}, {-0.048f, 1.86f, 0.078f},  {-0.045f, 1.905f, 0.005f}, 0.036f},
    {{0.05f, 1.805f, 0.065f},  {0.06f, 1.852f, 0.066f},   {0.082f, 1.888f, -0.005f}, 0.034f},
    {{0, 1.835f, 0.04f},       {0, 1.878f, 0.005f},       {0.005f, 1.912f, -0.08f},  0.044f},
    {{-0.045f, 1.82f, 0.01f},  {-0.055f, 1.845f, -0.04f}, {-0.062f, 1.858f, -0.125f}, 0.04f},
    {{0.045f, 1.82f, 0.01f},   {0.055f, 1.842f, -0.04f},  {0.066f, 1.85f, -0.125f},  0.04f},
    {{0, 1.81f, -0.03f},       {0, 1.815f, -0.09f},       {0, 1.815f, -0.16f},       0.045f},
};
// clang-format on

constexpr float kTrunkSquareness = 2.5f;

/// A round lamp in a rim, looking along +z.
void AddBeacon(Layers& hero, HumanBone bone, Vec3 at, Quat facing, float radius, Color rim) {
    // The profiles are drawn for a radius of 1, so the scale must come first. The lathe's upright
    // axis is then tipped to +z, `facing` aims it, and the move comes last so that neither turn
    // swings the lamp away from `at`.
    const auto placed = [&](Shape part) {
        return BoundTo(bone, part.Scale(radius).Turn(facing * Euler(90, 0, 0)).Move(at));
    };
    hero.Armour.Add(placed(Lathe({{1.1f, -0.5f}, {1, 0.25f}, {0.68f, 0.3f}}, rim, 8)));
    // Starts at the point where the rim's profile ends, {0.68, 0.3}, so lens and rim meet without
    // a gap although they go to different layers.
    hero.Lamps.Add(placed(Lathe({{0.68f, 0.3f}, {0, 0.45f}}, kGlow, 8)));
}

void AddTrunk(Outfit& hero) {
    Layers& body = hero.Body;
    body.Cloth.Add(BoundToTrunk(Flesh(kTrunk, 0, 12, kTrunkSquareness)));
    body.Cloth.Add(BoundTo(Spine2, Flesh(kCollar, 0, 8)));
    // Uses the trunk's squareness, as a rounder belt would sink into the trunk at its corners.
    body.Armour.Add(BoundToTrunk(Flesh(kBelt, 0, 12, kTrunkSquareness)));
    body.Armour.Add(BoundTo(Hips, Extrusion(Symmetric({{0.022f, -0.034f}, {0.042f, 0}, {0.034f, 0.03f}}), 0.02f, kShell)
                                      .Move({0, 1.025f, 0.114f})));
    AddBeacon(body, Spine2, {0, 1.375f, 0.138f}, kNoRotation, 0.046f, kShell);
}

/// The sections' index where the elbow and the knee part the limb into two meshes, which share that ring.
constexpr std::size_t kElbowSection = 5, kKneeSection = 2;

// The limbs are modelled once, on the right, at the x of that side's resting joints;
// `AddBothSides` supplies the pair. The section tables are therefore centred on the limb and know
// nothing of its place on the body.
void AddLimbs(Outfit& hero) {
    const float armX = RestJoint(RightArm).x, legX = RestJoint(RightUpLeg).x;
    const std::span<const Section> arm = kArm, leg = kLeg;
    // `first` takes a count and `subspan` an index, hence the + 1: the forearm gets rows 0 to 5
    // and the upper arm rows 5 to 9, both with the ring at 1.19. A row added to `kArm` below that
    // ring must raise `kElbowSection` by one. The knee works the same way with row 2 of `kLeg`, at
    // 0.51.
    AddBothSides(hero.Forearms.Cloth, BoundToArm(Flesh(arm.first(kElbowSection + 1), armX, 8)));
    AddBothSides(hero.Arms.Cloth, BoundToArm(Flesh(arm.subspan(kElbowSection), armX, 8)));
    AddBothSides(hero.Hands.Cloth, Fist(kTrim, kUnder));
    AddBothSides(hero.Arms.Armour, BoundTo(RightArm, Flesh(kShoulderPad, armX + 0.004f, 8)));
    AddBothSides(hero.Shins.Cloth, BoundToLeg(Flesh(leg.first(kKneeSection + 1), legX, 12)));
    AddBothSides(hero.Thighs.Cloth, BoundToLeg(Flesh(leg.subspan(kKneeSection), legX, 12)));
    AddBothSides(hero.Foots.Armour, BoundToLeg(Flesh(kBoot, legX, 8)));
    AddBothSides(hero.Foots.Armour, Shoe(kShell, kTrim, kMetal));
    const Outline kneeCap = Symmetric({{0.014f, -0.066f}, {0.048f, 0}, {0.028f, 0.056f}});
    AddBothSides(hero.Shins.Armour,
                 BoundTo(RightLeg, Extrusion(kneeCap, 0.044f, kShell, 0.013f).Move({legX, 0.505f, 0.058f})));
}

/// A band round the front of the head, from ear to ear, that comes to a notch over the nose.
Shape Visor(float bottom, float top, float standOff, Color color) {
    // Must be even. The notch is made at the step where `along` is exactly 0, which is step 5 of
    // 10; an odd number would step over the middle.
    constexpr int kSteps = 10;
    constexpr float kWrapDegrees = 92;
    std::vector<Ring> rings;
    for (int step = 0; step <= kSteps; ++step) {
        const float along = 2.0f * step / kSteps - 1, angle = along * kWrapDegrees * kDegToRad;
        const auto at = [&](float y, float out) {
            // An ellipse with the radii and forward offset of the head's ring at 1.76. A negative
            // `out` lies under the skin, so the visor's inner edges are buried in the head.
            return Vec3{std::sin(angle) * (0.089f + out), y, 0.008f + std::cos(angle) * (0.104f + out)};
        };
        // The band narrows towards the ears, with the middle step as an exception. With a bottom
        // of 1.708 the lower edge is at 1.724 over the nose, falls to about 1.709 one step to
        // either side, and climbs to 1.732 at the ends.
        const float low = bottom + (along == 0 ? 0.016f : 0.024f * along * along),
                    high = top - (along == 0 ? 0.006f : 0.008f * along * along);
        rings.push_back({{at(low, -0.01f), at(low, standOff), at(high, standOff + 0.004f), at(high, -0.01f)}, color});
    }
    return Loft(rings);
}

Shape Face() {
    Shape face;
    // The points with x = 0 lie on the face's midline, where the half given here meets its
    // mirrored twin. Moving one of them sideways would open a slit or make the halves cross.
    const Vec3 bridge{0, 1.735f, 0.114f}, tip{0, 1.695f, 0.131f}, wing{0.017f, 1.688f, 0.106f}, root{0, 1.684f, 0.11f};
    face.AddPair(Shape().Triangle(bridge, tip, wing, kSkin).Triangle(tip, root, wing, kSkin.Shaded(0.85f)));
    // The corner is higher than both middle points, 1.669 against 1.664 and 1.656, which makes the
    // mouth smile.
    const Vec3 upper{0, 1.664f, 0.1135f}, lower{0, 1.656f, 0.1135f}, corner{0.03f, 1.669f, 0.104f};
    return face.AddPair(Shape().Triangle(upper, lower, corner, Palette::Brick.Shaded(0.7f)));
}

void AddHead(Outfit& hero) {
    Layers& head = hero.Head;
    // The base follows the chest, as the collar does, and the upper rings pass from neck to head.
    // The ring at 1.6 is (1.6 - 1.58) / 0.08, a quarter of the way to the head.
    head.Cloth.Add(Flesh(kNeck, 0, 8).BindEach([](Vec3 at) {
        return SkinWeights::Between(BoneIndex(at.y < 1.58f ? Spine2 : Neck), BoneIndex(Head),
                                    InverseLerp(1.58f, 1.66f, at.y));
    }));
    Shape skull = Flesh(kHead, 0, 12).Add(Flesh(kScalp, 0, 12));
    for (const auto& [root, bend, tip, radius] : kLocks)
        skull.Add(Tube({{root, radius}, {bend, radius * 0.8f}, {tip, 0}}, kHair.Shaded(1.15f), 5));
    head.Cloth.Add(BoundTo(Head, skull));
    hero.Face.Cloth.Add(BoundTo(Head, Face()));
    head.Armour.Add(BoundTo(Head, Visor(1.708f, 1.775f, 0.007f, kUnder)));
    // The lit strip stands 4 mm further out than the dark band and is shorter by 7 mm below and 9
    // mm above, so the band shows as a frame round it. The gradient uses the same two heights as
    // the strip; change them together.
    head.Lamps.Add(BoundTo(Head, Visor(1.715f, 1.766f, 0.011f, kTrim).PaintVertices([](const ShapeVertex& vertex) {
        return Lerp(Palette::Orange, Palette::Yellow, InverseLerp(1.715f, 1.766f, vertex.Position.y));
    })));
    for (const float side : {-1.0f, 1.0f})
        AddBeacon(head, Head, {side * 0.1f, 1.735f, 0}, Yaw(side * 90), 0.033f, kShell);
}

/// A housing along the back of the left forearm, with the reel on its side and the barrel over the wrist.
void AddGauntlet(Outfit& outfit) {
    // These shapes go into the forearms' layers, so the gauntlet belongs to the mesh of that slot.
    // They are added directly and not through `AddBothSides`, as there is a gauntlet on the left
    // arm alone.
    Layers& hero = outfit.Forearms;
    constexpr Section kHousing[] = {{0.935f, {}, 0, kMetal},
                                    {0.935f, {0.046f, 0.048f}, 0, kShell},
                                    {1.0f, {0.062f, 0.06f}, 0, kShell},
                                    {1.11f, {0.068f, 0.066f}, 0, kSuit, {}, {0.02f, -0.02f}},
                                    {1.135f, {0.05f, 0.052f}, 0, kSuit, {}, {0.02f, -0.02f}}};
    // Negative on this side, so subtracting from it moves a piece outwards, away from the body.
    const float x = RestJoint(LeftForeArm).x;
    Shape gauntlet = Flesh(kHousing, x - 0.006f, 8, 2.6f);
    gauntlet.Add(Rod({x - 0.056f, 1.02f, 0}, {x - 0.047f, 0.9f, 0}, 0.022f, 0.015f, kMetal, 6));
    hero.Armour.Add(BoundTo(LeftForeArm, gauntlet));
    AddBeacon(hero, LeftForeArm, {x - 0.08f, 1.055f, 0}, Yaw(-90), 0.042f, kTrim);
}

void AddJetPack(Outfit& outfit) {
    Layers& hero = outfit.Body;
    const Outline shield = Symmetric({{0.03f, -0.15f}, {0.085f, 0}, {0.1f, 0.09f}, {0.06f, 0.125f}});
    hero.Armour.Add(BoundTo(Spine2, Extrusion(shield, 0.1f, kShell, 0.024f).Move({0, 1.37f, -0.14f})));
    // The jets are drawn with the nozzle's mouth at the origin, so the splay pivots there and the
    // move then sets the mouth on `kJetNozzle`. `AddJetWings` places the flames by the same two
    // constants, which keeps them in the nozzles.
    const auto placed = [](Shape part) { return BoundTo(Spine2, part.Turn(0, 0, kJetSplay).Move(kJetNozzle)); };
    AddBothSides(hero.Armour,
                 placed(Lathe({{0.026f, 0.004f}, {0.036f, 0}, {0.027f, 0.04f}}, kMetal, 8)
                            .Add(Lathe({{0.027f, 0.04f}, {0.041f, 0.055f}, {0.041f, 0.15f}, {0, 0.215f}}, kTrim, 8))));
    AddBothSides(hero.Lamps, placed(Lathe({{0, 0}, {0.026f, 0.004f}}, kGlow, 8)));
    AddBeacon(hero, Spine2, {0, 1.41f, -0.192f}, Yaw(180), 0.04f, kSuit);
}

/// Where accessories hang, in the model's space at rest.
struct Attachment {
    // Names the field of the helper to fill, so that one loop in `AddPersonModel` can serve the
    // whole table.
    Ref<Object> StuffHelper::*Placeholder;
    HumanBone Bone;
    Vec3 At;
};
// clang-format off
const Attachment kAttachments[] = {
    {&StuffHelper::HatPlaceholder,           Head,         {0, 1.88f, 0}},
    {&StuffHelper::GlassPlaceholder,         Head,         {0, 1.74f, 0.11f}},
    {&StuffHelper::MaskPlaceholder,          Head,         {0, 1.68f, 0.12f}},
    {&StuffHelper::LeftBraceletPlaceholder,  LeftForeArm,  {-RestJoint(RightForeArm).x, 0.96f, 0}},
    {&StuffHelper::RightBraceletPlaceholder, RightForeArm, {RestJoint(RightForeArm).x, 0.96f, 0}},
    {&StuffHelper::LeftHucklePlaceholder,    LeftHand,     {-RestJoint(RightHand).x, 0.84f, 0.03f}},
    {&StuffHelper::RightHucklePlaceholder,   RightHand,    {RestJoint(RightHand).x, 0.84f, 0.03f}},
    {&StuffHelper::LeftPalmPlaceholder,      LeftHand,     {-RestJoint(RightHand).x + 0.03f, 0.85f, 0}},
    {&StuffHelper::RightPalmPlaceholder,     RightHand,    {RestJoint(RightHand).x - 0.03f, 0.85f, 0}},
    {&StuffHelper::LeftToePlaceholder,       LeftToeBase,  {-RestJoint(RightToeBase).x, 0.05f, 0.15f}},
    {&StuffHelper::RightToePlaceholder,      RightToeBase, {RestJoint(RightToeBase).x, 0.05f, 0.15f}},
};
// clang-format on

/// The renderers that clothes swap, with the slot that each shows.
struct PartRenderer {
    Ref<SkinnedMeshRenderer> SlotRenderer::*Renderer;
    SkinSlot Slot;
    // Also the name of the child object that carries the renderer.
    const char* Name;
};
const PartRenderer kPartRenderers[] = {
    {&SlotRenderer::HeadRenderer, SkinSlot::Head, "Head"},
    {&SlotRenderer::FaceRenderer, SkinSlot::Face, "Face"},
    {&SlotRenderer::BodyRenderer, SkinSlot::Body, "Body"},
    {&SlotRenderer::ArmsRenderer, SkinSlot::Arms, "Arms"},
    {&SlotRenderer::ForearmsRenderer, SkinSlot::Forearms, "Forearms"},
    {&SlotRenderer::HandsRenderer, SkinSlot::Hands, "Hands"},
    {&SlotRenderer::ThighsRenderer, SkinSlot::Thighs, "Thighs"},
    {&SlotRenderer::ShinsRenderer, SkinSlot::Shins, "Shins"},
    {&SlotRenderer::FootsRenderer, SkinSlot::Foots, "Foots"},
    {&SlotRenderer::ExternalBodyRenderer, SkinSlot::ExternalBody, "ExternalBody"},
    {&SlotRenderer::ExternalFootsRenderer, SkinSlot::ExternalFoots, "ExternalFoots"},
};

/// Worn over the suit: bare until clothes are put on them.
constexpr bool IsOuter(SkinSlot slot) { return slot == SkinSlot::ExternalBody || slot == SkinSlot::ExternalFoots; }

}  // namespace

// Built on the first call and shared from then on, so callers get a reference that stays valid and
// must not expect a copy of their own.
const Outfit& HeroOutfit() {
    static const Outfit outfit = [] {
        Outfit hero;
        // The list compiles because the five functions have the same signature; a new step has to
        // take just an `Outfit&` to join it.
        for (const auto add : {AddTrunk, AddLimbs, AddHead, AddGauntlet, AddJetPack}) add(hero);
        return hero;
    }();
    return outfit;
}

// A plain function, so that it can be passed as the `partMesh` of `AddPersonModel`. The static
// `OutfitMeshes` is given the function `HeroOutfit`, not a finished outfit, and serves later calls
// too.
MeshPtr HeroPartMesh(SkinSlot slot) {
    static OutfitMeshes meshes(HeroOutfit);
    return meshes(slot);
}

// Cloth, armour and lamps, in the order in which the layers are named throughout. `AddPersonModel`
// gives the whole list to every renderer.
std::vector<MaterialPtr> HeroMaterials() { return {HeroCloth(), HeroArmour(), LuminousMaterial()}; }

Skeleton AddPersonModel(Object& model, MeshPtr (*partMesh)(SkinSlot), const std::vector<MaterialPtr>& materials) {
    return AddPersonModel(model, model.Add<StuffHelper>(), partMesh, materials);
}

Skeleton AddPersonModel(Object& model, StuffHelper& stuff, MeshPtr (*partMesh)(SkinSlot),
                        const std::vector<MaterialPtr>& materials) {
    const Skeleton skeleton = BuildSkeleton(model);
    for (const auto& [renderer, slot, name] : kPartRenderers) {
        auto& skin = model.AddChild(name).Add<SkinnedMeshRenderer>();
        // The outer slots get a renderer with materials and bones but no mesh, and `partMesh` is
        // not asked for them, so it need not know those slots.
        if (!IsOuter(slot)) skin.Shape = partMesh(slot);
        skin.Materials = materials;
        // Each part gets the full list of bones in the skeleton's order, not just those it uses,
        // because skin weights refer to bones by index.
        skin.Bind({skeleton.Bones.begin(), skeleton.Bones.end()});
        stuff.SlotRenderers.*renderer = skin;
    }
    // The table holds points in the model's space, and subtracting the joint's resting place makes
    // them local to the bone. This works because it is a plain offset: it assumes that bones at
    // rest are neither turned nor scaled.
    for (const auto& [placeholder, bone, at] : kAttachments)
        stuff.*placeholder = skeleton[bone].AddChild(BoneName(bone) + " Accessory", at - RestJoint(bone));
    stuff.LeftUpperArm = skeleton[LeftArm];
    stuff.LeftForeArm = skeleton[LeftForeArm];
    stuff.RightUpperArm = skeleton[RightArm];
    stuff.RightForeArm = skeleton[RightForeArm];
    stuff.Spine = skeleton[Spine];
    stuff.Chest = skeleton[Spine2];
    return skeleton;
}

Skeleton AddHeroModel(Object& model) {
    const Skeleton skeleton = AddPersonModel(model, HeroPartMesh, HeroMaterials());
    // Comes last, as the cape takes the finished skeleton and the helper. The helper is there to
    // be fetched because the overload called above adds one to `model`.
    AddHeroCape(model, skeleton, *model.Get<StuffHelper>());
    return skeleton;
}

}  // namespace Content
