/*
 * Fires the shop's guns at a target on the street and compares each shot's effects with the gun's
 * own figures. AddTarget records the damage of every hit in hits, Draw puts a gun into the hero's
 * hand, and AimAt turns the view on the target before the trigger is pulled. The tests then check
 * hits, ammunition, flash, trace, barrel or beam, mostly by timing, so the waits are part of what
 * is tested. Tests that go through several guns clear hits and release the aim button for each
 * one.
 */
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/lighting.h"
#include "engine/ui/text.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/special_guns.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kSlot = 2;

/// The hero on the empty street with a target ahead and a gun of the shop in his hand.
class Shooting : public HeroScene {
protected:
    HitEntity& AddTarget(float distance, float width = 0.6f) {
        HitEntity& target = AddBlock({0, 0.9f, distance}, {width, 1.8f, 0.5f}, Layer::Character).Add<HitEntity>();
        target.Faction = Faction::Gang;
        target.Health.Setup(100000, 100000);
        // One entry per damage event, so the size of hits counts the hits and its values tell
        // their strength.
        target.DamageEvent.Add(&target, [this](float damage, Ref<HitEntity>) { hits.push_back(damage); });
        return target;
    }

    template <class Gun = RangedWeapon>
    Gun& Draw(int itemId) {
        // Both casts are to references: an item that is no weapon, or a weapon that is no Gun,
        // throws std::bad_cast.
        const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(itemId));
        weapons.EquipWeapon(item, kSlot, false);
        weapons.ChooseSlot(kSlot);
        game.Wait(500ms);
        return dynamic_cast<Gun&>(*weapons.CurrentWeapon());
    }

    // Leaves the right button down, for the caller to release. The view is turned last, after the
    // 600 ms, to where the target stands at that moment, so a target has to be moved before the
    // call.
    void AimAt(const HitEntity& target) {
        game.KeyDown(Key::MouseRight);
        game.Wait(600ms);
        LookAt(target.Position());
    }

    /// Pulls the trigger once, and waits for the shot.
    void FireOnce(const RangedWeapon& gun) {
        const int before = gun.AmmoInCartridgeCount();
        // Held until the cartridge count drops, so a gun that is slow to answer still gets its
        // shot out.
        game.KeyDown(Key::MouseLeft);
        game.WaitUntil([&] { return gun.AmmoInCartridgeCount() < before; }, 2s);
        game.KeyUp(Key::MouseLeft);
    }

    /// From his right, close up, to see how he holds it; the camera goes back afterwards.
    void ScreenshotFromTheSide(std::string_view name) {
        const Vec3 chest = hero.Position() + kUp * 1.3f;
        // Aiming goes by this camera, so its pose is saved here and put back after the picture.
        const Vec3 wasAt = camera.Position();
        const Quat wasTurned = camera.Host().Rotation();
        const Vec3 eye = chest + hero.Host().Right() * 1.6f + hero.Host().Forward() * 0.5f + kUp * 0.15f;
        camera.Host().SetPose(eye, LookRotation(chest + hero.Host().Forward() * 0.3f - eye));
        game.Screenshot(name);
        camera.Host().SetPose(wasAt, wasTurned);
    }

    WeaponController& weapons = *hero.Get<WeaponController>();
    std::vector<float> hits;
};

TEST_F(Shooting, EveryGunFiresFromItsMuzzleAtItsRateAndHitsTheTarget) {
    struct Case {
        int ItemId;
        float Distance;  ///< Metres, so that its scatter stays on the target.
    };
    const Case guns[] = {{108, 8}, {109, 8}, {110, 8}, {117, 5}, {111, 6}, {112, 8}, {113, 5}};
    const HitEntity& target = AddTarget(8, 1.4f);
    for (const Case& gun : guns) {
        RangedWeapon& held = Draw(gun.ItemId);
        SCOPED_TRACE(held.Name);
        ASSERT_TRUE(held.Muzzle);
        EXPECT_EQ(held.Muzzle->Name(), "Muzzle");
        EXPECT_GT(Distance(held.Muzzle->Position(), held.Position()), 0.15f);
        target.Host().SetPosition(street + Vec3(0, 0.9f, gun.Distance));
        AimAt(target);
        hits.clear();
        game.KeyDown(Key::MouseLeft);
        game.Wait(1500ms);
        game.Screenshot("gun-" + held.Name);
        ScreenshotFromTheSide("held-" + held.Name);
        game.KeyUp(Key::MouseLeft);
        game.Wait(200ms);
        // Counted from a full cartridge, so this holds as long as the gun has not reloaded since
        // it was drawn.
        const int fired = held.AmmoCartridgeCapacity - held.AmmoInCartridgeCount();
        // With a delay of 0.2 s and a cartridge of 30, 1.5 / 0.2 = 7.5 is cut to 7, and the shot
        // at time zero makes 8. The tolerance is then 0.25 * 8 + 1 = 3, so 5 to 11 shots pass.
        const int expected = std::min(held.AmmoCartridgeCapacity, static_cast<int>(1.5f / held.AttackDelay) + 1);
        EXPECT_NEAR(fired, expected, 0.25f * expected + 1);
        // Parentheses make this a count and a value: as many entries as shots, each the gun's
        // damage. A miss, or a shot counted twice, breaks the match.
        EXPECT_EQ(hits, std::vector(fired, held.Damage));
        EXPECT_EQ(weapons.AmmoText->Value, held.AmmoCountText());
        game.KeyUp(Key::MouseRight);
    }
}

TEST_F(Shooting, APistolShotFlashesTracesKicksAndCountsDown) {
    const HitEntity& target = AddTarget(10);
    RangedWeapon& pistol = Draw(108);
    const int reserve = AmmoManager::Instance()->GetContainer(AmmoTypes::mm9)->AmmoCount();
    AimAt(target);
    const Light& flash = *WeaponManager::Instance()->FlashLight;
    const ParticleSystem& trace = *TraceSFX::Instance()->Get<ParticleSystem>();
    EXPECT_EQ(flash.Intensity, 0);
    const float aimedPitch = camera.Forward().y;

    FireOnce(pistol);
    EXPECT_EQ(flash.Intensity, 1);
    EXPECT_TRUE(trace.IsPlaying());
    EXPECT_LT(Distance(trace.Position(), pistol.Muzzle->Position()), 0.5f);
    EXPECT_EQ(hits, std::vector{pistol.Damage});
    EXPECT_EQ(weapons.AmmoText->Value, fmt::format("11 / {}", reserve));
    float highestPitch = camera.Forward().y;
    // The kick may peak on any of these frames, so the highest of five readings counts.
    // Forward().y is the sine of the pitch; near the horizontal, 0.003 is about 0.17 degrees.
    for (int frame = 0; frame < 4; ++frame) {
        if (frame == 1) game.Screenshot("pistol-shot");
        game.RunFrames(1);
        highestPitch = std::max(highestPitch, camera.Forward().y);
    }
    EXPECT_GT(highestPitch, aimedPitch + 0.003f) << "the view kicks up";
    game.Wait(150ms);
    EXPECT_EQ(flash.Intensity, 0);
}

TEST_F(Shooting, OneShotgunShellCastsEightRays) {
    // Near and wide enough for all eight rays to land, as the count below demands.
    const HitEntity& target = AddTarget(4, 1.6f);
    for (const int id : {114, 115, 116}) {
        RangedWeapon& shotgun = Draw(id);
        SCOPED_TRACE(shotgun.Name);
        const int shells = shotgun.AmmoCount();
        AimAt(target);
        hits.clear();
        FireOnce(shotgun);
        game.Wait(50ms);
        if (id == 114) game.Screenshot("shotgun-volley");
        ScreenshotFromTheSide("held-" + shotgun.Name);
        game.Wait(300ms);
        EXPECT_EQ(shotgun.AmmoCount(), shells - 1);
        EXPECT_EQ(hits, std::vector(8, shotgun.Damage));
        game.KeyUp(Key::MouseRight);
    }
}

TEST_F(Shooting, TheMinigunSpinsUpBeforeItsFirstShotAndWindsDownAfter) {
    const HitEntity& target = AddTarget(8, 1.6f);
    auto& minigun = Draw<MinigunRangedWeapon>(124);
    const Object& barrel = *minigun.RotatedObject;
    AimAt(target);
    const int loaded = minigun.AmmoInCartridgeCount();

    // Local rotation, so that turning the hero or his view does not count as spinning.
    const Quat atRest = barrel.LocalRotation();
    game.KeyDown(Key::MouseLeft);
    game.WaitUntil([&] { return barrel.LocalRotation() != atRest; }, 1s);
    EXPECT_TRUE(hits.empty()) << "it turns before it fires";
    EXPECT_EQ(minigun.AmmoInCartridgeCount(), loaded);
    game.WaitUntil([&] { return !hits.empty(); }, 3s);
    game.Wait(300ms);
    game.Screenshot("minigun-firing");
    ScreenshotFromTheSide("held-Gale");
    // A spin about the barrel's length leaves its forward direction where it was; a tilted axis
    // would swing it round.
    EXPECT_LT(Distance(barrel.LocalRotation() * kForward, atRest * kForward), 0.01f) << "it spins about its own length";
    game.KeyUp(Key::MouseLeft);

    const std::size_t fired = hits.size();
    const Quat released = barrel.LocalRotation();
    game.Wait(200ms);
    EXPECT_NE(barrel.LocalRotation(), released) << "still turning after the release";
    EXPECT_EQ(hits.size(), fired);
    game.Wait(4s);
    // Two equal readings 200 ms apart mean a full stop, not just a slow turn.
    const Quat stopped = barrel.LocalRotation();
    game.Wait(200ms);
    EXPECT_EQ(barrel.LocalRotation(), stopped);
}

TEST_F(Shooting, AnEnergyGunSpendsStaminaAndLeavesAJaggedBeamForHalfASecond) {
    const HitEntity& target = AddTarget(14);
    for (const int id : {119, 120, 121}) {
        auto& gun = Draw<EnergyAmmoRangedWeapon>(id);
        SCOPED_TRACE(gun.Name);
        // Refilled for each gun, since the one before has spent some.
        hero.stats.stamina.Current = hero.stats.stamina.Max;
        const float stamina = hero.stats.stamina.Current;
        AimAt(target);
        hits.clear();
        game.Wait(std::chrono::milliseconds(static_cast<int>(gun.AttackDelay * 1000)));
        FireOnce(gun);
        EXPECT_NEAR(hero.stats.stamina.Current, stamina - gun.EnergyPerShot, 0.5f);
        EXPECT_EQ(hits, std::vector{gun.Damage});

        const auto beams = Scenes::FindAll<LineRenderer>();
        const auto lit = std::ranges::find_if(beams, [](const Ref<LineRenderer>& line) {
            // A straight beam needs two points, so three or more mark a jagged one; spent beams
            // have none and are passed over.
            return line->Points.size() >= 3 && line->Host().Name().starts_with("GunBeam");
        });
        ASSERT_NE(lit, beams.end());
        const LineRenderer& beam = **lit;
        EXPECT_LT(Distance(beam.Points.front(), gun.Muzzle->Position()), 0.3f);
        // The beam ends on the near face: the target is 0.5 deep, so that is 0.25 before its
        // middle.
        EXPECT_NEAR(beam.Points.back().z, target.Position().z - 0.25f, 0.4f);
        game.Wait(100ms);
        game.Screenshot("beam-" + gun.Name);
        ScreenshotFromTheSide("held-" + gun.Name);
        game.Wait(300ms);
        // Still there after 100 + 300 = 400 ms, gone after another 300: the half second lies
        // between.
        EXPECT_FALSE(beam.Points.empty());
        game.Wait(300ms);
        EXPECT_TRUE(beam.Points.empty());
        game.KeyUp(Key::MouseRight);
    }
}

}  // namespace
}  // namespace Testing
