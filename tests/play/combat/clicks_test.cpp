#include <random>

#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/cars.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/camera/camera_math.h"
#include "game/camera/config/config.h"
#include "game/character/target_manager.h"
#include "game/combat/ammo/ammo_containers.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/population/factions/factions_manager.h"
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
        // The pool may hand back a man shot before: only this placing's listener counts.
        man.StatusNpc->DamageEvent.Add(man.StatusNpc.Get(), [this, placing = ++placings](float, Ref<HitEntity>) {
            if (placing == placings) ++hits;
        });
        return man;
    }

    void TakeAway(BaseNPC& man) {
        man.Get<StandsStill>()->SetEnabled(false);
        man.Host().SetActive(false);
        game.Wait(300ms);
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
    int placings = 0;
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

/// The share of shots that the scatter puts on a man standing `distance` away, the crosshair `off` his chest (metres
/// to his right and up): his body is a round-ended column 0.6 m across from his feet to the top of his head.
float ShareOnBody(float scatterDegrees, float distance, Vec2 off) {
    constexpr float kRadius = 0.3f, kLowest = 0.25f, kHighest = 1.45f, kChest = 1.3f;  // metres; the column's axis
    constexpr int kDraws = 4000;
    std::mt19937 draws(11);
    std::uniform_real_distribution<float> unit(0, 1);
    const float reach = distance * std::tan(scatterDegrees * kDegToRad);
    int inside = 0;
    for (int i = 0; i < kDraws; ++i) {
        const float share = unit(draws), angle = unit(draws) * 2 * kPi;
        const Vec2 at = Vec2(0, kChest) + off + Vec2(std::cos(angle), std::sin(angle)) * share * share * reach;
        inside += Length(at - Vec2(0, std::clamp(at.y, kLowest, kHighest))) <= kRadius;
    }
    return static_cast<float>(inside) / kDraws;
}

/// The hero's view as the mouse leaves it: heading and pitch in degrees.
Vec2 ViewAngles(const Camera& camera) { return Math::ToSpherical(camera.Host().Forward()) * kRadToDeg; }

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

/// What a volley at a standing man came to.
struct Spread {
    int Fired = 0, Hits = 0;
    /// Shots that someone else took: a passer-by under the crosshair, or one stepping past the muzzle.
    int Blocked = 0;
    /// The view at every shot once it has eased over his shoulder, which the first shot starts.
    Vec2 Lowest{1e9f}, Highest{-1e9f};
    /// Where the crosshair lay on him at every shot: metres to his right and up from his chest.
    Vec2 LowestAim{1e9f}, HighestAim{-1e9f};
    /// The hits that the scatter gives about the crosshair, wherever each shot found it, and their variance.
    float Expected = 0, Variance = 0;
    std::set<std::string> Sets;  ///< The view's sets from the first shot on.
};

/// The crosshair put on his chest once, then `shots` clicks of 80 ms half a second apart, or the trigger held down
/// until as many have gone. The mouse stays still: a view that moved between shots would carry the aim off him.
class AimedShots : public Clicks {
protected:
    AimedShots() {
        hero.Health.Setup(1e7f, 1e7f);
        // A man shot again and again would bring the police, who would end the volley.
        FactionsManager::Instance()->BooksCrimes = false;
    }

    Spread FireAt(RangedWeapon& gun, float distance, bool held, int shots) {
        constexpr float kChest = 1.3f;    // metres
        constexpr float kEasesIn = 0.3f;  // seconds
        BaseNPC& man = PutPasserBy(distance);
        const Vec3 chest = man.Position() + kUp * kChest;
        LookAt(chest);
        game.Wait(1s);
        LookAt(chest);
        hits = 0;
        Spread volley;
        float firstShot = 0;
        const auto frame = [&] {
            // The shot goes where the crosshair lies as the frame begins.
            const TargetManager& aiming = *TargetManager::Instance();
            const Ray ray = camera.ScreenRay(aiming.CurrCrosshairPosition());
            const Vec3 onHim = ray.At((chest.z - ray.Origin.z) / ray.Direction.z) - chest;
            const auto seen = Physics::Raycast(ray.Origin, ray.Direction, 2 * distance + 10, aiming.ShootingLayerMask);
            const bool onMan = seen && seen->Collider->Host().GetInParents<BaseNPC>() == &man;
            const Vec2 view = ViewAngles(camera);
            const int rounds = gun.AmmoCount(), before = hits;
            game.RunFrames(1);
            if (rounds == gun.AmmoCount()) return;
            if (volley.Fired++ == 0) firstShot = Time::Now();
            if (volley.Fired == 2)
                game.Screenshot(fmt::format("{}-{}-{}m", held ? "held" : "clicked", gun.Name, distance));
            if (Time::Now() - firstShot >= kEasesIn) {
                volley.Lowest = glm::min(volley.Lowest, view);
                volley.Highest = glm::max(volley.Highest, view);
            }
            const bool hit = hits > before;
            const bool stoppedShort = Distance(gun.LastHitPosition, hero.Position()) < distance - 1;
            if (!onMan || (!hit && stoppedShort)) return void(++volley.Blocked);
            const Vec2 off(onHim.x, onHim.y);
            volley.LowestAim = glm::min(volley.LowestAim, off);
            volley.HighestAim = glm::max(volley.HighestAim, off);
            const float share = ShareOnBody(gun.ScatterAngle, distance, off);
            volley.Expected += share;
            volley.Variance += share * (1 - share);
            volley.Hits += hit;
        };
        while (volley.Fired - volley.Blocked < shots) {
            WaitUntilReady(gun);
            game.KeyDown(Key::MouseLeft);
            if (held) {
                for (int idle = 0; volley.Fired - volley.Blocked < shots && !gun.IsCartridgeEmpty(); ++idle) {
                    const int fired = volley.Fired;
                    frame();
                    if (volley.Fired > 0) volley.Sets.insert(ViewSet());
                    if (volley.Fired != fired) idle = 0;
                    // The advert timer's offer of a break takes the cursor, and with it the held button: a player
                    // lets go, and presses again to turn it down.
                    if (idle == 60) {
                        game.KeyUp(Key::MouseLeft);
                        frame();
                        game.KeyDown(Key::MouseLeft);
                    }
                    if (idle == 180) {
                        ADD_FAILURE() << "the held trigger fires no more";
                        break;
                    }
                }
                game.KeyUp(Key::MouseLeft);
                frame();
            } else {
                for (int i = 0; i < 30; ++i) {  // half a second at 60 frames a second
                    if (i == 5) game.KeyUp(Key::MouseLeft);
                    frame();
                    if (volley.Fired > 0) volley.Sets.insert(ViewSet());
                }
            }
        }
        TakeAway(man);
        return volley;
    }

    void ExpectAsTheScatterSays(bool held) {
        constexpr int kShots = 40;
        for (const int id : {kPistol, kRifle}) {
            RangedWeapon& gun = Draw(id);
            for (const float distance : {5.f, 15.f, 30.f}) {
                SCOPED_TRACE(fmt::format("{} at {} m", gun.Name, distance));
                const Spread volley = FireAt(gun, distance, held, kShots);
                // Three deviations, and a shot for the rounding.
                EXPECT_NEAR(volley.Hits, volley.Expected, 3 * std::sqrt(volley.Variance) + 1) << "of " << kShots;
                EXPECT_LE(volley.Blocked, kShots / 10);
                // The view neither swings over the shoulder and back nor drifts: only the kick moves it, and held
                // down, each shot may find it still kicked up by the one before. The crosshair may move: the aim
                // assist eases it onto his chest, or after a man who walks through the line.
                EXPECT_EQ(volley.Sets, std::set<std::string>{"Aim"});
                const float kick = held ? gun.FireKickPower : 0;
                const Vec2 spread = volley.Highest - volley.Lowest;
                EXPECT_LT(spread.x, 0.05f) << "degrees of heading";
                EXPECT_LT(spread.y, kick + 0.05f) << "degrees of pitch";
                const Vec2 aims = volley.HighestAim - volley.LowestAim;
                RecordProperty(fmt::format("{}-{}m", gun.Name, distance),
                               fmt::format("{} of {}, expected {:.1f}; {} blocked; view {:.3f} by {:.3f} degrees, "
                                           "crosshair {:.3f} by {:.3f} m",
                                           volley.Hits, kShots, volley.Expected, volley.Blocked, spread.x, spread.y,
                                           aims.x, aims.y));
            }
        }
    }
};

TEST_F(AimedShots, ClickedHalfASecondApartTheyHitAStandingManAsOftenAsTheScatterSays) { ExpectAsTheScatterSays(false); }

TEST_F(AimedShots, WithTheTriggerHeldTheyHitAStandingManAsOftenAsTheScatterSays) { ExpectAsTheScatterSays(true); }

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

/// Seconds of game time from pressing the button, in a click of 80 ms, to the round leaving the gun.
float TimeToTheRound(GameDriver& game, const RangedWeapon& gun, float frameSeconds) {
    const int loaded = gun.AmmoInCartridgeCount();
    const int clickFrames = static_cast<int>(std::ceil(0.08f / frameSeconds));
    game.KeyDown(Key::MouseLeft);
    int frames = 0;
    for (; frames < 60 && gun.AmmoInCartridgeCount() == loaded; ++frames) {
        if (frames == clickFrames) game.KeyUp(Key::MouseLeft);
        game.RunFrames();
    }
    if (frames <= clickFrames) game.KeyUp(Key::MouseLeft);
    return static_cast<float>(frames) * frameSeconds;
}

// The first click of a visit, 80 ms after he arrives with a gun just taken up, fires as soon as a later click does,
// which finds the gun still raised: taking a gun up is instant, and raising it must not hold the round back.
TEST(SlowClicks, TheFirstClickOfAVisitFiresAsSoonAsALaterOne) {
    for (const float fps : {60.f, 10.f}) {
        for (const int id : {kPistol, kRifle}) {
            SCOPED_TRACE(fmt::format("item {} at {} frames a second", id, fps));
            GameDriver game = GameDriver::InCity({.FrameSeconds = 1 / fps});
            WeaponController& weapons = *game.Hero().Get<WeaponController>();
            weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(id)), kSlot, false);
            weapons.ChooseSlot(kSlot);
            game.Wait(80ms);
            const RangedWeapon& gun = *weapons.CurrentRangedWeapon();
            const float first = TimeToTheRound(game, gun, 1 / fps);
            game.Wait(1s);
            const float later = TimeToTheRound(game, gun, 1 / fps);
            // A frame may pass without a physics step to read the button in.
            EXPECT_LE(first, later + Time::kPhysicsStep + 1e-4f)
                << "the later click's round left after " << later << " s";
        }
    }
}

}  // namespace
}  // namespace Testing
