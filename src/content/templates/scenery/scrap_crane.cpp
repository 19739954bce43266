/*
 * Builds a crane out of lathed, extruded and rod shapes, then lets a two-bone solver do the
 * animating. BuildCrane hangs the magnet on a spinning object and gives it to the RealFixedJoint
 * as its target, so the boom and jib follow it without a clip. The meshes are static, made at the
 * first build and shared by later cranes.
 */
#include "content/templates/scenery/scrap_crane.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "engine/physics/collider.h"
#include "game/core/behaviours/motions.h"
#include "game/core/props/real_fixed_joint.h"

namespace Content {
namespace {

// Metres.
constexpr float kShoulderHeight = 4.4f;
constexpr float kBoomLength = 6, kJibLength = 5;
constexpr Vec3 kSweepCentre{0, 6.6f, 6.8f};
constexpr float kSweepRadius = 2.6f;
constexpr float kSeenFrom = 110;

/// The solver bends the arm about z, and with the bones along -x the elbow points up.
constexpr Vec3 kAlongBone = -kRight;

/// Straightens its bone before every solving, as a clip would; solved from its own last pose the arm rolls over.
class RestPose : public Component {
    void OnFrame() override { Host().SetLocalRotation(kNoRotation); }
};

Shape Mast() {
    Shape mast = Lathe({{1.5f, 0}, {1.5f, 0.35f}, {0.8f, 0.6f}}, Palette::Concrete, 8);
    mast.Add(Lathe({{0.7f, 0.5f}, {0.48f, kShoulderHeight - 0.9f}}, Palette::Amber, 8));
    mast.Add(Cylinder(0.68f, 0.35f, Palette::Gunmetal), kUp * (kShoulderHeight - 0.8f));
    return mast.Add(Ball(0.62f, Palette::Gunmetal, 8), kUp * kShoulderHeight);
}

/// A girder that is deepest a third of the way along, with a ram on its back and a pin at its tip.
Shape Girder(float length, float depth) {
    const Outline side{{0, -0.4f * depth},     {length / 3, -0.5f * depth}, {length, -0.3f * depth},
                       {length, 0.3f * depth}, {length / 3, 0.9f * depth},  {0, 0.4f * depth}};
    // The outline is drawn along +x and mirrored to lie along the bone. The ram and pin are added
    // afterwards, so their places are already given along -x.
    Shape girder = Extrusion(side, 0.7f * depth, Palette::Amber, 0.05f).Mirror();
    const Vec3 ram{-length / 3, depth, 0}, tip = kAlongBone * length, rod = tip + kUp * (0.5f * depth);
    girder.Add(Rod(ram, Lerp(ram, rod, 0.55f), 0.12f, 0.12f, Palette::Gunmetal, 6));
    girder.Add(Rod(ram, rod, 0.06f, 0.06f, Palette::Chrome, 6));
    const Vec3 across = kForward * (0.45f * depth);
    return girder.Add(Rod(tip - across, tip + across, 0.55f * depth, 0.55f * depth, Palette::Gunmetal));
}

Shape Magnet() {
    // The origin is the top of the hanging rod, the point that the arm's tip reaches for; the rest
    // lies below it.
    Shape magnet = Lathe({{0, -1.7f}, {0.95f, -1.7f}, {0.95f, -1.4f}, {0.3f, -1.2f}, {0, -1.2f}}, Palette::Charcoal);
    magnet.Add(Lump({0.9f, 0.45f, 0.7f}, Palette::Rust, 5, 0, 0.3f), kDown * 1.95f);
    return magnet.Add(Rod(kZero, kDown * 1.25f, 0.05f, 0.05f, Palette::Steel, 5));
}

void BuildCrane(Object& root) {
    static const MeshPtr mast = ToMesh(Mast()), boom = ToMesh(Girder(kBoomLength, 0.7f)),
                         jib = ToMesh(Girder(kJibLength, 0.5f)), magnet = ToMesh(Magnet());
    const auto show = [](Object& part, MeshPtr mesh) -> Object& {
        AddModel(part, std::move(mesh)).MaxDistance = kSeenFrom;
        return part;
    };
    Object& foot = show(root.AddChild("Mast"), mast);
    foot.SetLayer(Layer::SimpleStaticObject);
    foot.Add<BoxCollider>(Vec3{1.2f, kShoulderHeight, 1.2f}, kUp * (kShoulderHeight / 2));

    Object& sweep = root.AddChild("Sweep", kSweepCentre);
    sweep.Add<RotateGO>().speed = 18;

    RealFixedJoint& arm = show(root.AddChild("Boom", kUp * kShoulderHeight), boom).Add<RealFixedJoint>();
    // Each part is a child of the one before, so turning the boom carries the jib and the tip
    // along. The tip has no mesh and just marks the end of the chain.
    arm.Forearm = show(arm.Host().AddChild("Jib", kAlongBone * kBoomLength), jib);
    arm.Hand = arm.Forearm->AddChild("Tip", kAlongBone * kJibLength);
    arm.Target = show(sweep.AddChild("Magnet", kRight * kSweepRadius), magnet);
    arm.Host().Add<RestPose>();
    arm.Forearm->Add<RestPose>();
    arm.RooTransform = root.AddChild("Reference");
    arm.OfsetRotation = arm.ForearmOfsetRotation = arm.HandOfsetRotation = kZero;
    arm.Transition = 1;
}

const Registration kCrane([] { ScrapCraneTemplate(); });

}  // namespace

Template ScrapCraneTemplate() { return Template::Define("ScrapCrane", BuildCrane); }

}  // namespace Content
