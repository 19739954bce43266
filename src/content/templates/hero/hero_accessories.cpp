#include "content/templates/hero/hero_accessories.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/people/hero_materials.h"
#include "engine/physics/joint.h"
#include "game/core/behaviours/hide_me.h"
#include "game/core/props/rigid_body_slow_down.h"

namespace Content {
namespace {

constexpr Vec3 kOnBelt{0.1f, 1.03f, -0.125f};  ///< In the model's space.
constexpr float kDrop = 0.12f;                 ///< Metres from the belt to the hook's middle.

/// Turns as the simulated weight does. The weight itself trails a running hero by a physics step, which would show.
class Dangling : public Component {
public:
    explicit Dangling(Object& weight) : weight(weight) {}

private:
    void OnAfterAnimation() override { Host().SetRotation(weight->Rotation()); }

    Ref<Object> weight;
};

Shape Hook() {
    constexpr int kFlukes = 3;
    Shape hook = Rod(kUp * kDrop, kUp * 0.04f, 0.006f, 0.006f, Palette::Amber, 4);
    hook.Add(Rod(kUp * 0.05f, kDown * 0.06f, 0.012f, 0.009f, Palette::White, 5));
    const Shape fluke =
        Tube({{{0, -0.055f, 0}, 0.009f}, {{0.035f, -0.055f, 0}, 0.009f}, {{0.05f, -0.005f, 0}, 0}}, Palette::Amber, 4);
    for (int i = 0; i < kFlukes; ++i) hook.Add(fluke, kZero, Yaw(360.0f * i / kFlukes));
    return hook;
}

}  // namespace

void AddHeroAccessories(Object& root, const Skeleton& skeleton) {
    static const MeshPtr mesh = ToMesh(Hook().Move(kDown * kDrop));
    // It hangs from a body of its own, so that it never tugs at the hero.
    Object& loop = skeleton[HumanBone::Hips].AddChild("Belt Loop", kOnBelt - RestJoint(HumanBone::Hips));
    Rigidbody& anchor = loop.Add<Rigidbody>();
    anchor.SetKinematic(true);

    Object& weight = loop.AddChild("Weight", kDown * kDrop);
    Rigidbody& body = weight.Add<Rigidbody>(0.3f);
    body.SetInertia(Vec3(0.004f));
    body.SetAngularDrag(3);
    RagdollJoint& cord = weight.Add<RagdollJoint>(kUp, AngleRange{-30, 30}, 35.0f);
    cord.Anchor = kUp * kDrop;
    cord.Friction = 0.02f;
    cord.Connect(anchor);
    weight.Add<RigidBodySlowDown>().MainRigidbody = root.Get<Rigidbody>();

    AddModel(loop.AddChild("Spare Hook"), mesh, HeroArmour()).Host().Add<Dangling>(weight);
    root.Add<HideMe>().Models = {loop};
}

}  // namespace Content
