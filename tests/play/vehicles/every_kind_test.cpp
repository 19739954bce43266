/*
 * Takes a list of vehicle models one after another through the same drive in the running city:
 * parked, boarded, driven, turned, stopped and left. The model's handling style picks the keys,
 * waits and thresholds at each stage. Each stage starts from the state the one before it left, so
 * the order of the calls matters, and the vehicle is not passed along but looked up from the
 * interactions manager. One game session serves the whole list, which is why the last stage clears
 * the vehicle off the shared track. A second test compares the templates' names without driving
 * anything.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/mechs.h"
#include "content/templates/vehicles/robot.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/panels/controls_panel_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/vehicles/helicopter/drivable_helicopter.h"
#include "game/vehicles/robot/transformer.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"
#include "support/game_driver.h"
#include "support/physics_rigs.h"

namespace Testing {
namespace {

using namespace Content;

/// An empty plain above the roofs, where nothing is in the way.
constexpr Vec3 kTrack{0, 200, 0};

// Serves the failure messages, so that a blocked view can be located from the log alone.
std::string Where(Vec3 point) {
    std::ostringstream text;
    text << "(" << point.x << ", " << point.y << ", " << point.z << ")";
    return text.str();
}

/// How a model is boarded, steered and stopped; the rest of the drive is the same for all.
enum class Handling { Wheels, Tracks, Legs, Rotor, Robot };

// One row of the table that both tests run through. Models() fills the fields by position, so a
// new field must keep this order or change every row there.
struct Model {
    std::string Name;
    Template Body;  ///< Empty for the robot, who is his own car.
    Handling Way;
    float Distance;     ///< Metres that three seconds of throttle cover at the least.
    std::string Panel;  ///< Of the controls, which opens as he gets in.
};

// Builds the table afresh at each call. Distances are floors on the straight line covered in three
// seconds: 15 metres for a car means an average of 5 metres per second, counted from standstill.
std::vector<Model> Models() {
    std::vector<Model> models;
    for (const CarStyle& style : CarStyles()) {
        // The interceptor is skipped here and therefore in both tests, the comparison of names
        // included.
        if (style.Kind != CarKind::Interceptor)
            models.push_back({style.Name, CarTemplate(style.Kind), Handling::Wheels, 15, "Car"});
    }
    // These three share one floor of 12 metres; the bicycle alone expects a panel of its own,
    // while the other two share "Moto".
    for (const TwoWheelerKind kind : {TwoWheelerKind::Bicycle, TwoWheelerKind::Crosser, TwoWheelerKind::Roadster}) {
        models.push_back({StyleOf(kind).Name, TwoWheelerTemplate(kind), Handling::Wheels, 12,
                          kind == TwoWheelerKind::Bicycle ? "Bike" : "Moto"});
    }
    models.push_back({"tank", TankTemplate(), Handling::Tracks, 6, "Tank"});
    models.push_back({"bigfoot", MechTemplate(MechKind::Bigfoot), Handling::Legs, 4, "Mech"});
    models.push_back({"spider", MechTemplate(MechKind::Spider), Handling::Legs, 4, "Mech"});
    models.push_back({"helicopter", HelicopterTemplate(), Handling::Rotor, 10, "Copter"});
    // Last: from here on the hero is the robot.
    models.push_back({"robot-car", {}, Handling::Robot, 15, "Car"});
    return models;
}

class EveryKind : public ::testing::Test {
protected:
    // The body runs after the game member has been started, so the ground is added to a city that
    // already exists.
    EveryKind() {
        track = AddGround(kTrack);
        track->Host().SetLayer(Layer::Terrain);
    }

    // Looked up at each call rather than kept, because Park switches the player to the robot for
    // the last model and a reference from the start would be to the earlier hero.
    Game::Player& Hero() const { return *PlayerManager::Instance()->Player; }
    static bool Aboard() { return PlayerInteractionsManager::HeroIsAboard(); }
    // The last vehicle driven, not necessarily one he sits in now. Leave takes its own copy before
    // the exit and works with that afterwards.
    Ref<DrivableVehicle> Vehicle() const { return PlayerInteractionsManager::Instance()->LastDrivableVehicle; }
    float Heading() const { return Engine::Heading(Vehicle()->Forward()); }
    // Gives the first active child. With no panel open the result is empty, which equals no
    // model's Panel, so the comparison in Enter fails as it should.
    static std::string OpenPanel() {
        for (const Ref<Object>& panel : ControlsPanelManager::Instance()->Host().Children()) {
            if (panel->IsActive()) return panel->Name();
        }
        return "";
    }
    // The path is built from the model's panel, "Car/GetOutButton" for a car. The result of Find
    // is used unchecked, so a new Panel name needs a button of that name under it.
    static bool WayOutShows(const Model& model) {
        return ControlsPanelManager::Instance()->Host().Find(model.Panel + "/GetOutButton")->IsActive();
    }
    /// Nothing solid between the camera and his chest, and the camera not inside the body he left.
    bool HeroInSight(const DrivableVehicle& left, bool tell) const {
        const Vec3 eye = CameraManager::Instance()->SorelCamera->Host().Position();
        const Vec3 chest = Hero().Position() + kUp;
        // Five centimetres around the eye are enough to tell whether it is inside something.
        // Comparing roots makes any part of the vehicle count, however deep it hangs in the
        // hierarchy.
        for (const Ref<Collider>& inside : Physics::OverlapSphere(eye, 0.05f)) {
            if (!inside->IsTrigger() && &inside->Host().Root() == &left.Host().Root()) {
                if (tell) ADD_FAILURE() << "the camera is inside " << inside->Host().Path() << ", at " << Where(eye);
                return false;
            }
        }
        // The ray is as long as the distance to the chest, so whatever stands behind him does not
        // count. His own colliders are let through by their root; any other solid one blocks, the
        // vehicle he left included.
        for (const RaycastHit& hit : Physics::RaycastAll(eye, chest - eye, Distance(eye, chest))) {
            if (!hit.Collider->IsTrigger() && &hit.Collider->Host().Root() != &Hero().Host().Root()) {
                if (tell)
                    ADD_FAILURE() << hit.Collider->Host().Path() << " stands between the camera at " << Where(eye)
                                  << " and the hero at " << Where(chest);
                return false;
            }
        }
        return true;
    }
    // The vertical part is dropped, so climbing, sinking or bouncing on the spot reads as standing
    // still.
    float GroundSpeed() const { return Length(Horizontal(Vehicle()->MainRigidbody()->Velocity())); }

    // He stands three metres to the left before the vehicle appears on the track, and the sector
    // there must be active first. The robot needs no vehicle: the player himself is switched.
    void Park(const Model& model) {
        game.PlaceHero(kTrack + kLeft * 3.0f);
        game.WaitUntil([] { return SectorManager::Instance()->IsInActiveSector(kTrack); }, 10s);
        game.Wait(1s);
        if (model.Way == Handling::Robot) {
            PlayerManager::Instance()->SwitchPlayer(RobotHeroTemplate());
            game.Wait(1500ms);
            return;
        }
        // Put down ten centimetres above the ground so that it does not start inside it; the wait
        // lets it drop and settle.
        PoolManager::Instance()->GetFromPool<DrivableVehicle>(model.Body, kTrack + kUp * 0.1f);
        game.Wait(1500ms);
    }

    // The assertion at the end leaves this method only, so the caller has to ask HasFatalFailure
    // before going on. The robot returns early and is not held to the checks of the panel and the
    // controller.
    void Enter(const Model& model) {
        if (model.Way == Handling::Robot) {
            game.Press(Key::T);
            game.WaitUntil(Aboard, 5s);
            game.Wait(1s);
            return;
        }
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 7s);
        game.Press(Key::E);
        game.WaitUntil(Aboard, 8s);
        // Its own panel, whose way out shows only once he is seated.
        game.RunFrames(2);
        EXPECT_EQ(OpenPanel(), model.Panel);
        EXPECT_FALSE(WayOutShows(model));
        // Mechs stand up and the rotor needs its five seconds before anything answers.
        game.Wait(model.Way == Handling::Rotor ? 6s : 3s);
        // Boarding every model unlocks an achievement, whose panel holds the game until it is closed.
        if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");
        ASSERT_TRUE(Vehicle()->controller);
    }

    void Drive(const Model& model) {
        if (model.Way == Handling::Rotor) {
            // Up off the ground first: the blades lift ten seconds after control.
            game.KeyDown(Key::Space);
            game.WaitUntil([&] { return Vehicle()->Position().y > kTrack.y + 12; }, 15s);
            game.KeyUp(Key::Space);
        }
        // Taken after the climb, so the helicopter too is measured from where its forward flight
        // begins.
        const Vec3 start = Vehicle()->Position();
        game.Hold(Key::W, 3s);
        game.Screenshot("every-kind-driving-" + model.Name);
        // Compares the two end points, not the path between them: a vehicle that circled back
        // would fail even at full speed.
        EXPECT_GT(Length(Horizontal(Vehicle()->Position() - start)), model.Distance);
    }

    void Turn(const Model& model) {
        const float heading = Heading();
        switch (model.Way) {
            case Handling::Rotor:
                // It turns with the camera.
                game.MoveMouseBy({600, 0}, 1s);
                game.Wait(3s);
                break;
            case Handling::Tracks:
                // On the spot.
                game.Hold(Key::D, 3s);
                break;
            // Shared by wheels, legs and the robot, which all need to be moving in order to turn.
            default: {
                game.KeyDown(Key::W);
                game.KeyDown(Key::D);
                float worstDrift = 0;
                // Used as a sampler: the condition never comes true, so it runs for the full 1.5
                // seconds with both keys held and keeps the largest angle between nose and
                // direction of travel.
                game.Eventually(
                    [&] {
                        // Near standstill the velocity has no steady direction, and a tiny
                        // sideways twitch would read as a huge drift.
                        if (GroundSpeed() > 3)
                            worstDrift = std::max(
                                worstDrift,
                                Angle(Vehicle()->Forward(), Horizontal(Vehicle()->MainRigidbody()->Velocity())));
                        return false;
                    },
                    1500ms);
                game.KeyUp(Key::W);
                game.KeyUp(Key::D);
                // The drift is sampled for legs and the robot as well but judged for wheels alone.
                if (model.Way == Handling::Wheels) {
                    EXPECT_LT(worstDrift, 25) << "it runs wide rather than spinning";
                }
            }
        }
        game.Screenshot("every-kind-turning-" + model.Name);
        // DeltaAngle goes the short way round, so from 350 to 15 degrees counts as 25 and not 335.
        EXPECT_GT(std::abs(DeltaAngle(heading, Heading())), 20);
        // The height of the up vector is the cosine of the tilt: 0.8 allows about 37 degrees, 0.9
        // about 26.
        EXPECT_GT(Vehicle()->Host().Up().y, model.Way == Handling::Wheels ? 0.8f : 0.9f) << "it stays on its feet";
    }

    void Stop(const Model& model) {
        if (model.Way == Handling::Rotor) {
            game.KeyDown(Key::LeftShift);
            game.WaitUntil([&] { return Vehicle().As<DrivableHelicopter>()->IsGrounded(); }, 40s);
            game.KeyUp(Key::LeftShift);
            game.Wait(2s);
        } else if (model.Way == Handling::Legs) {
            // Letting go of the throttle is enough here; no key is pressed.
            game.Wait(2s);
        } else {
            game.KeyDown(Key::S);
            // Held on, the brake would back it up.
            game.WaitUntil([&] { return Vehicle()->Speed() < 2; }, 8s);
            game.KeyUp(Key::S);
            game.Wait(1s);
        }
        EXPECT_LT(GroundSpeed(), 1) << "it comes to a stop";
    }

    void Leave(const Model& model) {
        // Kept from before the exit, since the checks on the abandoned vehicle and its removal
        // need this very one.
        const Ref<DrivableVehicle> vehicle = Vehicle();
        if (model.Way == Handling::Robot) {
            game.Press(Key::T);
            game.WaitUntil([&] { return !Hero().Transformer->transformating; }, 6s);
        } else {
            game.WaitUntil([&] { return WayOutShows(model); }, 6s);
            game.Press(Key::E);
            game.WaitUntil([] { return !Aboard(); }, 4s);
            // From his first step down the camera must show him, not the roof of what he left.
            game.Screenshot("every-kind-stepped-out-" + model.Name);
            int hidden = HeroInSight(*vehicle, true) ? 0 : 1;
            // With the look just before the loop this makes 180 frames. Passing hidden == 0 lets
            // the first bad frame alone report what was in the way; later ones are merely counted.
            for (int frame = 1; frame < 180; ++frame) {
                game.RunFrames();
                if (!HeroInSight(*vehicle, hidden == 0)) ++hidden;
            }
            EXPECT_EQ(hidden, 0) << "frames in which he was hidden";
        }
        EXPECT_FALSE(Aboard());
        EXPECT_TRUE(Hero().IsLive());
        EXPECT_TRUE(Hero().rootModel->IsActiveSelf());
        game.Screenshot("every-kind-left-" + model.Name);
        if (model.Way != Handling::Robot) {
            EXPECT_FALSE(vehicle->controller);
            const Vec3 parked = vehicle->Position();
            game.Wait(1s);
            EXPECT_LT(Distance(vehicle->Position(), parked), 0.3f) << "it stands still when left";
            EXPECT_GT(vehicle->Host().Up().y, 0.9f);
        }
        // And he walks off on his own feet.
        const Vec3 stood = Hero().Position();
        game.Hold(Key::S, 1s);
        EXPECT_GT(Distance(Hero().Position(), stood), 1);
        // Clears the track, because the next model is put down on the same spot.
        if (model.Way != Handling::Robot) vehicle->DestroyVehicle();
    }

    // Declared before track, so it is constructed first and destroyed last.
    GameDriver game = GameDriver::InCity();
    Ref<Collider> track;
};

TEST_F(EveryKind, EachModelGoesByANameOfItsOwn) {
    // Quests, the achievement and the log tell the models apart by it.
    std::map<VehicleList, std::string> owners;
    // A copy, because the robot's row has no body and gets his car's template filled in here.
    for (Model model : Models()) {
        if (model.Way == Handling::Robot) model.Body = RobotCarTemplate();
        const VehicleList name = model.Body.Get<DrivableVehicle>()->VehicleSpecificPrefab->Name;
        EXPECT_NE(name, VehicleList::None) << model.Name;
        // When the name is taken, emplace adds nothing and returns the entry already there, so the
        // message names both models that share it.
        const auto [owner, added] = owners.emplace(name, model.Name);
        EXPECT_TRUE(added) << model.Name << " and " << owner->second;
    }
}

TEST_F(EveryKind, EachModelIsBoardedDrivenTurnedStoppedAndLeft) {
    for (const Model& model : Models()) {
        SCOPED_TRACE(model.Name);
        Park(model);
        Enter(model);
        // Without someone in control the remaining stages would only pile up failures that follow
        // from the first.
        if (HasFatalFailure()) return;
        Drive(model);
        Turn(model);
        Stop(model);
        Leave(model);
    }
}

}  // namespace
}  // namespace Testing
