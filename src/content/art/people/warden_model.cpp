/*
 * Models one character on the shared skeleton and hangs a simulated cape on him. Tables of
 * cross-sections, listed from the bottom up, become flesh and armour bound to bones, and four
 * functions gather them by part into an outfit that is built once. WardenPartMesh then serves each
 * slot's mesh from that outfit when the person model asks for it. The cape is separate: a sheet of
 * cloth pinned to the upper spine, which needs the finished skeleton and the model's StuffHelper,
 * so it is added last.
 */
#include "content/art/people/warden_model.h"

#include "content/art/kit/models.h"
#include "content/art/people/anatomy.h"
#include "content/art/people/hero_materials.h"
#include "content/art/people/hero_model.h"
#include "content/art/people/outfit.h"
#include "engine/physics/cloth.h"
#include "game/character/cloak_resetter.h"
#include "game/economy/equipment/stuff_helper.h"

namespace Content {
namespace {

using enum HumanBone;

// A heavy man in a crimson coat and a brass-trimmed harness, bare-headed, bearded, with a cape on his shoulders.
constexpr Color kCoat = Palette::Red.Shaded(0.66f), kDark = Palette::Charcoal.Shaded(1.25f),
                kLeather = Palette::Bark.Shaded(0.9f), kBrass = Palette::Ochre;
constexpr Color kSkin = Palette::Skins[3], kHair = Palette::Hairs[0], kGlow = Palette::Amber;

// clang-format off
constexpr Section kTrunk[] = {
    {0.86f,  {},               0,       kDark},
    {0.95f,  {0.185f, 0.122f}, -0.006f, kDark},
    {1.04f,  {0.182f, 0.128f}, 0.004f,  kCoat, kDark},
    {1.13f,  {0.174f, 0.128f}, 0.01f,   kCoat, kDark},
    {1.24f,  {0.19f,  0.138f}, 0.014f,  kCoat, kDark},
    {1.35f,  {0.214f, 0.152f}, 0.016f,  kCoat, kDark},
    {1.44f,  {0.228f, 0.152f}, 0.01f,   kCoat},
    {1.5f,   {0.214f, 0.13f},  0.004f,  kCoat},
    {1.545f, {0.12f,  0.09f},  -0.004f, kDark},
    {1.575f, {0.07f,  0.064f}, -0.008f, kDark},
};
// Close pairs of rows at the top and bottom give the belt its thick edges, and it stands about a
// centimetre proud of the trunk.
constexpr Section kBelt[] = {
    {0.985f, {0.184f, 0.124f}, 0, kLeather},
    {0.99f,  {0.196f, 0.136f}, 0, kLeather},
    {1.075f, {0.19f,  0.14f},  0.004f, kLeather},
    {1.08f,  {0.176f, 0.13f},  0.004f, kLeather},
};
constexpr Section kArm[] = {
    {0.9f,   {0.036f, 0.04f},  0,       kLeather},
    {0.955f, {0.045f, 0.047f}, 0,       kLeather},
    {1.07f,  {0.066f, 0.068f}, 0,       kLeather, {}, {0.02f, -0.03f}},
    {1.075f, {0.058f, 0.06f},  0,       kDark},
    {1.15f,  {0.058f, 0.06f},  0,       kDark},
    {1.19f,  {0.054f, 0.057f}, -0.002f, kDark},
    {1.24f,  {0.058f, 0.06f},  0,       kCoat},
    {1.33f,  {0.07f,  0.078f}, 0.003f,  kCoat},
    {1.43f,  {0.07f,  0.074f}, 0,       kCoat},
    {1.51f,  {0.066f, 0.07f},  0,       kCoat},
};
/// Layered plates over the shoulder, wider than the trunk: what makes him look broad from behind.
constexpr Section kPauldron[] = {
    {1.33f,  {0.07f,  0.08f},  0, kDark},
    {1.34f,  {0.1f,   0.104f}, 0, kBrass},
    {1.365f, {0.104f, 0.108f}, 0, kLeather},
    {1.45f,  {0.106f, 0.11f},  0, kLeather},
    {1.455f, {0.11f,  0.114f}, 0, kBrass},
    {1.475f, {0.1f,   0.106f}, 0, kLeather},
    {1.545f, {0.07f,  0.08f},  0, kLeather},
    {1.57f,  {},               0, kLeather},
};
// The row at 0.51 lies at the height of the knee joint; a row added below it shifts kKneeSection.
constexpr Section kLeg[] = {
    {0.38f,  {0.068f, 0.074f}, -0.012f, kDark},
    {0.45f,  {0.066f, 0.07f},  -0.004f, kDark},
    {0.51f,  {0.068f, 0.072f}, 0.004f,  kDark},
    {0.575f, {0.074f, 0.08f},  0.004f,  kDark, kLeather},
    {0.72f,  {0.094f, 0.104f}, 0.006f,  kDark, kLeather},
    {0.86f,  {0.1f,   0.11f},  0,       kDark, kLeather},
    {0.95f,  {0.094f, 0.106f}, -0.008f, kDark},
    {1.03f,  {0.064f, 0.076f}, -0.004f, kDark},
};
// Two rows at 0.42 make a flat rim that turns inward. The leg reaches down to 0.38 inside it, so
// the trousers look tucked in.
constexpr Section kBoot[] = {
    {0.08f,  {0.058f, 0.066f}, -0.004f, kLeather},
    {0.19f,  {0.058f, 0.064f}, -0.006f, kLeather},
    {0.34f,  {0.076f, 0.084f}, -0.012f, kLeather},
    {0.4f,   {0.082f, 0.09f},  -0.01f,  kBrass},
    {0.42f,  {0.082f, 0.09f},  -0.01f,  kLeather},
    {0.42f,  {0.056f, 0.062f}, -0.01f,  kLeather},
};
// Starts below the top of the collar and ends above the chin, so that no gap shows when the head
// turns.
constexpr Section kNeck[] = {
    {1.53f, {0.066f, 0.064f}, -0.006f, kSkin.Shaded(0.9f)},
    {1.6f,  {0.062f, 0.06f},  -0.004f, kSkin.Shaded(0.9f)},
    {1.68f, {0.058f, 0.06f},  -0.004f, kSkin},
};
// The empty first row closes the chin. The top is left to the scalp, which starts lower, lies
// slightly wider and closes at 1.858.
constexpr Section kHead[] = {
    {1.62f,  {},               0.024f, kSkin},
    {1.632f, {0.062f, 0.074f}, 0.03f,  kSkin, {}, {0.028f, -0.01f}},
    {1.66f,  {0.08f,  0.094f}, 0.018f, kSkin, {}, {0.03f, -0.01f}},
    {1.705f, {0.088f, 0.102f}, 0.01f,  kSkin, {}, {0.015f, 0}},
    {1.76f,  {0.09f,  0.104f}, 0.008f, kSkin},
    {1.815f, {0.08f,  0.094f}, 0.008f, kSkin},
};
/// Cropped close, with the hairline high on the brow.
constexpr Section kScalp[] = {
    {1.745f, {0.086f, 0.09f},  0.004f, kHair, {}, {-0.06f, 0.07f}},
    {1.75f,  {0.093f, 0.108f}, 0.004f, kHair, {}, {-0.055f, 0.05f}},
    {1.81f,  {0.088f, 0.104f}, 0.004f, kHair, {}, {-0.02f, 0.03f}},
    {1.846f, {0.058f, 0.074f}, 0.004f, kHair},
    {1.858f, {},               0.004f, kHair},
};
/// A full beard from ear to ear, under the chin and the jaw.
constexpr Section kBeard[] = {
    {1.596f, {},               0.06f,  kHair},
    {1.604f, {0.05f,  0.044f}, 0.062f, kHair},
    {1.64f,  {0.072f, 0.062f}, 0.05f,  kHair},
    {1.685f, {0.084f, 0.07f},  0.04f,  kHair, {}, {0.03f, 0}},
    {1.7f,   {0.078f, 0.064f}, 0.04f,  kHair, {}, {0.03f, 0}},
};
// clang-format on

constexpr float kTrunkSquareness = 2.8f;

void AddTrunk(Outfit& warden) {
    Layers& body = warden.Body;
    body.Cloth.Add(BoundToTrunk(Flesh(kTrunk, 0, 12, kTrunkSquareness)));
    body.Armour.Add(BoundToTrunk(Flesh(kBelt, 0, 12, kTrunkSquareness)));
    // Two straps crossing the chest, and the buckle where they meet the belt.
    for (const float side : {-1.0f, 1.0f}) {
        // Each strap runs from one shoulder to the other side of the waist, so the pair crosses.
        // They bend with the trunk, as its cloth does.
        body.Armour.Add(
            BoundToTrunk(Beam({side * 0.15f, 1.47f, 0.13f}, {-side * 0.1f, 1.06f, 0.152f}, {0.04f, 0.012f}, kLeather)));
    }
    // Bound to a single bone, so the metal moves with the hips and never bends.
    body.Armour.Add(BoundTo(Hips, BevelledBox({0.075f, 0.06f, 0.02f}, 0.008f, kBrass).Move({0, 1.032f, 0.146f})));
    body.Lamps.Add(BoundTo(Spine2, Ball(0.024f, kGlow, 8).Move({0, 1.3f, 0.172f})));
}

// Indices into kArm and kLeg of the rows at the joints. Both halves of a limb include that row, so
// their edges meet: the forearm takes rows 0 to 5, the upper arm row 5 and up.
constexpr std::size_t kElbowSection = 5, kKneeSection = 2;

// Limbs are modelled on the right side only, at the x of the right-hand joints, and AddBothSides
// supplies the left.
void AddLimbs(Outfit& warden) {
    const float armX = RestJoint(RightArm).x, legX = RestJoint(RightUpLeg).x;
    const std::span<const Section> arm = kArm, leg = kLeg;
    AddBothSides(warden.Forearms.Cloth, BoundToArm(Flesh(arm.first(kElbowSection + 1), armX, 8)));
    AddBothSides(warden.Arms.Cloth, BoundToArm(Flesh(arm.subspan(kElbowSection), armX, 8)));
    AddBothSides(warden.Hands.Cloth, Fist(kSkin, kSkin.Shaded(0.92f)));
    // Set 12 mm further out than the arm and bound to the upper arm alone, so the plates stay
    // rigid when the shoulder moves.
    AddBothSides(warden.Arms.Armour, BoundTo(RightArm, Flesh(kPauldron, armX + 0.012f, 8)));
    AddBothSides(warden.Shins.Cloth, BoundToLeg(Flesh(leg.first(kKneeSection + 1), legX, 12)));
    AddBothSides(warden.Thighs.Cloth, BoundToLeg(Flesh(leg.subspan(kKneeSection), legX, 12)));
    AddBothSides(warden.Foots.Armour, BoundToLeg(Flesh(kBoot, legX, 8)));
    AddBothSides(warden.Foots.Armour, Shoe(kLeather, kBrass, kDark));
}

void AddHead(Outfit& warden) {
    Layers& head = warden.Head;
    // Blends the neck from the body into the head over 1.58 to 1.66. The row at 1.6 is a quarter
    // of the way, so it follows mostly the neck bone; the row at 1.53 starts from the spine and
    // stays with the collar.
    head.Cloth.Add(Flesh(kNeck, 0, 8).BindEach([](Vec3 at) {
        return SkinWeights::Between(BoneIndex(at.y < 1.58f ? Spine2 : Neck), BoneIndex(Head),
                                    InverseLerp(1.58f, 1.66f, at.y));
    }));
    head.Cloth.Add(BoundTo(Head, Flesh(kHead, 0, 12).Add(Flesh(kScalp, 0, 12))));
    Shape face = Flesh(kBeard, 0, 12);
    const Vec3 bridge{0, 1.735f, 0.114f}, tip{0, 1.7f, 0.132f}, wing{0.019f, 1.692f, 0.106f};
    // Half a nose. Bridge and tip lie on the middle line, so the mirrored halves meet there.
    face.AddPair(Shape().Triangle(bridge, tip, wing, kSkin));
    // A brow ridge, heavy and straight.
    face.Add(Beam({-0.06f, 1.742f, 0.1f}, {0.06f, 1.742f, 0.1f}, {0.018f, 0.014f}, kHair));
    warden.Face.Cloth.Add(BoundTo(Head, face));
    // The eyes go with the head, not the face, so they remain when something replaces the Face
    // slot.
    for (const float side : {-1.0f, 1.0f})
        head.Lamps.Add(BoundTo(Head, Ball(0.009f, kGlow, 6).Move({side * 0.032f, 1.722f, 0.098f})));
}

/// The cape's high collar stands round the back of his neck.
void AddCollar(Outfit& warden) {
    const Outline collar = Symmetric({{0.07f, -0.04f}, {0.15f, 0}, {0.16f, 0.07f}, {0.1f, 0.09f}});
    warden.Body.Armour.Add(
        BoundTo(Spine2, Extrusion(collar, 0.03f, kCoat.Shaded(0.85f), 0.01f).Move({0, 1.51f, -0.11f})));
}

// One cache serves every warden. It is given the function, not the outfit, so nothing is modelled
// until a mesh is first asked for.
MeshPtr WardenPartMesh(SkinSlot slot) {
    static OutfitMeshes meshes(WardenOutfit);
    return meshes(slot);
}

// The cape's sheet, in the space of its pin across the shoulder blades: rows run down, columns across.
constexpr int kCapeColumns = 6, kCapeRows = 9;
// The hem hangs at 0.48 m, just below the knees.
constexpr float kCapeTop = 1.5f, kCapeLength = 1.02f;
constexpr float kCapeTopWidth = 0.4f, kCapeHemWidth = 0.66f;
constexpr Vec3 kCapePin{0, kCapeTop, -0.15f};

// Points go row by row from the top, the order in which Cloth receives them with its number of
// columns. The first point of the hem is at x -0.33, y -1.02, z -0.0675 from the pin.
std::vector<Vec3> CapeRest() {
    std::vector<Vec3> points;
    for (int row = 0; row < kCapeRows; ++row) {
        const float down = static_cast<float>(row) / (kCapeRows - 1);
        const float width = Lerp(kCapeTopWidth, kCapeHemWidth, down);
        for (int column = 0; column < kCapeColumns; ++column) {
            const float across = static_cast<float>(column) / (kCapeColumns - 1) - 0.5f;
            // Hangs a little away from the back, as it would over the belt.
            points.emplace_back(across * width, -down * kCapeLength, -0.06f * down - 0.03f * across * across);
        }
    }
    return points;
}

/// Keeps the cape off the body and the legs.
void AddCapeGuard(const Skeleton& skeleton, HumanBone bone, Vec3 from, Vec3 to, float radius, Cloth& cape) {
    // The middle is taken relative to the bone's rest joint, so the guard follows that bone. The
    // two ends must differ, or there is no direction to turn the capsule to.
    const Vec3 middle = (from + to) / 2.0f - RestJoint(bone);
    Object& guard = skeleton[bone].AddChild("Cape Guard", middle, FromToRotation(kUp, Normalized(to - from)));
    // The ends are the centres of the round caps, so a radius is added at each: the trunk's 0.42 m
    // becomes 0.76 m in all.
    CapsuleCollider& capsule = guard.Add<CapsuleCollider>(radius, Distance(from, to) + 2 * radius);
    // Disabled as an ordinary collider and handed to this cape as an obstacle.
    capsule.SetEnabled(false);
    cape.Obstacles.push_back(capsule);
}

void AddCape(const Skeleton& skeleton, StuffHelper& stuff) {
    Object& pin = skeleton[Spine2].AddChild("Cape", kCapePin - RestJoint(Spine2));
    Cloth& cape = pin.Add<Cloth>(kCapeColumns, CapeRest());
    cape.Front = kCoat;
    cape.Back = kDark;
    cape.Flutter = 0.35f;
    AddCapeGuard(skeleton, Spine1, {0, 1.0f, -0.02f}, {0, 1.42f, -0.02f}, 0.17f, cape);
    // Each thigh has its own guard, which moves with the leg and pushes the cape out in a stride.
    for (const HumanBone thigh : {LeftUpLeg, RightUpLeg}) {
        const float x = RestJoint(thigh).x;
        AddCapeGuard(skeleton, thigh, {x, 0.55f, 0}, {x, 0.9f, 0}, 0.11f, cape);
    }
    auto& drawn = pin.Add<SkinnedMeshRenderer>();
    drawn.Shape = cape.Sheet();
    drawn.Materials = {HeroCloth()};
    // The sheet is bound to the pin alone yet hangs 1.02 m below it, so the margin has to take in
    // the whole length, with 0.2 m to spare for flutter.
    drawn.BoneMargin = kCapeLength + 0.2f;
    drawn.Bind({pin});
    // Registers the cape's renderer with the helper as the one for the cape slot.
    stuff.SlotRenderers.cape = drawn;
    pin.Add<CloakResetter>().cloak = cape;
}

}  // namespace

const Outfit& WardenOutfit() {
    static const Outfit outfit = [] {
        Outfit warden;
        // Each function only adds to the parts it needs, so the outfit starts empty and is
        // complete after the last one.
        for (const auto add : {AddTrunk, AddLimbs, AddHead, AddCollar}) add(warden);
        return warden;
    }();
    return outfit;
}

Skeleton AddWardenModel(Object& model) {
    // The materials stand in the order of the layers: cloth, armour, lamps.
    const Skeleton skeleton = AddPersonModel(model, WardenPartMesh, {HeroCloth(), HeroArmour(), LuminousMaterial()});
    // The model must have a StuffHelper by now, as the pointer is followed without a test.
    AddCape(skeleton, *model.Get<StuffHelper>());
    return skeleton;
}

}  // namespace Content
