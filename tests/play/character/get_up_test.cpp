#include "engine/physics/rigidbody.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

class GettingUp : public HeroScene {};

TEST_F(GettingUp, HeGetsUpByAWallWithoutPuttingHisBodyInIt) {
    constexpr float kWallAt = 1.2f, kThickness = 0.4f;
    AddBlock({0, 2, kWallAt + kThickness / 2}, {8, 4, kThickness});
    const float face = street.z + kWallAt;
    // Thrown at the wall face down, and on his back with his head to it.
    for (const auto& [name, heading] : {std::pair{"chest", 0.0f}, {"back", 180.0f}}) {
        SCOPED_TRACE(name);
        StandAt(street + kForward * (kWallAt - 0.5f), heading);
        const Ref<Object> ragdoll = hero.ReplaceOnRagdoll(true, false);
        ragdoll->FindDeep("rig:Spine1")->Get<Rigidbody>()->AddForce(kForward * 9.0f, ForceMode::VelocityChange);
        float deepest = -kInfinity;
        for (int frame = 0, standing = 0; standing < 60; ++frame, standing += hero.Host().IsActive()) {
            ASSERT_LT(frame, 900);
            const Object& body = hero.Host().IsActive() ? *hero.rootModel : *ragdoll;
            for (const char* bone : {"rig:Hips", "rig:Spine1", "rig:Head"})
                deepest = std::max(deepest, body.FindDeep(bone)->Position().z - face);
            if (frame == 200 && heading == 0) game.Screenshot("getting-up-by-a-wall");
            game.RunFrames();
        }
        EXPECT_LT(deepest, 0.05f);
    }
}

}  // namespace
}  // namespace Testing
