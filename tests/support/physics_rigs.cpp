/*
 * Builds physics props in the current scene: static boxes, a wheeled vehicle and a jointed
 * ragdoll. Each builder creates its own root object and hands back references to the components a
 * test will drive. The ragdoll is read row by row from a constant table, whose order decides the
 * order of the returned bodies.
 */
#include "support/physics_rigs.h"

namespace Testing {
namespace {

struct Limb {
    int Parent;
    Vec3 Offset;   ///< From its parent.
    float Length;  ///< Upwards from the joint; negative hangs down.
    float Radius;
    float Mass;
    Vec3 Axis = kUp;
    AngleRange Twist{-20, 20};
    float Swing = 40;
};

// A row's index is its body's index, so a parent must stand above its children. Offsets add up: a
// lower leg ends at 0.95 - 0.45 - 0.48 = 0.02 above the root.
constexpr Limb kLimbs[] = {
    {-1, {0, 0.95f, 0}, 0.2f, 0.14f, 12},
    {0, {0, 0.2f, 0}, 0.38f, 0.16f, 16, kUp, {-20, 20}, 25},
    {1, {0, 0.4f, 0}, 0.26f, 0.11f, 5},
    {0, {-0.1f, 0, 0}, -0.45f, 0.08f, 8},
    {3, {0, -0.45f, 0}, -0.48f, 0.06f, 5, kRight, {0, 130}, 0},
    {0, {0.1f, 0, 0}, -0.45f, 0.08f, 8},
    {5, {0, -0.45f, 0}, -0.48f, 0.06f, 5, kRight, {0, 130}, 0},
    {1, {-0.22f, 0.32f, 0}, -0.3f, 0.05f, 3, kUp, {-40, 40}, 100},
    {7, {0, -0.3f, 0}, -0.36f, 0.045f, 2, kRight, {-130, 0}, 0},
    {1, {0.22f, 0.32f, 0}, -0.3f, 0.05f, 3, kUp, {-40, 40}, 100},
    {9, {0, -0.3f, 0}, -0.36f, 0.045f, 2, kRight, {-130, 0}, 0},
};

}  // namespace

BoxCollider& AddBlock(Vec3 center, Vec3 size, Quat rotation) {
    Object& block = Object::Create("Block");
    block.SetPose(center, rotation);
    return block.Add<BoxCollider>(size);
}

BoxCollider& AddGround(Vec3 position, Quat rotation) {
    // The slab is 2 thick, so its centre sits 1 below the surface along the rotated down axis.
    return AddBlock(position + rotation * kDown, {2000, 2, 2000}, rotation);
}

TestVehicle::TestVehicle(Vec3 position, Quat rotation, int axles) {
    constexpr float kHalfBase = 1.35f;
    Object& root = Object::Create("Vehicle");
    root.SetPose(position, rotation);
    Body = root.Add<Rigidbody>(1200.0f);
    root.Add<BoxCollider>(Vec3{1.8f, 1, 4.2f}, Vec3{0, 0.8f, 0});
    const float halfTrack = axles > 2 ? 1.2f : 0.8f;
    for (int axle = 0; axle < axles; ++axle) {
        // Spreads axles evenly: three give 1.35, 0 and -1.35. The divisor requires at least two.
        const float z = Lerp(kHalfBase, -kHalfBase, static_cast<float>(axle) / static_cast<float>(axles - 1));
        for (const float x : {-halfTrack, halfTrack}) {
            Wheels.emplace_back(root.AddChild("Wheel", {x, 0.475f, z}).Add<WheelCollider>());
        }
    }
}

void TestVehicle::Brake(float torque) {
    for (const Ref<WheelCollider>& wheel : Wheels) wheel->BrakeTorque = torque;
}

std::vector<Ref<Rigidbody>> AddRagdoll(Vec3 position) {
    Object& root = Object::Create("Ragdoll");
    root.SetActive(false);
    root.SetPosition(position);
    std::vector<Ref<Rigidbody>> bodies;
    for (const Limb& limb : kLimbs) {
        Object& bone = (limb.Parent < 0 ? root : bodies[limb.Parent]->Host()).AddChild("Bone", limb.Offset);
        bodies.emplace_back(bone.Add<Rigidbody>(limb.Mass));
        // Length keeps its sign here: -0.45 gives a capsule 0.45 long, centred 0.225 below the
        // joint.
        bone.Add<CapsuleCollider>(limb.Radius, std::abs(limb.Length), kUp * limb.Length / 2.0f);
        if (limb.Parent >= 0) bone.Add<RagdollJoint>(limb.Axis, limb.Twist, limb.Swing).Connect(*bodies[limb.Parent]);
    }
    return bodies;
}

}  // namespace Testing
