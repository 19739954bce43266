/*
 * Models the four things that the hero can ride and offers them in three forms: hidden copies on
 * the hero, bare looks for another object, and a ride lying in the world to be picked up. One
 * table, `kRides`, drives them all, giving each kind its shape, deck height and speed. The shapes
 * are built with the ground at height 0, and their meshes are made once and shared.
 */
#include "content/templates/hero/rides.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/people/motion/traversal_clips.h"
#include "game/character/props/character_props_controller.h"

namespace Content {
namespace {

constexpr float kDeckThickness = 0.035f;

/// On an axle along x.
Shape Wheel(Vec3 hub, float radius, float width, Color color) {
    // A cylinder stands along y, so a quarter turn about z lays its axis along x.
    return Cylinder(radius, width, color, 14).Turn(0, 0, 90).Move(hub);
}

/// Rounded, with both tips turned up; its top lies at `height`.
Shape Deck(float height, Color color, Color stripe) {
    constexpr float kHalfWidth = 0.17f, kHalfFlat = 0.38f;
    Shape deck = BevelledBox({2 * kHalfWidth, kDeckThickness, 2 * kHalfFlat}, 0.01f, color);
    // Four millimetres thicker than the deck, so the stripe stands 2 proud on both faces and does
    // not flicker against them. The tips are thinner than the deck for the same reason.
    deck.Add(Box({0.08f, kDeckThickness + 0.004f, 2 * kHalfFlat}, stripe));
    for (const float end : {-1.0f, 1.0f}) {
        // The tilt changes sign with the end, so both outer edges rise, by about 0.17 * sin 12 =
        // 0.035 metres.
        deck.Add(Cylinder(kHalfWidth, kDeckThickness - 0.004f, color, 14)
                     .Turn(-12 * end, 0, 0)
                     .Move(kForward * end * kHalfFlat));
    }
    // The deck was built around its middle. For a height of 0.13 it moves up by 0.1125, which puts
    // its top at 0.13.
    return deck.Move(kUp * (height - kDeckThickness / 2));
}

Shape Skateboard(float height) {
    constexpr float kWheelRadius = 0.045f;
    Shape board = Deck(height, Palette::Coral, Palette::Cream);
    for (const float z : {-0.32f, 0.32f}) {
        board.Add(BevelledBox({0.22f, 0.05f, 0.05f}, 0.01f, Palette::Steel), {0, height - 0.065f, z});
        // The hub is one wheel radius up, so the wheels just touch the ground.
        board.AddPair(Wheel({0.14f, kWheelRadius, z}, kWheelRadius, 0.05f, Palette::Yellow));
    }
    return board;
}

Shape HoverBoard(float height) {
    Shape board = Deck(height, Palette::Violet, Palette::Shallows);
    for (const float z : {-0.28f, 0.28f}) {
        board.Add(Cylinder(0.14f, 0.06f, Palette::Gunmetal), {0, height - 0.06f, z});
        // At a height of 0.26 the ring's centre is at 0.17 and its underside at 0.145, which is
        // the gap the board floats above the ground.
        board.Add(Torus(0.16f, 0.025f, Palette::Shallows), {0, height - 0.09f, z});
    }
    return board;
}

/// One fat wheel between the feet.
Shape Gyro(float height) {
    // The wheel is 0.25 metres tall and the deck lies at 0.15, so it stands up through the board.
    // The amber hub is wider than the deck, 0.37 against 0.34, and shows at both sides.
    constexpr float kRadius = 0.125f;
    Shape board = Deck(height, Palette::Navy, Palette::Amber);
    board.Add(Wheel(kUp * kRadius, kRadius, 0.22f, Palette::Charcoal));
    return board.Add(Wheel(kUp * kRadius, kRadius / 2, 0.37f, Palette::Amber));
}

Shape BicycleWheel(Vec3 hub) {
    constexpr float kTyre = 0.035f;
    constexpr int kSpokes = 4;
    // The torus radius runs to the middle of the tyre, so taking the tyre off leaves its outer
    // edge on the ground: 0.3 - 0.035 = 0.265.
    const float radius = hub.y - kTyre;
    Shape wheel = Torus(radius, kTyre, Palette::Charcoal, 20).Turn(0, 0, 90);
    for (int i = 0; i < kSpokes; ++i) {
        // Each rod crosses the whole wheel, so four of them 45 degrees apart look like eight
        // spokes.
        const Vec3 rim = AngleAxis(180.0f * i / kSpokes, kRight) * kUp * radius;
        wheel.Add(Rod(-rim, rim, 0.008f, 0.008f, Palette::Chrome, 4));
    }
    return wheel.Add(Wheel(kZero, 0.04f, 0.12f, Palette::Steel)).Move(hub);
}

/// Built around the cyclist's pose.
Shape Bicycle(float) {
    // The height is unnamed because the pose fixes all the sizes; the parameter is there to fit
    // `RideStyle::shape`.
    constexpr Vec3 kRearHub{0, 0.3f, -0.5f}, kFrontHub{0, 0.3f, 0.66f}, kHead{0, 0.76f, 0.54f}, kSideways{0.06f, 0, 0};
    // `stem` is the right grip with its x set to zero, which puts it in the middle plane, where
    // both halves of the handlebar start.
    const Vec3 saddle = kCyclistHips - kUp * 0.14f, seatJoint = Lerp(kCyclistCrank, saddle, 0.65f),
               stem = kCyclistRightGrip * Vec3{0, 1, 1};
    const auto tube = [](Vec3 from, Vec3 to, Color color = Palette::Orange) {
        return Rod(from, to, 0.022f, 0.022f, color, 6);
    };

    Shape bicycle = BicycleWheel(kRearHub);
    bicycle.Add(BicycleWheel(kFrontHub)).Add(Wheel(kCyclistCrank, 0.1f, 0.06f, Palette::Steel));
    bicycle.Add(tube(kCyclistCrank, saddle)).Add(tube(seatJoint, kHead)).Add(tube(kCyclistCrank, kHead));
    bicycle.AddPair(tube(kRearHub + kSideways, seatJoint)).AddPair(tube(kRearHub + kSideways, kCyclistCrank));
    bicycle.AddPair(tube(kFrontHub + kSideways, kHead)).Add(tube(kHead, stem, Palette::Chrome));
    bicycle.AddPair(tube(stem, kCyclistRightGrip + kSideways, Palette::Charcoal));
    return bicycle.Add(Ellipsoid({0.09f, 0.04f, 0.16f}, Palette::Charcoal), saddle);
}

struct RideStyle {
    HumanoidBehaiviour kind;
    const char* name;
    Shape (*shape)(float deckHeight);
    float deckHeight;
    /// He goes some 2.4 times as fast as this, and is thrown off from 22 metres a second.
    float sprintSpeed;
};

// The fastest, the hover board, comes to about 8 * 2.4 = 19 metres a second, which stays below the
// speed that throws him off.
constexpr RideStyle kRides[] = {
    {HumanoidBehaiviour::SkateBoard, "Skateboard", Skateboard, 0.13f, 6.5f},
    {HumanoidBehaiviour::HoverBoard, "Hover Board", HoverBoard, 0.26f, 8},
    {HumanoidBehaiviour::Gyro, "Gyro", Gyro, 0.15f, 6},
    {HumanoidBehaiviour::SmallBicycle, "Small Bicycle", Bicycle, 0, 7.5f},
};

void AddLooks(Object& object, HumanoidBehaiviour kind) {
    // The first call makes the meshes of all the rides. `at` throws for a kind that has no row in
    // `kRides`.
    static const auto meshes = [] {
        std::map<HumanoidBehaiviour, MeshPtr> made;
        for (const RideStyle& ride : kRides) made[ride.kind] = ToMesh(ride.shape(ride.deckHeight));
        return made;
    }();
    AddModel(object, meshes.at(kind), GlossyMaterial());
}

}  // namespace

void AddRides(Object& hero, Object& model) {
    CharacterPropsController& controller = hero.Add<CharacterPropsController>();
    for (const RideStyle& ride : kRides) {
        Object& copy = hero.AddChild(ride.name);
        AddLooks(copy, ride.kind);
        copy.SetActive(false);
        // The copy stays at his feet and he is raised by the deck's height instead, 0.13 metres on
        // the skateboard and none on the bicycle, whose model already fits his pose.
        controller.props.push_back({.behaviour = ride.kind,
                                    .propObject = copy,
                                    .mainModel = model,
                                    .speed = ride.sprintSpeed,
                                    .RootPlayerPosition = kUp * ride.deckHeight});
    }
}

// Only the mesh: no collider and nothing to pick up.
void AddRideLooks(Object& root, HumanoidBehaiviour kind) { AddLooks(root, kind); }

void BuildLyingRide(Object& root, HumanoidBehaiviour kind) {
    // Metres around it, at the ground: he is offered it a step or two away, as he would be a vehicle, and not only
    // once he stands on it.
    constexpr float kReach = 2.5f;
    AddLooks(root, kind);
    root.SetLayer(Layer::IgnoreRaycast);
    // A trigger, so the wide sphere notices him without blocking anyone.
    root.Add<SphereCollider>(kReach).SetTrigger(true);
    root.Add<PropPickUpDummy>().type = kind;
}

}  // namespace Content
