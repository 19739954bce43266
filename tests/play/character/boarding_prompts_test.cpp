/*
 * Walks the hero past one ride or vehicle after another and checks that the prompt to get on shows
 * before he is level with it. `Boardables` pairs a way to place each kind with the prompt it must
 * raise, and `Outline` finds where its side is, so that he passes a bicycle and a tank at the same
 * gap. A thing is destroyed before the next is placed, and its prompt must go with it.
 */
#include <gtest/gtest.h>

#include "content/templates/hero/rides.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/mechs.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scenes.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

/// What he may get on, and the button that offers it.
struct Boardable {
    const char* Name;
    // Runs when the test comes to this kind, not when the list is built, so the things do not
    // stand in the street together. The reference holds until the test destroys the thing.
    std::function<Object&(Vec3 at)> Place;
    const char* Prompt;
};

std::vector<Boardable> Boardables() {
    std::vector<Boardable> all;
    for (const HumanoidBehaiviour kind : {HumanoidBehaiviour::SkateBoard, HumanoidBehaiviour::HoverBoard,
                                          HumanoidBehaiviour::Gyro, HumanoidBehaiviour::SmallBicycle}) {
        // The lambda outlives the loop, so it keeps its own copy of `kind`; a reference would
        // dangle by the time the test calls it. The same goes for `model` below.
        all.push_back({"ride",
                       [kind](Vec3 at) -> Object& {
                           Object& ride = Scenes::Current().Add("Ride", at, Yaw(90));
                           Content::BuildLyingRide(ride, kind);
                           return ride;
                       },
                       "Walking/Ride"});
    }
    const std::pair<const char*, Template> vehicles[] = {
        {"car", Content::CarTemplate(Content::CarKind::Hatchback)},
        {"van", Content::CarTemplate(Content::CarKind::Van)},
        {"bicycle", Content::TwoWheelerTemplate(Content::TwoWheelerKind::Bicycle)},
        {"motorbike", Content::TwoWheelerTemplate(Content::TwoWheelerKind::Roadster)},
        {"tank", Content::TankTemplate()},
        {"helicopter", Content::HelicopterTemplate()},
        {"mech", Content::MechTemplate(Content::MechKind::Bigfoot)},
    };
    for (const auto& [name, model] : vehicles) {
        all.push_back({name,
                       [model](Vec3 at) -> Object& {
                           // Placed 0.1 m up so that it does not start inside the street; it
                           // settles during the test's half-second wait, before it is measured.
                           return PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, at + kUp * 0.1f)->Host();
                       },
                       "GetInButton"});
    }
    return all;
}

/// Of its solid body, or of what it shows where it has none.
Bounds Outline(const Object& thing) {
    Bounds all;
    for (const Ref<Collider>& part : thing.GetAllInChildren<Collider>()) {
        // Triggers reach beyond the body, and counting one would move the measured side outwards
        // and widen the gap he walks at.
        if (!part->IsTrigger() && part->Host().GetLayer() == Layer::BigDynamic) all.Include(part->WorldBounds());
    }
    if (!all.IsEmpty()) return all;
    for (const Ref<Renderer>& part : thing.GetAllInChildren<Renderer>()) all.Include(part->WorldBounds());
    return all;
}

class BoardingPrompts : public HeroScene {};

// Walking by a ride or a vehicle a step and a half from its side, he is offered the way on before he draws level with
// it, as he would be walking straight at it.
TEST_F(BoardingPrompts, WalkingByCloseHeIsOfferedEveryKindBeforeHeDrawsLevel) {
    constexpr float kPassingGap = 1.5f;  ///< Metres from its side to his.
    int lane = 0;
    for (const Boardable& kind : Boardables()) {
        SCOPED_TRACE(kind.Name);
        // The lanes go round in threes: `lane % 3 - 1` gives -1, 0, 1, so things stand at 12 m to
        // the left, in the middle and 12 m to the right, and the fourth is on the left again.
        const Vec3 spot = street + kRight * (12.0f * (lane++ % 3 - 1));
        Object& thing = kind.Place(spot);
        game.Wait(500ms);
        const Bounds body = Outline(thing);
        // The 0.3 m is from his middle to his side. With a body whose near side is 1 m left of the
        // lane's middle, he walks 1 + 1.5 + 0.3 = 2.8 m left of it, starting 9 m short.
        StandAt({body.Min.x - kPassingGap - 0.3f, street.y, spot.z - 9});
        EXPECT_FALSE(game.Shows(kind.Prompt));
        game.KeyDown(Key::W);
        // Passing the thing also ends the wait, so a missing offer shows up at once and not after
        // four seconds. `offered` is therefore true in both cases, and the prompt has to be
        // checked again below.
        const bool offered = game.Eventually([&] { return game.Shows(kind.Prompt) || hero.Position().z > spot.z; }, 4s);
        // Read before the key is let go, so it is the distance left at the moment the wait ended.
        const float short_ = spot.z - hero.Position().z;
        game.KeyUp(Key::W);
        EXPECT_TRUE(offered && game.Shows(kind.Prompt)) << "he is abeam of it with no offer";
        EXPECT_GT(short_, 0) << "offered only as he drew level";
        thing.Destroy();
        game.Wait(300ms);
        EXPECT_FALSE(game.Shows(kind.Prompt)) << "still offered once it is gone";
    }
}

}  // namespace
}  // namespace Testing
