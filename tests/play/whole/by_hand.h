#pragma once

#include <map>

#include "engine/render/camera.h"
#include "game/camera/camera_math.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/character/target_manager.h"
#include "game/population/roads/road_point.h"
#include "game/population/traffic/traffic_manager.h"
#include "play/missions/quest_play.h"

// Getting about the city as a player does, with keys and mouse alone: running, flying over the roofs where the quest's
// point is far, boarding a car by its door and driving it along the streets that the map shows.

namespace Testing {

inline Vec3 Flat(Vec3 v) { return Normalized(Vec3{v.x, 0, v.z}); }
inline float Across(Vec3 from, Vec3 to) { return Length(XZ(to - from)); }

/// Closes what has come up over the city: the completion panel, the dialogs, the offer of a break for an advert and
/// that of a crate he has walked up to, which he leaves.
inline void ClearTheScreen(GameDriver& game) {
    Settle(game);
    if (game.Shows("AdsCaller/Offer/Card/Close")) game.Touch("AdsCaller/Offer/Card/Close");
    if (game.Shows("DropReward/Card/Other/Leave")) game.Touch("DropReward/Card/Other/Leave");
}

/// Runs where `towards` says, turning the camera with the mouse as he goes, until `arrived` or the time is up.
inline bool RunTowards(GameDriver& game, const std::function<Vec3()>& towards, const std::function<bool()>& arrived,
                       Duration limit) {
    game.KeyDown(Key::W);
    game.KeyDown(Key::LeftShift);
    bool there = false;
    Vec3 lastPlace = game.Hero().Position();
    for (int left = static_cast<int>(limit.count() * 15); left > 0 && !(there = arrived()); --left) {
        // Against a wall, he sidesteps along it as a player would, until the way ahead is open.
        if (left % 15 == 0) {
            if (Distance(game.Hero().Position(), lastPlace) < 2) {
                game.KeyDown(Key::D);
                game.Wait(1s);
                game.KeyUp(Key::D);
            }
            lastPlace = game.Hero().Position();
        }
        const float off = SignedAngle(Flat(Camera::Main()->Host().Forward()), Flat(towards()), kUp);
        if (std::abs(off) > 8) {
            game.MoveMouseBy({std::clamp(off, -30.0f, 30.0f) * 2, 0}, 66ms);
        } else {
            game.Wait(66ms);
        }
    }
    game.KeyUp(Key::LeftShift);
    game.KeyUp(Key::W);
    game.RunFrames(2);
    // Running into the metro's entrance opens its map; he shuts it and walks on.
    for (int i = 0; i < 3 && !game.Shows("Canvas/Game"); ++i) {
        game.Screenshot("journey-off-the-way");
        game.Press(Key::Escape);
        game.Wait(500ms);
    }
    return there;
}

/// Turns the camera with the mouse towards that direction, as much as one glance turns it.
inline void Glance(GameDriver& game, Vec3 direction, Duration time = 66ms) {
    constexpr float kPixelsPerRadian = 250;
    const Vec3 aim = TargetManager::Instance()->GetCameraScreenPointToRay().Direction;
    const Vec2 want = Math::ToSpherical(direction), have = Math::ToSpherical(aim);
    const float right = DeltaAngle(have.x * kRadToDeg, want.x * kRadToDeg) * kDegToRad;
    game.MoveMouseBy(Vec2(right, want.y - have.y) * kPixelsPerRadian, time);
}

/// Takes off and flies towards the point, high over the roofs, and comes down beside it, low enough to land.
inline void FlyTo(GameDriver& game, Vec3 point, const std::function<bool()>& arrived) {
    AnimationController& body = *PlayerManager::Instance()->AnimationController;
    const auto across = [&] { return Across(game.Hero().Position(), point); };
    // Where an offer's sign stands in his way the key does nothing; a few steps on, it works.
    for (int tries = 0; tries < 4 && !body.IsSuperFlying(); ++tries) {
        if (tries > 0) {
            RunTowards(
                game, [&] { return point - game.Hero().Position(); }, [] { return false; }, 1500ms);
        }
        game.Hold(Key::F, 1s);
    }
    if (!body.IsSuperFlying()) game.Screenshot("journey-no-take-off");
    ASSERT_TRUE(body.IsSuperFlying());
    game.KeyDown(Key::W);
    game.KeyDown(Key::LeftShift);
    // Straight up over the roofs, across high above them, and down on the point.
    constexpr float kCruise = 75;
    const auto height = [&] { return game.Hero().Position().y - point.y; };
    for (int left = 15 * 40; left > 0 && !arrived() && (across() > 12 || height() > 3); --left) {
        const Vec3 ahead = Flat(point - game.Hero().Position());
        if (across() > 30) {
            Glance(game, height() < kCruise - 10 ? Normalized(ahead * 0.2f + kUp) : ahead);
        } else {
            const float down = std::clamp(height() / 10, 0.0f, 1.0f);
            Glance(game, Normalized(ahead * std::clamp(across() / 20, 0.1f, 1.0f) + kDown * down));
        }
    }
    game.KeyUp(Key::LeftShift);
    game.KeyUp(Key::W);
    EXPECT_TRUE(arrived() || across() < 15) << "he flew to " << point.x << ", " << point.z;
    // The point may take him on the wing, and its panel stops the world until he closes it.
    ClearTheScreen(game);
    if (body.IsSuperFlying()) game.Press(Key::F);
    game.WaitUntil([&] { return !body.IsSuperFlying() && body.AnimOnGround(); }, 10s);
}

/// Goes to the point on foot, or over the roofs when it is far, until `arrived`.
inline void GoTo(GameDriver& game, Vec3 point, const std::function<bool()>& arrived) {
    ClearTheScreen(game);
    if (arrived()) return;
    constexpr float kWalkingDistance = 40;
    if (Across(game.Hero().Position(), point) > kWalkingDistance) FlyTo(game, point, arrived);
    ClearTheScreen(game);
    if (arrived()) return;
    const bool there = RunTowards(
        game, [&] { return point - game.Hero().Position(); }, arrived, 20s);
    ClearTheScreen(game);
    if (!there) game.Screenshot("journey-no-way-on-foot");
    ASSERT_TRUE(there || arrived()) << "no way on foot to " << point.x << ", " << point.z << "; he stands at "
                                    << game.Hero().Position().x << ", " << game.Hero().Position().z;
}

/// Goes to the quest's start point and waits for it to begin.
inline void StartByHand(GameDriver& game, std::string_view name) { StartQuest(game, name, GoTo); }

/// Goes to the point of the quest's current task.
inline void ReachByHand(GameDriver& game, std::string_view quest) { ReachTarget(game, quest, GoTo); }

/// Walks up to the car's driver's door, the way round its front or back, and gets in with the key.
inline void BoardByHand(GameDriver& game, DrivableVehicle& car) {
    ClearTheScreen(game);
    const Object& body = car.Host();
    const auto door = [&] { return body.Position() - body.Right() * 2.2f; };
    // First to the corner on his side of the car, so as not to run into it, then along it to the door.
    const Vec3 along =
        body.Forward() * (Dot(game.Hero().Position() - body.Position(), body.Forward()) > 0 ? 3.5f : -3.5f);
    const auto near = [&](const std::function<Vec3()>& spot, float within) {
        return RunTowards(
            game, [&] { return spot() - game.Hero().Position(); },
            [&] { return Across(game.Hero().Position(), spot()) < within; }, 15s);
    };
    if (Across(game.Hero().Position(), door()) > 3) near([&] { return door() + along; }, 1.5f);
    near(door, 1);
    bool aboard = false;
    for (int tries = 0; tries < 3 && !aboard; ++tries) {
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 5s);
        game.Press(Key::E);
        aboard = game.Eventually(PlayerInteractionsManager::HeroIsAboard, 8s);
    }
    if (!aboard) game.Screenshot("journey-not-aboard");
    ASSERT_TRUE(aboard) << "he did not get into the car at " << body.Position().x << ", " << body.Position().z
                        << "; he stands at " << game.Hero().Position().x << ", " << game.Hero().Position().z;
    game.Wait(1s);
}

/// The way along the streets to that point, keeping to the right-hand lane, as a driver reads it off the map: the
/// shortest run of the street graph from the road nearest him to the road nearest the point, and then the point.
inline std::vector<Vec3> StreetsTo(Vec3 from, Vec3 point) {
    const TrafficManager& traffic = *TrafficManager::Instance();
    RoadPoint* const start = traffic.FindClosestRoadPointFullSearch(from);
    RoadPoint* const goal = traffic.FindClosestRoadPointFullSearch(point);
    std::map<const RoadPoint*, std::pair<float, const RoadPoint*>> reached{{start, {0.0f, nullptr}}};
    std::multimap<float, const RoadPoint*> open{{0.0f, start}};
    while (!open.empty()) {
        const auto [cost, at] = *open.begin();
        open.erase(open.begin());
        if (at == goal) break;
        if (cost > reached[at].first) continue;
        for (const RoadLink& link : at->RoadLinks) {
            const float further = cost + Distance(at->Point, link.Link->Point);
            const auto known = reached.find(link.Link);
            if (known != reached.end() && known->second.first <= further) continue;
            reached[link.Link] = {further, at};
            open.emplace(further, link.Link);
        }
    }
    std::vector<Vec3> way;
    for (const RoadPoint* at = goal; at && reached.contains(at); at = reached[at].second) way.push_back(at->Point);
    std::ranges::reverse(way);
    // Into the right-hand lane, the way each stretch runs.
    constexpr float kLane = 2;
    std::vector<Vec3> lane = way;
    for (std::size_t i = 0; i < way.size(); ++i) {
        const Vec3 along = Flat(way[std::min(i + 1, way.size() - 1)] - way[i == 0 ? 0 : i - 1]);
        if (IsFinite(along)) lane[i] += Cross(kUp, along) * kLane;
    }
    lane.push_back(point);
    return lane;
}

/// A vehicle or somebody on the way ahead, within the distance the car needs to stop.
inline bool SomethingIsAhead(const DrivableVehicle& car) {
    const Object& it = car.Host();
    const float reach = 4 + car.Speed() * 0.35f;
    for (const RaycastHit& hit : Physics::SphereCastAll(it.Position() + kUp * 0.8f, 0.9f, Flat(it.Forward()), reach)) {
        if (hit.Body && !hit.Collider->IsTrigger() && !hit.Owner->IsWithin(it)) return true;
    }
    return false;
}

/// Where the car stands against the route: the stretch it is on (from `from` on, never back), the nearest point of
/// that stretch, and how far it is from it.
struct OnTheRoute {
    std::size_t stretch = 0;
    Vec3 point;
    float away = 0;
};
inline OnTheRoute Locate(const std::vector<Vec3>& route, Vec3 at, std::size_t from) {
    OnTheRoute best{from, route[std::min(from, route.size() - 1)], kInfinity};
    for (std::size_t i = from; i + 1 < route.size(); ++i) {
        const Vec3 a = route[i], along = route[i + 1] - a;
        const float length = Length(XZ(along));
        const float t = length > 0 ? std::clamp(Dot(XZ(at - a), XZ(along)) / (length * length), 0.0f, 1.0f) : 0;
        const Vec3 point = a + along * t;
        if (const float away = Across(at, point); away < best.away) best = {i, point, away};
    }
    if (route.size() == 1) best.away = Across(at, best.point);
    return best;
}

/// The point that far on along the route from where the car stands on it: what a driver keeps his eyes on.
inline Vec3 LookAhead(const std::vector<Vec3>& route, const OnTheRoute& on, float distance) {
    Vec3 from = on.point;
    for (std::size_t i = on.stretch + 1; i < route.size(); ++i) {
        const float stretch = Across(from, route[i]);
        if (stretch >= distance) return from + (route[i] - from) * (distance / stretch);
        distance -= stretch;
        from = route[i];
    }
    return route.back();
}

/// The sharpest turn of the route within that distance ahead, in degrees.
inline float TurnWithin(const std::vector<Vec3>& route, const OnTheRoute& on, float distance) {
    float sharpest = 0, covered = Across(on.point, route[std::min(on.stretch + 1, route.size() - 1)]);
    for (std::size_t i = on.stretch + 1; i + 1 < route.size() && covered < distance; ++i) {
        const Vec3 in = Flat(route[i] - route[i - 1]), out = Flat(route[i + 1] - route[i]);
        if (IsFinite(in) && IsFinite(out)) sharpest = std::max(sharpest, std::abs(SignedAngle(in, out, kUp)));
        covered += Across(route[i], route[i + 1]);
    }
    return sharpest;
}

/// Drives to the point along the streets with the keys, as a careful player does, until `arrived` or the time is up:
/// his eyes on the road a little ahead, so that he takes a corner on the road, slowing before it; braking for what
/// is in the way; turning round in a few moves where the way lies behind him; backing off straight from a kerb or a
/// wall he has stuck on, and only then steering; and finding his way again from where he stands when he has left it.
inline bool DriveAlong(GameDriver& game, Vec3 point, const std::function<bool()>& arrived, Duration limit) {
    const Ref<DrivableVehicle> car = HerosCar();
    if (!car) return false;
    constexpr float kTick = 1.0f / 15;
    constexpr float kOffTheRoad = 8;  ///< Metres from the route beyond which he finds his way again.
    const auto position = [&] { return car->Host().Position(); };
    std::vector<Vec3> route = StreetsTo(position(), point);
    std::size_t stretch = 0;
    float stuckFor = 0, waitedFor = 0, sincePlanned = 0, passingFor = 0;
    int backings = 0;
    Vec3 stuckAt = position();
    const auto release = [&] {
        for (const Key key : {Key::W, Key::S, Key::A, Key::D}) game.KeyUp(key);
    };
    // Backs off, first straight, then with the wheels turned so that the nose swings the way he means to go.
    const auto backOff = [&](float towards, Duration straight, Duration turning) {
        release();
        game.KeyDown(Key::S);
        game.Wait(straight);
        if (towards != 0) game.Hold(towards > 0 ? Key::A : Key::D, turning);
        game.KeyUp(Key::S);
        // Stopped before he drives on.
        game.KeyDown(Key::W);
        game.WaitUntil([&] { return car->Speed() > -1; }, 2s);
        game.KeyUp(Key::W);
    };
    bool there = false;
    for (int left = static_cast<int>(limit.count() / kTick); left > 0 && !(there = arrived()); --left) {
        // The offer of a break for an advert may come up on the way, and stops the car until it is turned down.
        if (game.Shows("AdsCaller/Offer/Card/Close")) game.Touch("AdsCaller/Offer/Card/Close");
        const Vec3 at = position();
        const float speed = car->Speed();
        sincePlanned += kTick;
        OnTheRoute on = Locate(route, at, stretch);
        if (on.away > kOffTheRoad && sincePlanned > 2) {
            route = StreetsTo(at, point);
            stretch = 0;
            sincePlanned = 0;
            on = Locate(route, at, 0);
        }
        stretch = on.stretch;
        const float toEnd = Across(at, route.back());
        Vec3 aim = LookAhead(route, on, std::clamp(5 + std::abs(speed) * 0.2f, 5.0f, 12.0f));
        // Passing what has stood in his way a while: a lane further out, to the left of the way.
        passingFor = std::max(0.0f, passingFor - kTick);
        if (passingFor > 0) {
            const Vec3 along = Flat(aim - on.point);
            if (IsFinite(along)) aim -= Cross(kUp, along) * 3.5f;
        }
        const float off = SignedAngle(Flat(car->Host().Forward()), Flat(aim - at), kUp);
        // Slow into a turn, the slower the sharper, and near the end.
        const float turn = std::max(TurnWithin(route, on, 10 + std::abs(speed) * 0.6f), std::abs(off));
        float wanted = turn > 60 ? 12 : turn > 30 ? 20 : turn > 12 ? 30 : 50;
        if (toEnd < 30) wanted = std::min(wanted, 25.0f);
        release();
        // The way lies behind: a turn in a few moves, backing with the wheels the other way, then on.
        if (std::abs(off) > 110 && speed < 20) {
            if (speed > 3) {
                game.KeyDown(Key::S);
                game.Wait(Duration(kTick));
                continue;
            }
            backOff(off, 0ms, 1500ms);
            stuckFor = 0;
            continue;
        }
        // Traffic or a passer-by in the way: he brakes and waits a while, as anyone at the wheel would, and then
        // passes it.
        waitedFor = passingFor == 0 && SomethingIsAhead(*car) ? waitedFor + kTick : 0;
        if (waitedFor > 3) {
            passingFor = 3;
            waitedFor = 0;
        } else if (waitedFor > 0) {
            if (speed > 3) game.KeyDown(Key::S);
            game.Wait(Duration(kTick));
            continue;
        }
        // Stuck on a kerb, a wall or a car: back off straight, further each time he sticks at the same place, then
        // with the wheels turned, and on again.
        stuckFor = speed < 2 ? stuckFor + kTick : 0;
        if (stuckFor > 1) {
            backings = Across(at, stuckAt) < 4 ? backings + 1 : 1;
            stuckAt = at;
            backOff(off, Duration(0.6f + 0.4f * std::min(backings, 4)), 800ms);
            stuckFor = 0;
            continue;
        }
        if (speed < wanted) game.KeyDown(Key::W);
        if (speed > wanted + 4) game.KeyDown(Key::S);
        // The steering keys in short strokes, longer for a sharper turn.
        const Duration stroke = Duration(kTick * std::clamp(std::abs(off) / 20, 0.0f, 1.0f));
        if (std::abs(off) > 2 && stroke.count() > 0.01f) {
            game.Hold(off > 0 ? Key::D : Key::A, stroke);
            game.Wait(Duration(kTick) - stroke);
        } else {
            game.Wait(Duration(kTick));
        }
    }
    release();
    if (!there) game.Screenshot("journey-no-way-by-car");
    return there;
}

/// Drives where the quest's current task asks, along the map's route to it, and brakes there.
inline void DriveByHand(GameDriver& game, std::string_view quest, Duration limit = 90s) {
    ClearTheScreen(game);
    const std::size_t before = TaskIndex(quest);
    const Vec3 point = TargetOf(quest);
    const auto reached = [&] { return !IsActive(quest) || TaskIndex(quest) != before; };
    const bool there = DriveAlong(game, point, reached, limit);
    ASSERT_TRUE(there) << "no way by car to " << point.x << ", " << point.z << "; the car stands at "
                       << HerosCar()->Host().Position().x << ", " << HerosCar()->Host().Position().z;
}

/// Plays the quest from its start point to its end by keys, mouse and the map, as its tasks ask.
inline void PlayByHand(GameDriver& game, const std::string& name) {
    if (HerosCar()) GetOut(game);
    std::string shot = "journey-" + name;
    std::ranges::replace(shot, ' ', '-');
    StartByHand(game, name);
    game.Screenshot(shot + "-start");
    for (int step = 0; IsActive(name) && step < 40; ++step) {
        ClearTheScreen(game);
        if (!IsActive(name)) break;
        const Ref<BaseTask> task = TaskOf(name);
        if (const Ref<StealAVehicleTask> steal = task.As<StealAVehicleTask>()) {
            if (HerosCar()) GetOut(game);
            const Ref<DrivableVehicle> parked = ParkedCarNear(game.Hero().Position(), steal->Filter(), 80);
            ASSERT_TRUE(parked) << "no car stands near " << game.Hero().Position().x << ", "
                                << game.Hero().Position().z;
            BoardByHand(game, *parked);
        } else if (task.As<DriveToPointTask>()) {
            DriveByHand(game, name);
            game.Screenshot(fmt::format("{}-drive-{}", shot, step));
        } else if (const Ref<BuyGameItemTask> buy = task.As<BuyGameItemTask>()) {
            BuyInShop(game, buy->ItemID);
        } else {
            if (HerosCar()) GetOut(game);
            ReachByHand(game, name);
        }
        if (::testing::Test::HasFatalFailure()) return;
    }
    ClearTheScreen(game);
    EXPECT_FALSE(IsActive(name)) << name;
    EXPECT_TRUE(QwestProfile::QwestStatus().contains(name)) << name;
}

}  // namespace Testing
