/*
 * Models the people of the city from one table of styles and puts them on skeletons. A look
 * selects its style; `Body` turns that into one shape by adding trunk, mirrored limbs, neck, head
 * and extras, each already bound to bones. The first request for a look builds a full and a coarse
 * mesh, which are kept for the life of the program and shared by later models; the skeleton is
 * made anew each time. Parts overlap instead of joining, so sizes and heights in one builder have
 * to agree with its neighbours'.
 */
#include "content/art/people/citizen_model.h"

#include "content/art/kit/models.h"
#include "content/art/people/anatomy.h"
#include "content/art/people/hero_materials.h"

namespace Content {
namespace {

using enum HumanBone;

enum class Hair { Short, Long, Bald, Cap, Beanie, Dome };
enum class Sleeves { Long, Short };

/// How one kind of person is dressed and built.
struct CitizenStyle {
    CitizenLook Look;
    // `Trim` serves several places: collar, cuffs or sleeve hems, the band at the belt, socks
    // under shorts, and a robot's palms and shoulders.
    Color Skin, HairColor, Top, Trim, Bottom, Shoes;
    float Girth = 1;  ///< Widens trunk and limbs; 1 is an average build.
    Hair Hairdo = Hair::Short;
    Sleeves Arms = Sleeves::Long;
    bool Shorts = false;
    Color Hat = Palette::Navy;  ///< Of a cap or a beanie.
    bool Belt = false;
    bool Metal = false;  ///< A robot's shell, with a glowing visor.
};

// clang-format off
constexpr CitizenStyle kStyles[] = {
    {.Look = CitizenLook::Clerk, .Skin = Palette::Skins[0], .HairColor = Palette::Hairs[1], .Top = Palette::Powder,
     .Trim = Palette::Navy, .Bottom = Palette::Slate, .Shoes = Palette::Bark, .Belt = true},
    {.Look = CitizenLook::Jogger, .Skin = Palette::Skins[3], .HairColor = Palette::Hairs[0], .Top = Palette::Coral,
     .Trim = Palette::White, .Bottom = Palette::Charcoal, .Shoes = Palette::White, .Girth = 0.92f,
     .Arms = Sleeves::Short, .Shorts = true},
    {.Look = CitizenLook::Grandad, .Skin = Palette::Skins[1], .HairColor = Palette::Hairs[4], .Top = Palette::Olive,
     .Trim = Palette::Sand, .Bottom = Palette::Earth, .Shoes = Palette::Bark, .Girth = 1.12f, .Hairdo = Hair::Dome},
    {.Look = CitizenLook::Student, .Skin = Palette::Skins[2], .HairColor = Palette::Hairs[2], .Top = Palette::Violet,
     .Trim = Palette::Yellow, .Bottom = Palette::Blue, .Shoes = Palette::Red, .Girth = 0.95f,
     .Hairdo = Hair::Long},
    {.Look = CitizenLook::Builder, .Skin = Palette::Skins[4], .HairColor = Palette::Hairs[0], .Top = Palette::Orange,
     .Trim = Palette::Yellow, .Bottom = Palette::Navy, .Shoes = Palette::Bark, .Girth = 1.18f,
     .Hairdo = Hair::Cap, .Arms = Sleeves::Short, .Hat = Palette::Yellow},
    {.Look = CitizenLook::Tourist, .Skin = Palette::Skins[0], .HairColor = Palette::Hairs[3], .Top = Palette::Mint,
     .Trim = Palette::Pink, .Bottom = Palette::Sand, .Shoes = Palette::Terracotta, .Arms = Sleeves::Short,
     .Shorts = true},
    {.Look = CitizenLook::Officer, .Skin = Palette::Skins[2], .HairColor = Palette::Hairs[0], .Top = Palette::Sky,
     .Trim = Palette::Navy, .Bottom = Palette::Navy, .Shoes = Palette::Charcoal, .Girth = 1.05f,
     .Hairdo = Hair::Cap, .Hat = Palette::Navy, .Belt = true},
    {.Look = CitizenLook::BrickyardsTough, .Skin = Palette::Skins[1], .HairColor = Palette::Hairs[0],
     .Top = Palette::Red, .Trim = Palette::Charcoal, .Bottom = Palette::Charcoal, .Shoes = Palette::White,
     .Girth = 1.1f, .Hairdo = Hair::Beanie, .Hat = Palette::Charcoal},
    {.Look = CitizenLook::RustsideTough, .Skin = Palette::Skins[3], .HairColor = Palette::Hairs[0],
     .Top = Palette::Green, .Trim = Palette::Yellow, .Bottom = Palette::Olive, .Shoes = Palette::Charcoal,
     .Girth = 1.08f, .Hairdo = Hair::Bald, .Arms = Sleeves::Short},
    {.Look = CitizenLook::Robot, .Skin = Palette::Steel, .HairColor = Palette::Gunmetal, .Top = Palette::Gunmetal,
     .Trim = Palette::Orange, .Bottom = Palette::Slate, .Shoes = Palette::Charcoal, .Girth = 1.2f,
     .Hairdo = Hair::Dome, .Metal = true},
};
// clang-format on

constexpr CitizenLook kCivilians[] = {CitizenLook::Clerk,   CitizenLook::Jogger,  CitizenLook::Grandad,
                                      CitizenLook::Student, CitizenLook::Builder, CitizenLook::Tourist};

// Each look needs a row in `kStyles`, since the row found is dereferenced directly. The order of
// the rows is free.
const CitizenStyle& StyleOf(CitizenLook look) { return *std::ranges::find(kStyles, look, &CitizenStyle::Look); }

// Girth scales the radii but not height, offset or dip. Sections that must fit a part of fixed
// size, such as wrists, ankles and the collar, leave it at 1.
Section At(float y, Vec2 radii, float z, Color tint, float girth = 1, Vec2 dip = {}) {
    return {.Y = y, .Radii = radii * girth, .Z = z, .Tint = tint, .Dip = dip};
}

Shape Trunk(const CitizenStyle& style) {
    const float g = style.Girth;
    const std::vector<Section> trunk = {
        At(0.865f, {}, 0, style.Bottom),
        At(0.96f, {0.168f, 0.108f}, -0.008f, style.Bottom, g, {0.06f, 0.05f}),
        At(1.04f, {0.152f, 0.104f}, 0, style.Belt ? style.Trim : style.Top, g),
        At(1.07f, {0.148f, 0.104f}, 0, style.Top, g),
        At(1.14f, {0.142f, 0.1f}, 0.006f, style.Top, g),
        At(1.25f, {0.16f, 0.11f}, 0.008f, style.Top, g),
        At(1.36f, {0.182f, 0.12f}, 0.008f, style.Top, g),
        At(1.46f, {0.19f, 0.118f}, 0.004f, style.Top, g),
        At(1.52f, {0.16f, 0.1f}, 0, style.Trim, g, {0.04f, 0.02f}),
        At(1.56f, {0.07f, 0.062f}, -0.008f, style.Trim, 1, {0.02f, 0}),
    };
    return BoundToTrunk(Flesh(trunk, 0, 12, 2.4f));
}

Shape Arm(const CitizenStyle& style) {
    const float g = style.Girth;
    // Short sleeves leave skin from the wrist up to 1.27, where a hem in the trim colour runs to
    // 1.31; long ones put the trim at the cuff, from 0.94 to 0.97.
    const Color lower = style.Arms == Sleeves::Short ? style.Skin : style.Top;
    const Color cuff = style.Arms == Sleeves::Short ? style.Skin : style.Trim;
    const std::vector<Section> arm = {
        At(0.915f, {0.03f, 0.034f}, 0, style.Skin),
        At(0.94f, {0.033f, 0.036f}, 0, cuff, g),
        At(0.97f, {0.036f, 0.04f}, 0, lower, g),
        At(1.09f, {0.046f, 0.05f}, 0, lower, g),
        At(1.19f, {0.042f, 0.046f}, -0.002f, lower, g),
        At(1.27f, {0.05f, 0.056f}, 0, style.Arms == Sleeves::Short ? style.Trim : style.Top, g),
        At(1.31f, {0.052f, 0.058f}, 0.003f, style.Top, g),
        At(1.42f, {0.058f, 0.062f}, 0, style.Top, g),
        At(1.51f, {0.056f, 0.06f}, 0, style.Top, g),
    };
    return BoundToArm(Flesh(arm, RestJoint(RightArm).x, 8));
}

Shape Leg(const CitizenStyle& style) {
    const float g = style.Girth;
    // With shorts the skin runs from 0.16 to 0.58, between the sock in the trim colour and the
    // hem. The open end at 0.09 is hidden in the shoe, whose upper reaches 0.135.
    const Color shin = style.Shorts ? style.Skin : style.Bottom;
    const std::vector<Section> leg = {
        At(0.09f, {0.046f, 0.05f}, -0.006f, style.Shorts ? style.Trim : style.Bottom),
        At(0.16f, {0.048f, 0.052f}, -0.006f, shin, g),
        At(0.32f, {0.058f, 0.066f}, -0.012f, shin, g),
        At(0.51f, {0.058f, 0.062f}, 0.004f, shin, g),
        At(0.58f, {0.068f, 0.072f}, 0.004f, style.Bottom, g),
        At(0.72f, {0.084f, 0.094f}, 0.006f, style.Bottom, g),
        At(0.86f, {0.092f, 0.102f}, 0, style.Bottom, g),
        At(0.95f, {0.088f, 0.1f}, -0.008f, style.Bottom, g),
        At(1.03f, {0.062f, 0.072f}, -0.004f, style.Bottom, g),
    };
    // Wider legs also stand further apart, but by a tenth at most, because the shoes stay at the
    // foot's own joint: a girth of 1.2 counts as 1.1 here, while 0.92 is used as it is.
    return BoundToLeg(Flesh(leg, RestJoint(RightUpLeg).x * std::min(g, 1.1f), 10));
}

Shape NeckOf(const CitizenStyle& style) {
    const std::vector<Section> neck = {At(1.53f, {0.056f, 0.056f}, -0.006f, style.Skin.Shaded(0.9f)),
                                       At(1.6f, {0.05f, 0.052f}, -0.004f, style.Skin.Shaded(0.92f)),
                                       At(1.68f, {0.054f, 0.056f}, -0.004f, style.Skin)};
    // The lowest ring, at 1.53, starts from the chest bone and sits inside the collar. Above 1.58
    // the neck hands over to the head, up to 1.66: the ring at 1.6 is a quarter of the way, 0.02 /
    // 0.08.
    return Flesh(neck, 0, 8).BindEach([](Vec3 at) {
        return SkinWeights::Between(BoneIndex(at.y < 1.58f ? Spine2 : Neck), BoneIndex(Head),
                                    InverseLerp(1.58f, 1.66f, at.y));
    });
}

/// Eyes, brows, a nose and a mouth on the front of the head.
Shape Face(const CitizenStyle& style) {
    // Only the +x half is modelled, and `AddPair` mirrors it. Points at x = 0 are shared by both
    // halves, so nose and mouth close along the middle.
    Shape face;
    const Color white = style.Metal ? Palette::Orange : Palette::White, pupil = Palette::Charcoal;
    const Color brow = style.Metal ? style.Top : style.HairColor.Shaded(0.8f);
    const Vec3 eye{0.034f, 1.738f, 0.104f};
    face.AddPair(BoxBetween(eye + Vec3{-0.014f, -0.008f, 0}, eye + Vec3{0.014f, 0.008f, 0.008f}, white));
    // The pupil's front is at 0.0095 and the white's at 0.008, so that the two faces do not lie in
    // one plane and flicker. A robot's eyes stay plain.
    if (!style.Metal)
        face.AddPair(BoxBetween(eye + Vec3{-0.006f, -0.007f, 0.004f}, eye + Vec3{0.006f, 0.007f, 0.0095f}, pupil));
    face.AddPair(BoxBetween(eye + Vec3{-0.018f, 0.013f, -0.002f}, eye + Vec3{0.018f, 0.02f, 0.008f}, brow));
    const Color skin = style.Skin;
    const Vec3 bridge{0, 1.73f, 0.106f}, tip{0, 1.694f, 0.128f}, wing{0.017f, 1.688f, 0.104f};
    face.AddPair(
        Shape().Triangle(bridge, tip, wing, skin).Triangle(tip, {0, 1.684f, 0.108f}, wing, skin.Shaded(0.85f)));
    const Vec3 upper{0, 1.664f, 0.1125f}, lower{0, 1.655f, 0.1125f}, corner{0.028f, 1.668f, 0.103f};
    face.AddPair(Shape().Triangle(upper, lower, corner, style.Metal ? Palette::Orange : Palette::Brick.Shaded(0.75f)));
    return face;
}

Shape HeadOf(const CitizenStyle& style) {
    const Color skin = style.Skin;
    const std::vector<Section> head = {
        At(1.625f, {}, 0.02f, skin),
        At(1.635f, {0.056f, 0.07f}, 0.03f, skin, 1, {0.028f, -0.01f}),
        At(1.66f, {0.076f, 0.092f}, 0.018f, skin, 1, {0.03f, -0.01f}),
        At(1.705f, {0.086f, 0.1f}, 0.01f, skin, 1, {0.015f, 0}),
        At(1.76f, {0.089f, 0.102f}, 0.008f, skin),
        At(1.82f, {0.08f, 0.094f}, 0.008f, skin),
        At(1.85f, {0.05f, 0.06f}, 0.006f, skin),
        At(1.862f, {}, 0.006f, skin),
    };
    Shape skull = Flesh(head, 0, 12);
    const Color hair = style.HairColor;
    switch (style.Hairdo) {
        case Hair::Short:
        case Hair::Long: {
            // Long hair differs only in its lowest ring, which drops to the shoulders. Negative
            // front dips lift the hairline: the ring at 1.73 rises to 1.80 over the forehead,
            // clear of the brows' top at 1.758, and sinks to 1.68 behind.
            const float nape = style.Hairdo == Hair::Long ? 1.5f : 1.7f;
            const std::vector<Section> scalp = {
                At(nape, {0.07f, 0.078f}, -0.01f, hair, 1, {-0.09f, 0.0f}),
                At(1.73f, {0.094f, 0.11f}, 0.002f, hair, 1, {-0.07f, 0.05f}),
                At(1.81f, {0.097f, 0.114f}, 0.002f, hair, 1, {-0.02f, 0.03f}),
                At(1.858f, {0.066f, 0.084f}, 0.002f, hair),
                At(1.878f, {}, 0.002f, hair),
            };
            skull.Add(Flesh(scalp, 0, 12));
            break;
        }
        // No hair is added under a cap or a beanie, so there the hair colour shows only in the
        // brows.
        case Hair::Cap: {
            skull.Add(
                Lathe({{0.097f, 0}, {0.1f, 0.05f}, {0.08f, 0.1f}, {0, 0.115f}}, style.Hat, 12).Move({0, 1.77f, 0}));
            skull.Add(BevelledBox({0.17f, 0.012f, 0.09f}, 0.004f, style.Hat.Shaded(0.85f)).Move({0, 1.782f, 0.12f}));
            break;
        }
        // Two radii at the same height, 0.03, make the ledge of a turned-up brim.
        case Hair::Beanie:
            skull.Add(Lathe({{0.099f, 0}, {0.1f, 0.03f}, {0.095f, 0.03f}, {0.085f, 0.09f}, {0, 0.13f}}, style.Hat, 12)
                          .Move({0, 1.75f, -0.004f}));
            break;
        case Hair::Dome:
            skull.Add(
                Lathe({{0.096f, 0}, {0.099f, 0.04f}, {0.075f, 0.1f}, {0, 0.12f}}, hair, 12).Move({0, 1.76f, -0.01f}));
            break;
        case Hair::Bald: break;
    }
    // Skull, hair, hat and face follow one bone, so that features cannot slide over the skull when
    // the head turns.
    return BoundTo(HumanBone::Head, skull.Add(Face(style)));
}

// Same side count and squareness as the trunk, so the facets line up. The band's 0.166 stands
// 0.014 outside the trunk's 0.152 sideways, and the buckle moves forward with the girth to stay on
// the front.
Shape Belt(const CitizenStyle& style) {
    const float g = style.Girth;
    const std::vector<Section> belt = {
        At(1.0f, {0.158f, 0.104f}, 0, Palette::Charcoal, g), At(1.005f, {0.166f, 0.112f}, 0, Palette::Charcoal, g),
        At(1.05f, {0.16f, 0.108f}, 0, Palette::Charcoal, g), At(1.055f, {0.15f, 0.1f}, 0, Palette::Charcoal, g)};
    Shape shape = BoundToTrunk(Flesh(belt, 0, 12, 2.4f));
    shape.Add(BoundTo(Hips, BevelledBox({0.05f, 0.034f, 0.012f}, 0.004f, Palette::Amber).Move({0, 1.028f, 0.11f * g})));
    return shape;
}

Shape Body(const CitizenStyle& style) {
    Shape body = Trunk(style);
    AddBothSides(body, Arm(style));
    AddBothSides(body, Fist(style.Metal ? style.Trim : style.Skin, style.Metal ? style.Top : style.Skin));
    AddBothSides(body, Leg(style));
    AddBothSides(body, Shoe(style.Shoes, style.Shoes.Shaded(1.1f), Palette::Charcoal));
    body.Add(NeckOf(style));
    body.Add(HeadOf(style));
    if (style.Belt) body.Add(Belt(style));
    // The badge's depth is fixed and suits the officer's girth of 1.05; on another build it would
    // have to move with the chest.
    if (style.Look == CitizenLook::Officer) {
        body.Add(
            BoundTo(Spine2, Extrusion(Symmetric({{0.012f, -0.02f}, {0.02f, 0}, {0.012f, 0.02f}}), 0.01f, Palette::Amber)
                                .Move({0.08f, 1.4f, 0.118f})));
    }
    if (style.Metal) {
        body.Add(BoundTo(HumanBone::Head,
                         BevelledBox({0.15f, 0.03f, 0.02f}, 0.006f, Palette::Orange).Move({0, 1.74f, 0.1f})));
        AddBothSides(body, BoundTo(RightArm, Ball(0.075f, style.Trim, 8).Move(RestJoint(RightArm) + kUp * 0.01f)));
    }
    return body;
}

}  // namespace

std::span<const CitizenLook> CivilianLooks() { return kCivilians; }

Skeleton AddCitizenModel(Object& model, CitizenLook look) {
    // A passer-by this far off is a few dozen pixels tall, and a corner within this many metres of another shows as
    // one.
    constexpr float kCoarseFrom = 40, kCoarseCell = 0.045f;
    static std::map<CitizenLook, std::pair<MeshPtr, MeshPtr>> meshes;
    const CitizenStyle& style = StyleOf(look);
    // A first request inserts a pair of null pointers, and the null mesh marks the look as not yet
    // built.
    auto& [mesh, coarse] = meshes[look];
    if (!mesh) {
        const Shape body = Body(style);
        mesh = ToSkinnedMesh(body);
        // Coarsens a copy of the same bound body, so that both meshes fit one skeleton.
        coarse = ToSkinnedMesh(Shape(body).Coarsen(kCoarseCell));
    }
    const Skeleton skeleton = BuildSkeleton(model);
    auto& skin = model.AddChild("Body").Add<SkinnedMeshRenderer>();
    skin.Shape = mesh;
    skin.LowerDetail = {{kCoarseFrom, coarse}};
    skin.Materials = {style.Metal ? HeroArmour() : HeroCloth()};
    // The mesh refers to bones by number, so they have to be listed in the order of `HumanBone`.
    skin.Bind({skeleton.Bones.begin(), skeleton.Bones.end()});
    return skeleton;
}

}  // namespace Content
