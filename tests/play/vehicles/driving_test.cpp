/*
 * Drives cars by key presses and checks their speed, handling, damage, drowning and explosion. The
 * Driving fixture puts a car on an empty plain high above the city, or a test finds or spawns one
 * itself, and GetIn then points car at the vehicle he really boarded. The tests read their results
 * from car and status, and status has to be set where the car is spawned because boarding does not
 * refresh it. ShotCar is a scene of its own, in which the hero stays on foot and shoots at a
 * parked taxi until it burns out.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/object_respawner.h"
#include "game/core/world/sector_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/ui/screen/danger_indicator.h"
#include "game/vehicles/cars/car_controller.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/vehicle_status.h"
#include "support/game_driver.h"
#include "support/hero_scene.h"
#include "support/physics_rigs.h"

namespace Testing {
namespace {

using namespace Content;

/// An empty plain above the roofs, where nothing is in the way.
constexpr Vec3 kTrack{0, 200, 0};

class Driving : public ::testing::Test {
protected:
    // The order matters: ground for him to stand on, then the hero, then the wait until his sector
    // is active, and the car last. The ground is made on the first call and kept for later ones,
    // so a test can call this once for each car.
    void SpawnOnTrack(CarKind kind) {
        if (!track) track = AddGround(kTrack), track->Host().SetLayer(Layer::Terrain);
        game.PlaceHero(kTrack + kLeft * 2.5f);
        game.WaitUntil([] { return SectorManager::Instance()->IsInActiveSector(kTrack); }, 10s);
        game.Wait(1s);
        car = PoolManager::Instance()->GetFromPool<DrivableVehicle>(CarTemplate(kind), kTrack);
        status = car->GetVehicleStatus();
    }
    void GetIn() {
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 7s);
        game.Press(Key::E);
        game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 5s);
        // A test that spawned nothing gets its car here. status is left as it was, so it stays
        // empty in such a test.
        car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
        game.Wait(3s);
        // Taking every car unlocks an achievement, whose panel holds the game until it is closed.
        if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");
    }
    // Waits a fixed 3 s for him to climb out and does not check that he did.
    void GetOut() {
        game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
        game.Press(Key::E);
        game.Wait(3s);
    }
    void SpeedUpTo(float speed) {
        game.KeyDown(Key::W);
        game.WaitUntil([&] { return car->Speed() > speed; }, 10s);
        game.KeyUp(Key::W);
    }
    // Speed is signed and falls below zero in reverse, so S is let go just under 2, before it
    // starts to drive the car backwards.
    void BrakeToAStop() {
        game.KeyDown(Key::S);
        game.WaitUntil([&] { return car->Speed() < 2; }, 4s);
        game.KeyUp(Key::S);
    }
    // Deals the gap between the present health and the wanted share: at 750 of 1000, a share of
    // 0.65 costs 100. Within one test the shares must fall, since a higher one would come out as
    // negative damage.
    void HurtTo(float share) {
        status->OnHit(DamageType::Instant, {}, status->Health.Current - share * status->Health.Max);
    }

    // Declared first and therefore destroyed last, after the references below have let go of their
    // objects.
    GameDriver game = GameDriver::InCity();
    Ref<Collider> track;
    Ref<DrivableVehicle> car;
    Ref<VehicleStatus> status;
};

TEST_F(Driving, TheHeroTakesAParkedCarDownTheStreetAndWalksOn) {
    const Vec3 bay = PlaceNamed("Plaza Parking").Offset(kForward * 7.0f);
    game.PlaceHero(bay + Vec3{0, 0.1f, -2.6f});
    game.Wait(1s);
    game.Screenshot("car-parked");
    GetIn();
    // Boarding must not have shifted the car from its bay.
    EXPECT_LT(Distance(car->Position(), bay), 0.3f);

    game.Hold(Key::W, 2s);
    game.Screenshot("car-driving");
    EXPECT_GT(car->Speed(), 35);
    BrakeToAStop();
    GetOut();
    // Leaving takes the controller away and brings the simple model back.
    EXPECT_FALSE(car->controller);
    EXPECT_TRUE(car->SimpleModel->IsActive());

    const Vec3 parked = car->Position(), stood = game.Hero().Position();
    // The same key that braked the car must now move the hero and leave the car where it is.
    game.Hold(Key::S, 1s);
    EXPECT_GT(Distance(game.Hero().Position(), stood), 1);
    EXPECT_LT(Distance(car->Position(), parked), 0.05f);
}

TEST_F(Driving, EveryCarCornersReachesItsTopSpeedReversesAtHalfStopsAndIsLeft) {
    for (const CarStyle& style : CarStyles()) {
        SCOPED_TRACE(style.Name);
        SpawnOnTrack(style.Kind);
        GetIn();
        // Fetched after boarding, since the car has no controller once it has been left.
        const Ref<CarController> controller = car->controller->Get<CarController>();

        SpeedUpTo(50);
        game.KeyDown(Key::D);
        float worstDrift = 0;
        game.WaitUntil(
            [&] {
                // The angle between where the nose points and where the car is going; the largest
                // one seen in the turn is kept.
                worstDrift = std::max(worstDrift, Angle(car->Forward(), car->MainRigidbody()->Velocity()));
                // The car starts out facing +z, so the turn ends once it has come round by more
                // than 90 degrees.
                return car->Forward().z < 0;
            },
            3s);
        game.KeyUp(Key::D);
        EXPECT_LT(worstDrift, 25);
        // 0.98 allows a lean of about 11 degrees.
        EXPECT_GT(car->Host().Up().y, 0.98f);

        game.Hold(Key::W, 12s);
        EXPECT_NEAR(car->Speed(), controller->CalcMaxSpeed(false), 3);
        EXPECT_EQ(controller->Gear(), Gearbox::GearsCount);
        game.KeyDown(Key::S);
        // S brakes before it reverses, so the taillight is looked at early, while the car is still
        // slowing from top speed. Holding on then takes it through the stop and up to its reverse
        // limit.
        game.Wait(300ms);
        EXPECT_TRUE(controller->VehicleSpecific->Get<CarSpecific>()->Taillights[0]->IsActive());
        game.Hold(Key::S, 7s);
        EXPECT_NEAR(car->Speed(), -controller->CalcMaxSpeed(true), 3);
        game.KeyDown(Key::W);
        // W acts as the brake here. It is let go at -2, before it would pull the car forwards.
        game.WaitUntil([&] { return car->Speed() > -2; }, 6s);
        game.KeyUp(Key::W);
        game.Screenshot(std::string("car-stopping-") + style.Name);

        GetOut();
        EXPECT_FALSE(car->controller);
        const Vec3 parked = car->Position();
        game.Wait(1s);
        EXPECT_LT(Distance(car->Position(), parked), 0.3f);
        // Clears the track for the next style, which is spawned on the same spot.
        car->DestroyVehicle();
    }
}

TEST_F(Driving, EveryCarModelIsParkedSomewhereInTheCity) {
    // Inactive ones count as well: the question is whether the city has a place for the model, not
    // whether that place is awake now.
    const auto respawners = Scenes::FindAll<ObjectRespawner>(Inactive::Include);
    for (const CarStyle& style : CarStyles()) {
        // Only the robot becomes that one.
        if (style.Kind == CarKind::Interceptor) continue;
        EXPECT_TRUE(std::ranges::any_of(respawners, [&](const Ref<ObjectRespawner>& respawner) {
            return respawner->ObjectPrefab == CarTemplate(style.Kind);
        })) << style.Name;
    }
    const Place& beach = PlaceNamed("Beach Parking");
    game.PlaceHero(beach.Offset({-3, 0.05f, -5}), beach.Heading + 20);
    game.Wait(3s);
    game.Screenshot("cars-at-the-beach");
}

TEST_F(Driving, AWallDamagesTheCarByItsSpeed) {
    SpawnOnTrack(CarKind::Taxi);
    GetIn();
    SpeedUpTo(54);
    // At 54 km/h, which is 15 m/s, the four metres take about a quarter of a second, well within
    // the second allowed for the crash to be heard.
    AddBlock(car->Position() + kForward * 4.0f, {20, 8, 1}).Host().SetLayer(Layer::SimpleStaticObject);
    const auto crashHeard = [] {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip().Name().starts_with("CarHit");
        });
    };
    EXPECT_TRUE(game.Eventually(crashHeard, 1s));
    game.Wait(1s);
    EXPECT_NEAR(status->Health.Max - status->Health.Current, 150, 10);
}

TEST_F(Driving, ACarMountsAKerbAndIsThrownByABooster) {
    constexpr float kKerb = 0.18f;
    SpawnOnTrack(CarKind::Sports);
    // The block is 0.36 high and centred on the ground's level, so its top stands 0.18 above it.
    // It reaches from 10 to 210 m ahead, and the car meets its edge first and the pad later.
    AddBlock(kTrack + Vec3{0, 0, 110}, {20, 2 * kKerb, 200}).Host().SetLayer(Layer::Terrain);
    // A trigger two metres deep, from 29 to 31 m ahead, which is why the wait below ends past 31.
    BoxCollider& pad = AddBlock(kTrack + Vec3{0, 1, 30}, {20, 2, 2});
    pad.SetTrigger(true);
    pad.Host().SetTag("Booster");
    GetIn();
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return car->Position().z > 31; }, 5s);
    EXPECT_NEAR(car->Position().y, kTrack.y + kKerb, 0.1f);
    // 144 km/h is 40 m/s, the same figure as on the city's own pad.
    EXPECT_NEAR(car->Speed(), 144, 5);
    // Neither the kerb nor the throw may cost any health.
    EXPECT_EQ(status->Health.Current, status->Health.Max);
}

TEST_F(Driving, TheCitysBoostersThrowACarAlongTheRoad) {
    const Place& pad = PlaceNamed("North Booster");
    const Vec3 start = pad.Offset({0, 0.1f, -30});
    // The pad's rotation is applied to the sideways step too, so he stands to the left of the car
    // whichever way the road runs.
    game.PlaceHero(start + pad.Rotation() * kLeft * 2.5f, pad.Heading);
    game.WaitUntil([&] { return SectorManager::Instance()->IsInActiveSector(start); }, 10s);
    game.Wait(1s);
    // Not one that the traffic drives, whose pool it would take back.
    car = PoolManager::Instance()->GetFromPool<DrivableVehicle>(CarTemplate(CarKind::Sports), start, pad.Rotation());
    status = car->GetVehicleStatus();
    GetIn();
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return Distance(car->Position(), pad.Position) < 12; }, 8s);
    game.Screenshot("booster-ahead");
    game.WaitUntil([&] { return car->Speed() > 130; }, 3s);
    game.KeyUp(Key::W);
    EXPECT_NEAR(car->Speed(), 144, 8);
    game.Screenshot("booster-thrown");
}

TEST_F(Driving, BackingIntoAParkedBikeDentsItAndThrowsNothing) {
    for (const TwoWheelerKind kind : {TwoWheelerKind::Bicycle, TwoWheelerKind::Roadster}) {
        SCOPED_TRACE(StyleOf(kind).Name);
        SpawnOnTrack(CarKind::Saloon);
        // Turned by 90 degrees, the bike stands broadside nine metres behind the car.
        const Ref<DrivableVehicle> bike = PoolManager::Instance()->GetFromPool<DrivableVehicle>(
            TwoWheelerTemplate(kind), kTrack + kBack * 9.0f, Euler(0, 90, 0));
        GetIn();
        game.KeyDown(Key::S);
        float highest = car->Position().y, lowestUp = 1;
        // Both extremes are gathered on each poll, as a jolt while crossing the bike would be over
        // by the end. The run goes two metres past where the bike stood.
        game.WaitUntil(
            [&] {
                highest = std::max(highest, car->Position().y), lowestUp = std::min(lowestUp, car->Host().Up().y);
                return car->Position().z < kTrack.z - 11;
            },
            4s);
        game.KeyUp(Key::S);
        game.Wait(1s);
        EXPECT_LT(highest, kTrack.y + 0.6f);
        // 0.9 allows a tilt of about 26 degrees.
        EXPECT_GT(lowestUp, 0.9f);
        // Dented, not blown up.
        const CharacterStat& dents = bike->GetVehicleStatus()->Health;
        EXPECT_LT(dents.Current, dents.Max);
        EXPECT_TRUE(bike->Host().IsActive());
        game.Screenshot(std::string("car-backed-into-") + StyleOf(kind).Name);
        GetOut();
        car->DestroyVehicle();
        bike->DestroyVehicle();
    }
}

TEST_F(Driving, ACarLandsEveryRampOnItsWheels) {
    constexpr float kRunUp = 25;
    SpawnOnTrack(CarKind::Sports);
    GetIn();
    for (const Place& ramp : Places()) {
        if (ramp.Kind != PlaceKind::Ramp) continue;
        SCOPED_TRACE(ramp.Name);
        // Repaired before each jump, so that the knocks of one landing do not add up with the
        // next.
        status->Repair(status->Health.Max);
        car->Host().SetPose(ramp.Offset({0, 0.2f, -kRunUp}), ramp.Rotation());
        // Moving the car does not stop it, so the speed left from the last ramp is cleared here.
        car->MainRigidbody()->SetVelocity(kZero);
        game.Wait(1s);
        game.KeyDown(Key::W);
        // Both conditions are needed: a short hop at the foot of the ramp also leaves the ground,
        // but not a metre above its base.
        game.WaitUntil([&] { return !car->OnGround && car->Position().y > ramp.Position.y + 1; }, 6s);
        game.KeyUp(Key::W);
        game.WaitUntil([&] { return car->OnGround; }, 4s);
        game.Wait(500ms);
        EXPECT_GT(car->Host().Up().y, 0.9f);
    }
}

TEST_F(Driving, DeepWaterStopsTheEngineAndDrownsTheDriver) {
    SpawnOnTrack(CarKind::Hatchback);
    GetIn();
    Object& water = Object::Create("Flood");
    water.SetPosition(kTrack + kUp * 3.0f);
    water.SetLayer(Layer::Water);
    // The object lies at the surface and the box hangs below it: six metres high and centred three
    // metres down, it fills the space from 3 m below the track to 3 m above, deep enough to cover
    // the car.
    water.Add<BoxCollider>(Vec3{50, 6, 50}, kDown * 3.0f).SetTrigger(true);
    game.Wait(1s);
    game.Hold(Key::W, 1s);
    EXPECT_NEAR(car->Speed(), 0, 1);
    EXPECT_TRUE(DangerIndicator::Instance()->IsActive);
    game.Screenshot("car-drowning");
    EXPECT_LT(game.Hero().Health.Current, game.Hero().Health.Max);
}

TEST_F(Driving, ABurningCarHasNoPullUntilItIsRepaired) {
    using enum VehicleStatus::SmokeState;
    SpawnOnTrack(CarKind::Saloon);
    GetIn();
    // The shares fall from step to step because HurtTo can only take health away. Each pair of
    // neighbours lies on either side of a change of smoke, such as 0.75 with none and 0.65 with a
    // little.
    for (const auto& [share, smoke] : {std::pair{0.75f, None}, {0.65f, Low}, {0.3f, Medium}, {0.2f, Critical}}) {
        HurtTo(share);
        EXPECT_EQ(status->CurrentSmokeState(), smoke) << share;
    }
    game.Hold(Key::W, 2s);
    game.Screenshot("car-burning");
    EXPECT_NEAR(car->Speed(), 0, 1);

    status->Repair(status->Health.Max);
    SpeedUpTo(30);
    // Still full after the drive, so the repair has put the fire out and not just topped up the
    // health.
    EXPECT_EQ(status->Health.Current, status->Health.Max);
}

TEST_F(Driving, AnExplosionKillsTheDriver) {
    SpawnOnTrack(CarKind::Police);
    GetIn();
    status->Die();
    game.RunFrames(2);
    // The car is switched off and not destroyed, so it can still be asked about here.
    EXPECT_FALSE(car->Host().IsActive());
    EXPECT_FALSE(PlayerInteractionsManager::HeroIsAboard());
    // He has to be out of its hierarchy, or he would be switched off together with it.
    EXPECT_FALSE(game.Hero().Host().IsWithin(car->Host()));
    EXPECT_LE(game.Hero().Health.Current, 0);
    game.Wait(1s);
    game.Screenshot("car-exploded-with-driver");
}

TEST_F(Driving, ARepaintWithoutPaintsKeepsTheBodyAsItIs) {
    SpawnOnTrack(CarKind::Taxi);
    car->Tuning = true;
    car->BodyMaterials.clear();
    // A copy, since auto drops the reference; it keeps the old materials for the comparison
    // whatever the repaint does.
    const auto before = car->BodyRenderers.front()->Materials;
    car->Init();
    car->ChangeBodyColor(car->BodyRenderers);
    EXPECT_EQ(car->BodyRenderers.front()->Materials, before);
}

TEST_F(Driving, ACarThatExplodesAsItsDoorClosesIsWholeInItsNextUse) {
    SpawnOnTrack(CarKind::Van);
    car->Drive(game.Hero());
    // Drive, GetOut and Die follow one another without a frame between them, so the explosion
    // catches the car before the exit has had time to play out.
    car->GetOut();
    game.Hero().Immortal = true;
    status->Die();
    // Inactive children are searched too, as a controller left behind in a switched-off car would
    // come back with its next use.
    EXPECT_FALSE(car->GetInChildren<VehicleController>(Inactive::Include));
    EXPECT_FALSE(status->Dead);

    // Asks the pool how many wrecks are in use. The wreck must be there after 4 s and returned
    // after 6.
    const auto wrecks = [] { return PoolManager::Instance()->GetConfig("Van Wreck")->ItemsInUse; };
    game.Wait(2s);
    game.Screenshot("car-wreck");
    game.Wait(2s);
    EXPECT_EQ(wrecks(), 1);
    game.Wait(2s);
    EXPECT_EQ(wrecks(), 0);
}

/// A parked car down the hero's street, shot at with a rifle from the shop.
class ShotCar : public HeroScene {
protected:
    ShotCar() {
        StandAt(street);
        car = PoolManager::Instance()->GetFromPool<DrivableVehicle>(CarTemplate(CarKind::Taxi),
                                                                    street + Vec3{0, 0.1f, 14});
        status = car->GetVehicleStatus();
        constexpr int kRifle = 112, kSlot = 2;
        WeaponController& weapons = *hero.Get<WeaponController>();
        // The cast to a reference throws if the item is not a weapon, so a wrong number ends the
        // test here. The rifle is put in the slot before the slot is chosen.
        weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kRifle)), kSlot, false);
        weapons.ChooseSlot(kSlot);
        game.Wait(1s);
    }

    Ref<DrivableVehicle> car;
    Ref<VehicleStatus> status;
};

TEST_F(ShotCar, ItSmokesThenBurnsOnByItselfBlowsUpAndItsWreckGoes) {
    using enum VehicleStatus::SmokeState;
    game.KeyDown(Key::MouseRight);
    game.Wait(600ms);
    // Aimed after the sights have had time to come up, at a point 0.8 m above the car's position.
    LookAt(car->Position() + kUp * 0.8f);
    game.KeyDown(Key::MouseLeft);
    // Starts with the present state and adds one only when it differs from the last, so the list
    // holds the order of the changes and shows any state that is skipped or comes back.
    std::vector<VehicleStatus::SmokeState> seen{status->CurrentSmokeState()};
    game.WaitUntil(
        [&] {
            if (status->CurrentSmokeState() != seen.back()) seen.push_back(status->CurrentSmokeState());
            return status->IsBurning();
        },
        40s);
    game.KeyUp(Key::MouseLeft);
    game.KeyUp(Key::MouseRight);
    EXPECT_EQ(seen, (std::vector{None, Low, Medium, Critical}));
    EXPECT_LE(status->Health.Current, 0.25f * status->Health.Max);

    // Nobody shoots any more: the fire alone eats ten a second.
    const float before = status->Health.Current;
    // Two seconds at ten a second make 20. The margin accepts 10 to 30, which allows for one tick
    // too few or too many.
    game.Wait(2s);
    game.Screenshot("shot-car-burning");
    EXPECT_NEAR(before - status->Health.Current, 20, 10.01f);

    game.WaitUntil([&] { return !car->Host().IsActive(); }, 60s);
    game.Wait(300ms);
    game.Screenshot("shot-car-wreck");
    const auto wrecks = Scenes::FindAll<DestroyedCar>();
    ASSERT_EQ(wrecks.size(), 1u);
    // At least one wheel must have flown off, as one still in its place would be nearer to the
    // wreck's middle.
    EXPECT_GT(Distance(wrecks.front()->RightWheels.front()->Position(), wrecks.front()->Position()), 1.5f);
    game.Wait(6s);
    EXPECT_TRUE(Scenes::FindAll<DestroyedCar>().empty());
}

}  // namespace
}  // namespace Testing
