#include <random>

#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/cars.h"
#include "game/camera/config/config.h"
#include "game/combat/ammo/ammo_containers.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kSlot = 2;
constexpr int kPistol = 108, kRifle = 111;

/// Keeps a man where he stood: a hit makes him run, and the shots must find him standing.
class StandsStill : public Component {
public:
    Vec3 At;

private:
    void OnPhysicsStep() override { Hold(); }
    void OnAfterAnimation() override { Hold(); }
    void Hold() { Host().SetPose(At, Yaw(180)); }
};

/// The hero with a gun, shooting as a mouse player does: the crosshair on a man, a quick click, no aim button.
class Clicks : public HeroScene {
protected:
    RangedWeapon& Draw(int itemId) {
        WeaponController& weapons = *hero.Get<WeaponController>();
        const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(itemId));
        weapons.EquipWeapon(item, kSlot, false);
        weapons.ChooseSlot(kSlot);
        game.Wait(500ms);
        auto& gun = dynamic_cast<RangedWeapon&>(*weapons.CurrentWeapon());
        AmmoManager::Instance()->GetContainer(gun.AmmoType)->SetAmmoCount(1000);
        return gun;
    }

    BaseNPC& PutPasserBy(float distance) {
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Clerk),
                                                           hero.Position() + kForward * distance, Yaw(180));
        BaseNPC& man = *npc.Get<BaseNPC>();
        if (!npc.Get<StandsStill>()) npc.Add<StandsStill>();
        npc.Get<StandsStill>()->SetEnabled(true);
        npc.Get<StandsStill>()->At = npc.Position();
        man.StatusNpc->Health.Setup(1e6f, 1e6f);
        man.StatusNpc->DamageEvent.Add(man.StatusNpc.Get(), [this](float, Ref<HitEntity>) { ++hits; });
        return man;
    }

    /// The crosshair on `point`, and a click of 80 ms.
    void ClickOn(Vec3 point) {
        LookAt(point);
        game.Press(Key::MouseLeft);
        game.Wait(200ms);
    }

    void WaitUntilReady(const RangedWeapon& gun) {
        game.WaitUntil([&] { return !gun.IsRecharging && !gun.IsOnCooldown(); }, 5s);
    }

    std::string ViewSet() const { return rig.GetCurrentCameraMode()->Get<Config>()->GetCurrentMode(); }

    /// Clicks `shots` times at `point`, each once the gun is ready; hands back how many rounds left it.
    int Volley(const RangedWeapon& gun, Vec3 point, int shots, const std::string& picture) {
        int fired = 0;
        for (int shot = 0; shot < shots; ++shot) {
            WaitUntilReady(gun);
            const int rounds = gun.AmmoCount();
            ClickOn(point);
            // A click on an empty gun only starts its reload.
            fired += rounds - gun.AmmoCount();
            if (shot == 1) game.Screenshot(picture);
        }
        return fired;
    }

    int hits = 0;
};

/// The share of shots that the scatter puts within a box about the aim: the deviation is the square of a uniform draw
/// times the reach, in a uniform direction.
float ShareWithin(float reach, float halfWidth, float below, float above) {
    constexpr int kDraws = 20000;
    std::mt19937 draws(7);
    std::uniform_real_distribution<float> unit(0, 1);
    int inside = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float share = unit(draws), angle = unit(draws) * 2 * kPi;
        const Vec2 off = Vec2(std::cos(angle), std::sin(angle)) * share * share * reach;
        inside += std::abs(off.x) < halfWidth && off.y > -below && off.y < above;
    }
    return static_cast<float>(inside) / kDraws;
}

/// The hits that `fired` shots of `gun` at `distance` must at least make on a box about the aim: the share that the
/// scatter puts there, less two and a half deviations. Fewer is a fault.
void ExpectHitsAsTheScatterSays(const RangedWeapon& gun, float distance, int fired, int hits, float halfWidth,
                                float below, float above) {
    const float reach = distance * std::tan(gun.ScatterAngle * kDegToRad);
    const float share = ShareWithin(reach, halfWidth, below, above);
    const float expected = share * static_cast<float>(fired);
    EXPECT_GE(static_cast<float>(hits), expected - 2.5f * std::sqrt(expected * (1 - share))) << "of " << fired;
}

TEST_F(Clicks, AQuickClickFiresOnceAndTheViewHoldsStillBetweenShots) {
    for (const int id : {kPistol, kRifle}) {
        RangedWeapon& gun = Draw(id);
        SCOPED_TRACE(gun.Name);
        LookAt(hero.Position() + Vec3(0, 1.5f, 20));
        game.Wait(3s);
        ASSERT_EQ(ViewSet(), "Default");
        const int loaded = gun.AmmoInCartridgeCount();
        game.Press(Key::MouseLeft);
        game.Wait(400ms);
        EXPECT_EQ(gun.AmmoInCartridgeCount(), loaded - 1) << "an 80 ms click is one shot";

        // Clicks at the pace of a player: the view stays in the aim all along, and the next shot finds it there.
        std::set<std::string> sets;
        for (int click = 0; click < 4; ++click) {
            game.Press(Key::MouseLeft);
            for (int frame = 0; frame < 40; ++frame) {
                game.RunFrames(1);
                sets.insert(ViewSet());
            }
        }
        EXPECT_EQ(gun.AmmoInCartridgeCount(), loaded - 5);
        EXPECT_EQ(sets, std::set<std::string>{"Aim"});
        if (id == kPistol) game.Screenshot("hip-fire-aim-view");
    }
}

// A window drawn in software may manage no more than ten frames a second: a click then lasts a single frame.
TEST(SlowClicks, AQuickClickFiresOnceAtAnyFrameRate) {
    for (const float fps : {60.f, 20.f, 10.f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", fps));
        GameDriver game = GameDriver::InCity({.FrameSeconds = 1 / fps});
        WeaponController& weapons = *game.Hero().Get<WeaponController>();
        const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistol));
        weapons.EquipWeapon(item, kSlot, false);
        weapons.ChooseSlot(kSlot);
        game.Wait(2s);
        const RangedWeapon& pistol = *weapons.CurrentRangedWeapon();
        const int loaded = pistol.AmmoInCartridgeCount();
        game.Press(Key::MouseLeft);
        game.Wait(500ms);
        EXPECT_EQ(pistol.AmmoInCartridgeCount(), loaded - 1);
    }
}

TEST_F(Clicks, ClickedShotsHitAPasserByAsOftenAsTheScatterSays) {
    // From the crosshair on his chest: his trunk's half width, and how far it reaches down and up.
    constexpr float kHalfWidth = 0.17f, kBelow = 0.45f, kAbove = 0.3f, kChest = 1.25f;  // metres
    constexpr int kShots = 24;
    for (const int id : {kPistol, kRifle}) {
        RangedWeapon& gun = Draw(id);
        for (const float distance : {5.f, 15.f, 30.f}) {
            SCOPED_TRACE(fmt::format("{} at {} m", gun.Name, distance));
            BaseNPC& man = PutPasserBy(distance);
            const Vec3 at = man.Position();
            hits = 0;
            const int fired = Volley(gun, at + kUp * kChest, kShots, fmt::format("click-{}-{}m", gun.Name, distance));
            EXPECT_GE(fired, kShots - 2);
            // His head and legs take some of the rest.
            ExpectHitsAsTheScatterSays(gun, distance, fired, hits, kHalfWidth, kBelow, kAbove);
            man.Get<StandsStill>()->SetEnabled(false);
            man.Host().SetActive(false);
            game.Wait(300ms);
        }
    }
}

TEST_F(Clicks, ClickedShotsHitAParkedCarAsOftenAsTheScatterSays) {
    // A taxi side-on, the crosshair on the middle of its flank: half its length, and its body below and above.
    constexpr float kHalfLength = 2, kBelow = 0.4f, kAbove = 0.4f, kMiddle = 0.8f;  // metres
    constexpr int kShots = 12;
    for (const int id : {kPistol, kRifle}) {
        RangedWeapon& gun = Draw(id);
        for (const float distance : {15.f, 30.f}) {
            SCOPED_TRACE(fmt::format("{} at {} m", gun.Name, distance));
            DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
                Content::CarTemplate(Content::CarKind::Taxi), hero.Position() + kForward * distance, Yaw(90));
            game.Wait(1s);
            VehicleStatus& status = *car.GetVehicleStatus();
            status.Health.Setup(1e6f, 1e6f);
            int struck = 0;
            status.DamageEvent.Add(&status, [&](float, Ref<HitEntity>) { ++struck; });
            const int fired = Volley(gun, car.Position() + kUp * kMiddle, kShots,
                                     fmt::format("click-car-{}-{}m", gun.Name, distance));
            EXPECT_GE(fired, kShots - 2);
            ExpectHitsAsTheScatterSays(gun, distance, fired, struck, kHalfLength, kBelow, kAbove);
            status.DamageEvent.Clear();
            car.Host().SetActive(false);
            game.Wait(300ms);
        }
    }
}

}  // namespace
}  // namespace Testing
