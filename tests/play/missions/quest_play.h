#pragma once

#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_points.h"
#include "game/missions/quests/tasks.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/screens/qwest_complete_panel.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

// Playing the quests as a player would: walking into their points, taking cars, driving them and tapping through
// the dialogs and the completion panel.

namespace Testing {

using namespace Game;

inline GameDriver OpenWorld(std::function<void()> beforeLoad = {}) {
    return GameDriver::InCity({}, [beforeLoad] {
        GlobalContants->loadOpenWorldMode = true;
        if (beforeLoad) beforeLoad();
    });
}

inline GameEventManager& Hub() { return *GameEventManager::Instance(); }
inline Qwest& QuestNamed(std::string_view name) { return *Hub().FindQwest(name); }

inline bool IsAvailable(std::string_view name) {
    return std::ranges::any_of(Hub().availableQwests, [&](const Ref<Qwest>& quest) { return quest->Name == name; });
}
inline bool IsActive(std::string_view name) {
    return std::ranges::any_of(Hub().ActiveQwests, [&](const Ref<Qwest>& quest) { return quest->Name == name; });
}

/// The start point that waits for that quest, under either parent.
inline Ref<QwestStart> StartOf(std::string_view name) {
    for (const Ref<Object>& parent : {Hub().QwestStartPointObjectsParent, Hub().CallerStartPointObjectsParent}) {
        for (const Ref<QwestStart>& start : parent->GetAllInChildren<QwestStart>(Inactive::Include)) {
            if (start->Qwest && start->Qwest->Name == name) return start;
        }
    }
    return nullptr;
}

inline Ref<BaseTask> TaskOf(std::string_view quest) { return QuestNamed(quest).currentTask; }
inline std::size_t TaskIndex(std::string_view quest) {
    const Qwest& q = QuestNamed(quest);
    for (std::size_t i = 0; i < q.TasksList.size(); ++i) {
        if (q.TasksList[i].get() == q.currentTask.Get()) return i;
    }
    return q.TasksList.size();
}

inline Vec3 TargetOf(std::string_view quest) {
    const Ref<Object> target = QuestNamed(quest).GetQwestTarget();
    return target ? target->Position() : kZero;
}

inline DialogSystem::DialogManager& Dialogs() { return *DialogSystem::DialogManager::Instance(); }

/// Closes the completion panel and skips whatever dialogs are queued, as a player in a hurry does.
inline void Settle(GameDriver& game) {
    for (int i = 0; i < 20; ++i) {
        game.RunFrames(2);
        if (game.Shows("MissionComplete")) {
            game.Click("MissionComplete/Card/Close");
            continue;
        }
        if (Dialogs().IsShowing()) {
            game.Click("Dialog/Skip");
            continue;
        }
        return;
    }
}

/// From where he can walk straight to the point: nothing solid stands on the way.
inline Vec3 WalkingApproach(Vec3 point, float runUp) {
    const LayerMask solid = Physics::kQueryLayers.Without(Layer::CollisionSensor);
    const auto blocks = [](const RaycastHit& hit) {
        return !hit.Collider->IsTrigger() && !hit.Owner->GetInParents<Player>();
    };
    for (const Vec3 direction : {kForward, kRight, kBack, kLeft}) {
        const Vec3 from = point + kUp * 1.0f - direction * runUp;
        if (std::ranges::none_of(Physics::SphereCastAll(from, 0.4f, direction, runUp, solid), blocks)) return direction;
    }
    return kForward;
}

/// Puts him a few steps before the point, facing it, and walks him in.
inline void WalkInto(GameDriver& game, Vec3 point, const std::function<bool()>& arrived) {
    Settle(game);
    constexpr float kRunUp = 5;
    // Near it first, so that what the city parks there is there to be walked round.
    if (Distance(game.Hero().Position(), point) > 30) {
        game.PlaceHero(point - kForward * kRunUp, 0);
        game.Wait(500ms);
    }
    const Vec3 direction = WalkingApproach(point, kRunUp);
    game.PlaceHero(point - direction * kRunUp, std::atan2(direction.x, direction.z) * kRadToDeg);
    game.KeyDown(Key::W);
    const bool there = game.Eventually(arrived, 6s);
    game.KeyUp(Key::W);
    game.RunFrames(2);
    if (!there) game.Screenshot("quest-no-way-on-foot");
    ASSERT_TRUE(there) << "no way on foot to " << point.x << ", " << point.z << "; he stands at "
                       << game.Hero().Position().x << ", " << game.Hero().Position().z;
}

/// How a play-through brings the hero to a point, until `arrived`.
using GoingTo = void (*)(GameDriver& game, Vec3 point, const std::function<bool()>& arrived);

/// Brings him into the quest's start point (by a short run-up, unless told otherwise) and waits for it to begin.
inline void StartQuest(GameDriver& game, std::string_view name, GoingTo go = WalkInto) {
    const Ref<QwestStart> start = StartOf(name);
    ASSERT_TRUE(start) << name;
    go(game, start->Position(), [&] { return IsActive(name); });
}

/// Brings him into the current task's point.
inline void ReachTarget(GameDriver& game, std::string_view quest, GoingTo go = WalkInto) {
    const std::size_t before = TaskIndex(quest);
    go(game, TargetOf(quest), [&] { return !IsActive(quest) || TaskIndex(quest) != before; });
}

/// Whether the on-screen log shows that line within a few seconds; they come one after another.
inline bool LogShows(GameDriver& game, std::string_view text, Duration limit = 6s) {
    return game.Eventually(
        [&] {
            const Ref<InGameLogManager> log = InGameLogManager::Instance();
            for (const Ref<Ui::Text>& line : log->InGameLogPanel->GetAllInChildren<Ui::Text>(Inactive::Include)) {
                if (line->Value.find(text) != std::string::npos) return true;
            }
            return false;
        },
        limit);
}

inline PlayerInteractionsManager& Boarding() { return *PlayerInteractionsManager::Instance(); }
inline Ref<DrivableVehicle> HerosCar() {
    return Boarding().IsDrivingAVehicle() ? Boarding().LastDrivableVehicle : nullptr;
}

/// Stands him by the car's left door and presses the key to get in.
inline void GetInto(GameDriver& game, DrivableVehicle& car) {
    Settle(game);
    game.PlaceHero(car.Host().Position() - car.Host().Right() * 2.8f, car.Host().EulerAngles().y + 90);
    game.Wait(1s);
    if (!game.Eventually([&] { return game.Shows("GetInButton"); }, 6s)) {
        game.Screenshot("quest-no-way-into-the-car");
        FAIL() << "no way into the car at " << car.Host().Position().x << ", " << car.Host().Position().z;
    }
    game.Press(Key::E);
    game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 8s);
}

/// The nearest standing car that the filter takes, as the city parks them; none further than `range`.
inline Ref<DrivableVehicle> ParkedCarNear(Vec3 place, const VehicleFilter& filter, float range = 45,
                                          VehicleList except = VehicleList::None) {
    Ref<DrivableVehicle> nearest;
    for (const Ref<DrivableVehicle>& car : Scenes::FindAll<DrivableVehicle>()) {
        if (!car->Host().IsActive() || car->controller || !filter.Matches(*car)) continue;
        if (car->GetVehicleType() != VehicleType::Car || Length(car->MainRigidbody()->Velocity()) > 0.5f) continue;
        if (except != VehicleList::None && VehicleFilter{except}.NameMatches(*car)) continue;
        const float distance = Distance(car->Host().Position(), place);
        if (distance < range && (!nearest || distance < Distance(nearest->Host().Position(), place))) nearest = car;
    }
    return nearest;
}

/// A car of that kind brought from its pool onto the street nearest to him, in its right-hand lane.
inline DrivableVehicle& CarBeside(GameDriver& game, Content::CarKind kind) {
    constexpr float kLane = 1.8f;
    const Vec3 hero = game.Hero().Position();
    float bestX = 0, bestZ = 0;
    for (int line = 0; line <= 10; ++line) {
        const float at = Content::CornerOf({line, line}).x;
        if (std::abs(at - hero.x) < std::abs(bestX - hero.x)) bestX = at;
        if (std::abs(at - hero.z) < std::abs(bestZ - hero.z)) bestZ = at;
    }
    // On a street that runs north and south, or on one that runs east and west, whichever is closer.
    const bool northward = std::abs(bestX - hero.x) < std::abs(bestZ - hero.z);
    const Vec3 at = northward ? Vec3{bestX + kLane, 0.4f, hero.z} : Vec3{hero.x, 0.4f, bestZ - kLane};
    return *PoolManager::Instance()->GetFromPool<DrivableVehicle>(Content::CarTemplate(kind), at,
                                                                  Yaw(northward ? 0 : 90));
}

inline void GetOut(GameDriver& game) {
    Settle(game);
    game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([] { return !Boarding().IsDrivingAVehicle(); }, 6s);
    game.Wait(3s);
}

/// The ways in to the point along which nothing stands, the best first: along the street that leads there from where
/// the car is, as a rule.
inline std::vector<Vec3> ClearApproaches(Vec3 point, float runUp) {
    const LayerMask solid = Physics::kQueryLayers.Without(Layer::CollisionSensor);
    const Ref<DrivableVehicle> own = HerosCar();
    const auto isOwn = [&](const Ref<Collider>& collider) { return own && collider->Host().IsWithin(own->Host()); };
    std::vector<Vec3> directions{kForward, kRight, kBack, kLeft};
    if (own) {
        const Vec3 coming = point - own->Host().Position();
        const Vec3 along =
            std::abs(coming.x) > std::abs(coming.z) ? Vec3{Sign(coming.x), 0, 0} : Vec3{0, 0, Sign(coming.z)};
        directions.insert(directions.begin(), along);
    }
    // Traffic moves on, and triggers are no walls: only what stands for good is in the way.
    const auto passable = [&](const Ref<Collider>& collider) {
        return isOwn(collider) || collider->IsTrigger() || static_cast<bool>(collider->Body());
    };
    const auto onTheRoad = [&](Vec3 spot) {
        float top = -kInfinity;
        for (const RaycastHit& hit : Physics::RaycastAll(spot + kUp * 3.0f, kDown, 6, solid)) {
            if (!hit.Collider->IsTrigger() && !hit.Collider->Body()) top = std::max(top, hit.Point.y);
        }
        return top > point.y - 0.5f && top < point.y + 0.07f;
    };
    std::vector<Vec3> clear;
    for (const bool strict : {true, false}) {
        for (const Vec3 direction : directions) {
            const Vec3 at = point + kUp * 1.6f, from = at - direction * runUp;
            if (strict && !onTheRoad(from)) continue;
            if (!std::ranges::all_of(Physics::OverlapSphere(from, 1.4f, solid), passable)) continue;
            const std::vector<RaycastHit> hits = Physics::SphereCastAll(from, 1.2f, direction, runUp, solid);
            const bool open = std::ranges::all_of(hits, [&](const RaycastHit& hit) { return passable(hit.Collider); });
            if (open && std::ranges::find(clear, direction) == clear.end()) clear.push_back(direction);
        }
    }
    if (clear.empty()) clear.push_back(kForward);
    return clear;
}

/// Brings his car a short run before the point, facing it, and drives in; where traffic stands in the way, he tries
/// another way in.
inline void DriveInto(GameDriver& game, Vec3 point, const std::function<bool()>& arrived, float runUp = 14) {
    Settle(game);
    DrivableVehicle& car = *HerosCar();
    bool there = false;
    Vec3 from;
    for (const Vec3 direction : ClearApproaches(point, runUp)) {
        from = point - direction * runUp;
        from.y = point.y + 0.4f;
        car.Host().SetPose(from, LookRotation(direction));
        car.MainRigidbody()->SetVelocity(kZero);
        car.MainRigidbody()->SetAngularVelocity(kZero);
        game.RunFrames(2);
        game.KeyDown(Key::W);
        there = game.Eventually(arrived, 6s);
        game.KeyUp(Key::W);
        if (there) break;
        Settle(game);
    }
    if (!there) game.Screenshot("quest-no-way-in");
    ASSERT_TRUE(there) << "no way into the point at " << point.x << ", " << point.z << " from " << from.x << ", "
                       << from.z << "; the car stands at " << car.Host().Position().x << ", " << car.Host().Position().z
                       << " doing " << car.Speed();
    game.Hold(Key::S, 500ms);
}

inline void DriveToTarget(GameDriver& game, std::string_view quest) {
    const std::size_t before = TaskIndex(quest);
    DriveInto(game, TargetOf(quest), [&] { return !IsActive(quest) || TaskIndex(quest) != before; });
}

inline Content::CarKind KindFor(VehicleList model) {
    switch (model) {
        case VehicleList::Universal: return Content::CarKind::Saloon;
        case VehicleList::Jeep: return Content::CarKind::Pickup;
        default: return Content::CarKind::Taxi;
    }
}

/// Opens the shop with its key and picks the item in its category, as a player does.
inline void ShowInShop(GameDriver& game, int id) {
    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 3s);
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    ASSERT_TRUE(ShopManager::Instance()->GetShopItem(id, entry, category));
    game.Click("Categories/" + category->Host().Name());
    game.RunFrames();
    game.Click(fmt::format("Lists/{}/Viewport/Content/{}", category->Host().Name(), entry->Host().Name()));
}

inline void BuyInShop(GameDriver& game, int id) {
    ShowInShop(game, id);
    game.Wait(1500ms);
    game.Screenshot(fmt::format("shop-item-{}", id));
    game.Click("BuyPanel/Buy");
    game.RunFrames(3);
    game.Click("ShopScreen/Close");
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 3s);
}

/// Drives into the point of a leaving task and gets out there.
inline void LeaveAt(GameDriver& game, std::string_view quest, Vec3 point) {
    const std::size_t before = TaskIndex(quest);
    DriveInto(game, point, [&] { return HerosCar() && Distance(HerosCar()->Host().Position(), point) < 4; });
    game.Wait(500ms);
    GetOut(game);
    Settle(game);
    EXPECT_TRUE(!IsActive(quest) || TaskIndex(quest) != before) << quest;
}

/// Plays the quest from its start point to its end, as its tasks ask. `onTheWay` may first take him some way towards
/// each point as he likes.
inline void Play(GameDriver& game, const std::string& name, const std::function<void()>& onTheWay = {}) {
    if (HerosCar()) GetOut(game);
    std::string shot = "whole-" + name;
    std::ranges::replace(shot, ' ', '-');
    StartQuest(game, name);
    game.Screenshot(shot + "-start");
    for (int step = 0; IsActive(name) && step < 80; ++step) {
        Settle(game);
        if (!IsActive(name)) break;
        if (step == 2) game.Screenshot(shot + "-under-way");
        const Ref<BaseTask> task = TaskOf(name);
        if (const Ref<StealAVehicleTask> steal = task.As<StealAVehicleTask>()) {
            if (HerosCar()) GetOut(game);
            game.Wait(1s);
            const Ref<DrivableVehicle> parked = ParkedCarNear(game.Hero().Position(), steal->Filter());
            GetInto(game, parked ? *parked : CarBeside(game, KindFor(steal->SpecificVehicleName)));
        } else if (const Ref<LeaveACarAtPointTask> leave = task.As<LeaveACarAtPointTask>()) {
            LeaveAt(game, name, leave->PointPosition);
        } else if (task.As<DriveToPointTask>()) {
            if (onTheWay) onTheWay();
            if (IsActive(name) && TaskOf(name) == task) DriveToTarget(game, name);
        } else if (const Ref<BuyGameItemTask> buy = task.As<BuyGameItemTask>()) {
            BuyInShop(game, buy->ItemID);
        } else {
            if (HerosCar()) GetOut(game);
            if (onTheWay) onTheWay();
            if (IsActive(name) && TaskOf(name) == task) ReachTarget(game, name);
        }
    }
    Settle(game);
    EXPECT_FALSE(IsActive(name)) << name;
    EXPECT_TRUE(QwestProfile::QwestStatus().contains(name) || name == "Steal a car 1") << name;
}

}  // namespace Testing
