#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "content/city/layout/places.h"
#include "content/tables/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/core/quality/quality_manager.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/pedestrians/pedestrian_humanoid_controller.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Content;
using Game::BaseNPC;
using Game::DrivableVehicle;
using Game::TrafficDriver;
using Game::TrafficManager;

TrafficManager& Traffic() { return *TrafficManager::Instance(); }

/// A red light holds a car for 23 seconds, and a queue behind it a little longer: beyond this one is locked.
constexpr float kLockedSeconds = 60;
/// Metres from the ground under his feet at which a walker floats or has sunk.
constexpr float kOffGround = 0.5f;
/// Seconds off the ground that are more than a bump or a kerb.
constexpr float kOffGroundSeconds = 2;
/// Metres a second of the fastest thing in the streets, and metres more that a pause may not add.
constexpr float kFastest = 45, kResumeSlack = 1;

std::string Where(Vec3 p) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z); }

/// Whether people who are no walkers stand in the box in front of the car: the hero, or those who fight round him.
bool WaitsForPeople(const TrafficDriver& driver) {
    const Ref<BoxCollider> box = driver.Get<BoxCollider>();
    const Vec3 centre = driver.Host().PointToWorld(box->Center());
    const auto people = Physics::OverlapBox(centre, box->Size() * 0.5f, driver.Host().Rotation(), Layer::Character);
    return !people.empty() && std::ranges::none_of(people, [](const Ref<Collider>& person) {
        const Ref<BaseNPC> npc = person->GetInParents<BaseNPC>();
        return npc && npc->CurrentControllerAs<Game::PedestrianHumanoidController>();
    });
}

/// Watches the traffic and the walkers of the live part of the city, every half second.
class CityWatch {
public:
    void Look() {
        const float now = Time::Now();
        for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) {
            // Police cars stand where they like while they fight.
            const Ref<TrafficDriver> driver = car->Host().GetInChildren<TrafficDriver>();
            if (!driver) continue;
            const auto track = cars.try_emplace(car, Still{car->Position(), now, car->Position()}).first;
            travelled += Distance(car->Position(), track->second.last);
            track->second.last = car->Position();
            if (Distance(car->Position(), track->second.at) > 0.5f)
                track->second = {car->Position(), now, car->Position()};
            if (now - track->second.since < kLockedSeconds) continue;
            track->second.since = now;
            // One who waits for people in the road, as for a crowd round the hero, is not locked.
            EXPECT_TRUE(WaitsForPeople(*driver))
                << car->Host().Name() << " stands for good at " << Where(car->Position());
        }
        for (const Ref<BaseNPC>& npc : Traffic().SpawnedNpcs()) {
            if (!npc || !npc->Host().IsActive() || !npc->CurrentControllerAs<Game::PedestrianHumanoidController>())
                continue;
            const Vec3 feet = npc->Position();
            const auto ground = Physics::Raycast(feet + kUp, kDown, 1 + 3 * kOffGround, Layers::kFooting);
            const bool off = !ground || std::abs(ground->Point.y - feet.y) > kOffGround;
            const auto since = offGround.try_emplace(npc, now).first;
            if (!off) since->second = now;
            EXPECT_LT(now - since->second, kOffGroundSeconds)
                << npc->Host().Name() << (ground ? " floats or has sunk at " : " has fallen through at ")
                << Where(feet);
            if (now - since->second >= kOffGroundSeconds) since->second = now;
        }
    }

    /// Metres that the traffic has driven.
    float Travelled() const { return travelled; }

private:
    struct Still {
        Vec3 at;
        float since;
        Vec3 last;
    };
    std::map<Ref<DrivableVehicle>, Still> cars;
    std::map<Ref<BaseNPC>, float> offGround;
    float travelled = 0;
};

/// Where everyone is, to see that a pause moves nobody.
std::map<Ref<Object>, Vec3> Positions() {
    std::map<Ref<Object>, Vec3> positions;
    for (const Ref<DrivableVehicle>& car : Traffic().SpawnedVehicles()) positions[car->Host()] = car->Position();
    for (const Ref<BaseNPC>& npc : Traffic().SpawnedNpcs()) {
        if (npc) positions[npc->Host()] = npc->Position();
    }
    return positions;
}

/// A short watch on every run of the tests; `HARBORLIGHT_SOAK_MINUTES=10` watches each district for ten minutes.
struct Soak {
    float minutes;
    std::vector<const char*> districts;
};
Soak SoakLength() {
    if (const char* minutes = std::getenv("HARBORLIGHT_SOAK_MINUTES"); minutes && *minutes)
        return {std::stof(minutes), {"Plaza", "Suburb", "Police Station", "Cinema", "Beach", "Ball Court"}};
    return {2, {"Plaza", "Suburb"}};
}

TEST(Soak, TheCityKeepsFlowingForMinutesInSeveralDistricts) {
    GameDriver game = GameDriver::InCity();
    game.Hero().Immortal = true;
    Game::QualityManager::SetCountVehicles(10);
    const Soak soak = SoakLength();
    for (const char* district : soak.districts) {
        SCOPED_TRACE(district);
        game.PlaceHero(PlaceNamed(district).Position);
        CityWatch watch;
        const int halfSeconds = static_cast<int>(soak.minutes * 120);
        for (int i = 0; i < halfSeconds; ++i) {
            game.Wait(500ms);
            watch.Look();
            if (i != halfSeconds / 2) continue;
            // A crime mid-way, and a pause while the police come: nobody moves meanwhile, or flies off after.
            Game::FactionsManager::Instance()->ChangePlayerRelations(Game::Faction::Police, -4);
            game.Wait(5s);
            game.Press(Key::Escape);
            ASSERT_EQ(Time::Scale(), 0);
            const auto before = Positions();
            game.Wait(3s);
            EXPECT_EQ(Positions(), before);
            const float pausedAt = Time::Now();
            game.Press(Key::Escape);
            game.RunFrames(2);
            // No faster than a chasing car, or one it has knocked flying.
            const float reach = kResumeSlack + kFastest * (Time::Now() - pausedAt);
            for (const auto& [who, at] : before) {
                if (!who) continue;
                EXPECT_LT(Distance(who->Position(), at), reach) << who->Name() << " jumped on resume";
            }
        }
        // One may just have gone, and the next come half a second later.
        EXPECT_GE(Traffic().CurrentVehicleCount(), 9) << "cars keep coming";
        EXPECT_GT(Traffic().SpawnedNpcs().size(), 40u) << "people keep coming";
        EXPECT_GT(watch.Travelled(), 1000 * soak.minutes) << "traffic flows";
        game.Screenshot(fmt::format("soak-{}", district));
        // Forgiven, for the next district: the stars count the distance from nought either way.
        Game::FactionsManager& factions = *Game::FactionsManager::Instance();
        factions.ChangePlayerRelations(Game::Faction::Police, -factions.GetPlayerRelationsValue(Game::Faction::Police));
    }
}

}  // namespace
}  // namespace Testing
