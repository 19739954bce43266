#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/mechs.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

class GettingUp : public HeroScene {
protected:
    /// Knocks him down where he stands, pushed along `push`, and says how far any of his parts reaches behind the
    /// surface until he stands again, but for a foot planted on it.
    float DeepestWhileGettingUp(Vec3 push, Vec3 surface, Vec3 normal) {
        const Ref<Object> ragdoll = hero.ReplaceOnRagdoll(true, false);
        ragdoll->FindDeep("rig:Spine1")->Get<Rigidbody>()->AddForce(push, ForceMode::VelocityChange);
        const Object* shins[] = {ragdoll->FindDeep("rig:LeftLeg").Get(), ragdoll->FindDeep("rig:RightLeg").Get()};
        float deepest = -kInfinity;
        for (int frame = 0; !hero.Host().IsActive(); ++frame) {
            if (frame >= 900) {
                ADD_FAILURE() << "he never got up";
                break;
            }
            for (const Ref<CapsuleCollider>& part : ragdoll->GetAllInChildren<CapsuleCollider>()) {
                if (!part->Host().Get<Rigidbody>()) continue;
                const CapsuleCollider::Span span = part->WorldSpan();
                const Vec3 joint = part->Host().Position();
                for (const Vec3 end : {span.Start, span.End}) {
                    const Vec3 other = end == span.Start ? span.End : span.Start;
                    if (std::ranges::count(shins, &part->Host()) && Distance(end, joint) > Distance(other, joint))
                        continue;
                    deepest = std::max(deepest, span.Radius - Dot(end - surface, normal));
                }
            }
            game.RunFrames();
        }
        return deepest;
    }
};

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

TEST_F(GettingUp, HeGetsUpOnTheGroundOrARoofWithoutPuttingHisLimbsInIt) {
    // Flat on the street, on a slope such as a roof's, and on the street beside the bike that threw him, which lies
    // along his way.
    for (const auto& [slope, bike] : {std::pair{0.0f, false}, {0.0f, true}, {15.0f, false}}) {
        const Vec3 normal = AngleAxis(-slope, kRight) * kUp;
        const Vec3 uphill = Cross(kRight, normal);
        Vec3 surface = street;
        if (slope > 0) {
            surface = street + kUp * 0.8f;
            Object& roof = AddBlock(surface - street - normal * 0.5f, {8, 1, 8});
            roof.SetRotation(LookRotation(uphill, normal));
        }
        Object* fallen = bike ? &AddBlock({0.8f, 0.15f, 1}, {0.3f, 0.3f, 4}, Layer::BigDynamic) : nullptr;
        if (fallen) fallen->Add<Rigidbody>(40.0f);
        for (const auto& [name, push] : {std::pair{"chest", 9.0f}, {"back", -9.0f}}) {
            SCOPED_TRACE(fmt::format("{} on a slope of {} degrees{}", name, slope, bike ? ", by a bike" : ""));
            StandAt(surface + kUp * 0.1f);
            EXPECT_LT(DeepestWhileGettingUp(kForward * push, surface, normal), 0.03f);
            game.Wait(1s);
        }
        if (fallen) fallen->SetActive(false);
    }
}

TEST_F(GettingUp, HeGetsUpBesideAParkedVehicleWithoutPuttingHisLimbsInThePavement) {
    // Thrown against the side of a car, and of a walking mech, that stand beside him and do not move.
    for (const Template kind :
         {Content::CarTemplate(Content::CarKind::Taxi), Content::MechTemplate(Content::MechKind::Bigfoot)}) {
        SCOPED_TRACE(kind.Name());
        const Ref<DrivableVehicle> parked =
            PoolManager::Instance()->GetFromPool<DrivableVehicle>(kind, street + kRight * 3.0f + kUp * 0.1f);
        game.Wait(1s);
        for (const auto& [name, push] : {std::pair{"chest", 6.0f}, {"back", -6.0f}}) {
            SCOPED_TRACE(name);
            StandAt(street + kRight * (push > 0 ? 0.0f : 1.0f) + kUp * 0.1f, push > 0 ? 90.0f : 270.0f);
            EXPECT_LT(DeepestWhileGettingUp(kRight * std::abs(push), street, kUp), 0.03f);
            game.Wait(1s);
        }
        parked->DestroyVehicle();
    }
}

}  // namespace
}  // namespace Testing
