/*
 * Builds the robot in two separate ways. AddRobotModel hangs rigid plates on a skeleton, one
 * merged mesh to a bone, for a robot that is posed by its bones. AddTransformationModel builds
 * loose pieces with no skeleton, whose animator carries them between their places in the car and
 * in the robot. The two agree through numbers alone: the robot places in kPieces repeat positions
 * used in RobotPlates, so a plate that moves in one needs the same move in the other. Meshes and
 * the graph are made on first use and shared by later models.
 */
#include "content/art/vehicles/mechs/robot_model.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/vehicles/cars/car_styles.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_builder.h"

namespace Content {
namespace {

using namespace Palette;
using enum HumanBone;

constexpr Color kPaint = Amber, kFrame = Gunmetal, kJoint = Steel, kTyre = Charcoal;

/// A rigid plate in the model's space at rest, carried by one bone.
struct Plate {
    // Picks the joint that carries the plate; its number is also the index into the mesh and bone
    // arrays.
    HumanBone Bone;
    Shape Part;
};

// The hub is 5% wider than the tyre, so its faces stand clear of the tyre's instead of lying in
// the same plane: a wheel 0.26 m wide has a hub of 0.273 m. The quarter turn about z lays the axle
// along x.
Shape Wheel(float radius, float width) {
    Shape wheel = Cylinder(radius, width, kTyre, 14);
    wheel.Add(Cylinder(radius * 0.55f, width * 1.05f, Chrome, 10));
    return wheel.Turn(0, 0, 90);
}

// Places are in metres from the model's origin with the skeleton at rest, not from the bone, so
// neighbouring plates can be lined up by their numbers. Meshes takes the joint's place off later.
std::vector<Plate> RobotPlates() {
    std::vector<Plate> plates;
    const auto add = [&plates](HumanBone bone, Shape part) { plates.push_back({bone, std::move(part)}); };
    add(Hips, BevelledBox({0.36f, 0.2f, 0.24f}, 0.04f, kFrame).Move({0, 0.98f, 0}));
    add(Hips, Box({0.2f, 0.12f, 0.05f}, kPaint).Move({0, 0.96f, 0.13f}));
    add(Spine1, BevelledBox({0.28f, 0.2f, 0.22f}, 0.04f, kFrame).Move({0, 1.2f, 0}));
    // The bonnet is the chest, with the windscreen and the head lamps on it.
    add(Spine2, BevelledBox({0.38f, 0.34f, 0.32f}, 0.06f, kPaint).Move({0, 1.39f, 0.01f}));
    // The chest's front face lies at 0.01 + 0.32 / 2 = 0.17, so details centred there are half
    // sunk and stand 1.5 cm proud. Moving the chest or changing its depth means moving them too.
    add(Spine2, Box({0.3f, 0.14f, 0.03f}, TealGlass).Move({0, 1.43f, 0.17f}));
    add(Spine2, Box({0.08f, 0.05f, 0.03f}, LampLight).Move({-0.12f, 1.28f, 0.17f}));
    add(Spine2, Box({0.08f, 0.05f, 0.03f}, LampLight).Move({0.12f, 1.28f, 0.17f}));
    add(Spine2, Box({0.34f, 0.04f, 0.03f}, kTyre).Move({0, 1.33f, 0.17f}));
    // The left side is at negative x; `side` mirrors the places and picks the bone, so both sides
    // share one set of sizes.
    for (const float side : {-1.0f, 1.0f}) {
        // Front wheels on the back, like folded wings.
        add(Spine2, Wheel(0.15f, 0.1f).Turn(0, 20 * side, 0).Move({side * 0.24f, 1.36f, -0.23f}));
        add(side < 0 ? LeftShoulder : RightShoulder,
            BevelledBox({0.22f, 0.17f, 0.3f}, 0.05f, kPaint).Move({side * 0.31f, 1.52f, 0}));
        add(side < 0 ? LeftArm : RightArm,
            Limb({side * 0.23f, 1.46f, 0}, {side * 0.23f, 1.2f, 0}, 0.06f, 0.055f, kJoint));
        add(side < 0 ? LeftArm : RightArm,
            BevelledBox({0.1f, 0.16f, 0.12f}, 0.03f, kFrame).Move({side * 0.24f, 1.32f, 0}));
        add(side < 0 ? LeftForeArm : RightForeArm,
            BevelledBox({0.12f, 0.26f, 0.14f}, 0.03f, kPaint).Move({side * 0.23f, 1.05f, 0}));
        add(side < 0 ? LeftHand : RightHand,
            BevelledBox({0.09f, 0.11f, 0.1f}, 0.02f, kFrame).Move({side * 0.22f, 0.86f, 0.01f}));
        add(side < 0 ? LeftUpLeg : RightUpLeg,
            BevelledBox({0.15f, 0.36f, 0.17f}, 0.03f, kFrame).Move({side * 0.1f, 0.73f, 0}));
        add(side < 0 ? LeftLeg : RightLeg,
            BevelledBox({0.17f, 0.4f, 0.2f}, 0.04f, kPaint).Move({side * 0.1f, 0.3f, 0.01f}));
        // Rear wheels on the calves.
        add(side < 0 ? LeftLeg : RightLeg, Wheel(0.13f, 0.08f).Move({side * 0.2f, 0.28f, -0.02f}));
        add(side < 0 ? LeftFoot : RightFoot,
            BevelledBox({0.13f, 0.08f, 0.28f}, 0.02f, kFrame).Move({side * 0.1f, 0.04f, 0.07f}));
    }
    add(Neck, Cylinder(0.05f, 0.1f, kJoint).Move({0, 1.6f, 0}));
    add(Head, BevelledBox({0.2f, 0.22f, 0.22f}, 0.05f, kJoint).Move({0, 1.74f, 0}));
    add(Head, Box({0.16f, 0.05f, 0.02f}, Teal).Move({0, 1.76f, 0.11f}));
    add(Head, TaperedBox({0.04f, 0.18f}, {0.02f, 0.1f}, 0.08f, kPaint).Move({0, 1.85f, -0.01f}));
    return plates;
}

struct BoneMeshes {
    std::array<MeshPtr, kSkeletonBoneCount> Meshes;
};

// Merges the plates of a bone into one mesh, so a robot needs one model per plated bone and not
// one per plate. Bones without plates keep a null mesh, which AddRobotModel skips.
const BoneMeshes& Meshes() {
    static const BoneMeshes made = [] {
        std::array<Shape, kSkeletonBoneCount> byBone;
        for (Plate& plate : RobotPlates()) {
            const int bone = static_cast<int>(plate.Bone);
            // Makes the plate relative to its joint, so that it turns about the joint when the
            // bone does. Only the position is taken off, so the plates sit right if the bones'
            // axes at rest match the model's.
            byBone[bone].Add(plate.Part.Move(-RestJoint(plate.Bone)));
        }
        BoneMeshes meshes;
        for (int bone = 0; bone < kSkeletonBoneCount; ++bone)
            if (!byBone[bone].IsEmpty()) meshes.Meshes[bone] = ToMesh(byBone[bone].Flat());
        return meshes;
    }();
    return made;
}

/// One piece of the change: how it lies in the car and in the robot, and when it moves.
struct Piece {
    // Names the child object and is also the path of its curves in the clip, so it must be unique
    // among the pieces.
    const char* Name;
    Shape (*Make)();
    Vec3 CarPlace, CarTurn;
    Vec3 RobotPlace, RobotTurn;
    // Also chooses how the piece is hidden: below 1 it is full size in the car and shrinks to
    // this, while 1 or more means it is tiny in the car and grows to full size.
    float RobotScale;
    // Must fall in order within kTransformationSeconds, since the clip adds a key at either end.
    // The last piece arrives at 3.4 s, 0.14 s before the end.
    float From, To;  ///< Seconds of the unfolding.
};

const CarStyle& CarForm() { return StyleOf(CarKind::Interceptor); }

Shape Bonnet() {
    // The bonnet alone takes its width from the car's style. The roof, boot and bumper have sizes
    // of their own, which a change of the car's width does not reach.
    const CarStyle& car = CarForm();
    return BevelledBox({car.Width - 0.1f, 0.14f, 1.5f}, 0.05f, kPaint);
}
Shape Roof() {
    Shape roof = BevelledBox({1.5f, 0.1f, 0.9f}, 0.04f, kPaint);
    roof.Add(Box({1.4f, 0.4f, 0.06f}, TealGlass).Move({0, -0.2f, 0.45f}));
    return roof;
}
Shape Boot() {
    Shape boot = BevelledBox({1.9f, 0.5f, 0.9f}, 0.06f, kPaint);
    // The boot is 0.9 m deep, so its back face is at -0.45 and the lamps stand 2.5 cm out of it.
    boot.Add(Box({0.3f, 0.1f, 0.03f}, Red).Move({-0.7f, 0.05f, -0.46f}));
    boot.Add(Box({0.3f, 0.1f, 0.03f}, Red).Move({0.7f, 0.05f, -0.46f}));
    return boot;
}
Shape Door() {
    Shape door = BevelledBox({0.08f, 0.5f, 1.3f}, 0.03f, kPaint);
    door.Add(Box({0.06f, 0.3f, 0.9f}, TealGlass).Move({0, 0.38f, -0.1f}));
    return door;
}
// Sized for the car. Scaled by 0.42 in the robot its radius is 0.151 m, close to the 0.15 m of the
// wheels on the robot's back; 0.36 gives 0.13 m, as on the calves.
Shape BigWheel() { return Wheel(0.36f, 0.26f); }
Shape Beam() { return BevelledBox({0.3f, 0.22f, 2.4f}, 0.05f, kFrame); }
// Repeats the head plate's box and visor about its own centre: the visor at 1.76 m over a head at
// 1.74 m becomes 0.02 m here.
Shape HeadPiece() {
    Shape head = BevelledBox({0.2f, 0.22f, 0.22f}, 0.05f, kJoint);
    head.Add(Box({0.16f, 0.05f, 0.02f}, Teal).Move({0, 0.02f, 0.11f}));
    return head;
}
Shape Fist() { return BevelledBox({0.13f, 0.36f, 0.14f}, 0.03f, kPaint); }
Shape Bumper() {
    Shape bumper = BevelledBox({1.9f, 0.22f, 0.25f}, 0.06f, kFrame);
    bumper.Add(Box({0.3f, 0.08f, 0.03f}, LampLight).Move({-0.7f, 0.1f, 0.13f}));
    bumper.Add(Box({0.3f, 0.08f, 0.03f}, LampLight).Move({0.7f, 0.1f, 0.13f}));
    return bumper;
}

// clang-format off
const Piece kPieces[] = {
    {"Bonnet",     Bonnet,   {0, 0.78f, 1.35f},   {0, 0, 0},    {0, 1.39f, 0.1f},     {-90, 0, 0},  0.34f, 0.9f, 2.7f},
    {"Roof",       Roof,     {0, 1.28f, -0.6f},   {0, 0, 0},    {0, 1.36f, -0.2f},    {90, 0, 0},   0.3f,  0.6f, 2.4f},
    {"Boot",       Boot,     {0, 0.7f, -1.85f},   {0, 0, 0},    {0, 0.98f, 0},        {0, 180, 0},  0.22f, 0.4f, 2.0f},
    {"Left Door",  Door,     {-1.0f, 0.55f, -0.3f}, {0, 0, 0},  {-0.31f, 1.1f, 0},    {0, 0, -15},  0.35f, 0.7f, 2.3f},
    {"Right Door", Door,     {1.0f, 0.55f, -0.3f},  {0, 0, 0},  {0.31f, 1.1f, 0},     {0, 0, 15},   0.35f, 0.7f, 2.3f},
    {"Wheel FL",   BigWheel, {-0.9f, 0.37f, 1.48f}, {0, 0, 0},  {-0.24f, 1.36f, -0.23f}, {0, -20, 0}, 0.42f, 0.2f, 1.6f},
    {"Wheel FR",   BigWheel, {0.9f, 0.37f, 1.48f},  {0, 0, 0},  {0.24f, 1.36f, -0.23f},  {0, 20, 0},  0.42f, 0.3f, 1.7f},
    {"Wheel RL",   BigWheel, {-0.9f, 0.37f, -1.4f}, {0, 0, 0},  {-0.2f, 0.28f, -0.02f},  {0, 0, 0},   0.36f, 0.2f, 1.5f},
    {"Wheel RR",   BigWheel, {0.9f, 0.37f, -1.4f},  {0, 0, 0},  {0.2f, 0.28f, -0.02f},   {0, 0, 0},   0.36f, 0.3f, 1.6f},
    {"Left Leg",   Beam,     {-0.5f, 0.35f, -0.2f}, {0, 0, 0},  {-0.1f, 0.5f, 0},     {90, 0, 0},   0.38f, 0.3f, 2.1f},
    {"Right Leg",  Beam,     {0.5f, 0.35f, -0.2f},  {0, 0, 0},  {0.1f, 0.5f, 0},      {90, 0, 0},   0.38f, 0.4f, 2.2f},
    {"Bumper",     Bumper,   {0, 0.42f, 2.25f},   {0, 0, 0},    {0, 1.21f, 0.05f},    {0, 0, 0},    0.2f,  1.2f, 2.9f},
    {"Left Arm",   Fist,     {-0.4f, 0.5f, 0.6f},  {0, 0, 90},  {-0.21f, 1.05f, 0},   {0, 0, 0},    1,     2.0f, 3.2f},
    {"Right Arm",  Fist,     {0.4f, 0.5f, 0.6f},   {0, 0, -90}, {0.21f, 1.05f, 0},    {0, 0, 0},    1,     2.1f, 3.3f},
    {"Head",       HeadPiece, {0, 0.6f, 0},        {0, 0, 0},    {0, 1.74f, 0},        {0, 0, 0},    1,     2.5f, 3.4f},
};
// clang-format on

/// Shrunk to nothing inside the car.
constexpr float kHiddenScale = 0.02f;

// Writes the change from car to robot; folding is the same clip run backwards. A piece waits in
// the car until its `From`, travels until its `To`, then holds its place to the end, so the
// staggered times give the order in which the car comes apart.
Clip Unfolding() {
    ClipBuilder clip("Transformation", kTransformationSeconds, 30);
    for (const Piece& piece : kPieces) {
        const std::string path = piece.Name;
        // Each piece turns a full circle on its way, and rises over the others.
        const Vec3 lift = kUp * 0.6f;
        // The bonnet goes from (0, 0.78, 1.35) to (0, 1.39, 0.1), so at 1.8 s, half way between
        // 0.9 and 2.7 s, it passes through (0, 1.685, 0.725).
        const Vec3 middle = (piece.CarPlace + piece.RobotPlace) / 2.0f + lift;
        const float halfway = (piece.From + piece.To) / 2;
        clip.Move(path, {{0, piece.CarPlace},
                         {piece.From, piece.CarPlace},
                         {halfway, middle, Easing::Smooth},
                         {piece.To, piece.RobotPlace, Easing::Overshoot},
                         {kTransformationSeconds, piece.RobotPlace}});
        // The added 360 degrees end on the same facing as RobotTurn, so the last key matches the
        // rest pose set in AddTransformationModel. The boot, with a robot turn of 180, ends at
        // 540, a turn and a half.
        clip.Rotate(path, {{0, piece.CarTurn},
                           {piece.From, piece.CarTurn},
                           {piece.To, piece.RobotTurn + Vec3{0, 360, 0}, Easing::Smooth},
                           {kTransformationSeconds, piece.RobotTurn + Vec3{0, 360, 0}}});
        const bool hiddenInCar = piece.RobotScale >= 1;
        // The head, 0.2 m wide, starts at 4 mm inside the car, while the bonnet starts at full
        // size and ends at 0.34 of it.
        const Vec3 carScale{hiddenInCar ? kHiddenScale : 1}, robotScale{hiddenInCar ? 1 : piece.RobotScale};
        clip.Scale(path, {{0, carScale},
                          {piece.From, carScale},
                          {piece.To, robotScale, Easing::Out},
                          {kTransformationSeconds, robotScale}});
    }
    return clip;
}

Graph TransformationGraph() {
    GraphBuilder graph("Transformation");
    // The speed starts at 1, so setting the bool alone unfolds the car.
    graph.Floats({"SpeedMultipler"}, 1).Bools({"Transformating"});
    LayerBuilder& layer = graph.Layer("Change");
    layer.State("Rest");
    layer.State("Transformation", Unfolding()).SpeedFrom("SpeedMultipler");
    // There is no fade, since blending would mix the rest pose into the first moments and pull the
    // pieces out of the car's shape.
    layer.From("Rest").To("Transformation").When(Is("Transformating")).Fade(0);
    layer.From("Transformation").To("Rest").When(Not("Transformating")).Fade(0);
    return graph.Build();
}

}  // namespace

Skeleton AddRobotModel(Object& model) {
    const Skeleton skeleton = BuildSkeleton(model);
    const BoneMeshes& meshes = Meshes();
    // Bones and meshes are indexed by the same number, so the skeleton's order has to be that of
    // HumanBone.
    for (int bone = 0; bone < kSkeletonBoneCount; ++bone) {
        if (!meshes.Meshes[bone]) continue;
        AddModel(skeleton.Bones[bone]->AddChild("Plates"), meshes.Meshes[bone], GlossyMaterial());
    }
    return skeleton;
}

Object& AddTransformationModel(Object& parent) {
    static const Graph graph = TransformationGraph();
    // Made in the order of kPieces, because the loop below pairs piece and mesh by index.
    static const std::vector<MeshPtr> meshes = [] {
        std::vector<MeshPtr> made;
        for (const Piece& piece : kPieces) made.push_back(ToMesh(piece.Make()));
        return made;
    }();
    Object& root = parent.AddChild("Transformation");
    for (std::size_t i = 0; i < std::size(kPieces); ++i) {
        const Piece& piece = kPieces[i];
        // Placed as in the clip's last key, so the pieces form the robot before the animator has
        // played anything.
        Object& part =
            root.AddChild(piece.Name, piece.RobotPlace, Euler(piece.RobotTurn.x, piece.RobotTurn.y, piece.RobotTurn.z));
        part.SetLocalScale(Vec3{piece.RobotScale >= 1 ? 1 : piece.RobotScale});
        AddModel(part, meshes[i], GlossyMaterial());
    }
    // The curves move the children, and the root stays where the caller puts it.
    root.Add<Animator>(graph).ApplyRootMotion = false;
    return root;
}

}  // namespace Content
