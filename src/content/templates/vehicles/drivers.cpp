/*
 * Defines templates for whatever drives a car: the traffic driver with its sensor in front, two
 * autopilots for the chase, and the dummies that sit at the wheel. Both autopilots are put
 * together by BuildChaser and differ in the pilot component, and in the gun controller that the
 * plain one also gets. A dummy refers to three more templates: a seated model, an NPC and a trunk
 * to be hit. The functions are private to the file, so the registration at the end is what calls
 * them.
 */
#include "content/art/people/citizen_model.h"
#include "content/art/people/motion/pose_clip.h"
#include "content/art/people/motion/seat_clips.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/vehicle_guns.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/autopilot/transformer_autopilot.h"
#include "game/population/driver_status.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/population/dummy_driver.h"
#include "game/vehicles/tank/autopilot_gun_controller.h"

namespace Content {
namespace {

using Game::Autopilot;
using Game::CollisionTrigger;

constexpr float kEngineVolume = 0.6f;

void AddEngineSource(Object& root) {
    Object& engine = root.AddChild("Engine");
    // The source is given no clip here, just its volume and the loop; whoever plays it has to
    // supply the sound.
    AudioSource& source = AddWorldSource(engine, {}, kEngineVolume);
    source.Loop = true;
}

Template TrafficDriverTemplate() {
    return Template::Define("TrafficDriver", [](Object& root) {
        // Narrower than a lane, so that the next lane's cars pass; high enough to meet a low car's body.
        constexpr Vec3 kFrontBox{1.6f, 1.2f, Game::TrafficDriver::MinTriggerSize};
        root.SetLayer(Layer::CollisionSensor);
        // As a trigger the box notices what is ahead without pushing it. MinTriggerSize is its
        // length to begin with.
        root.Add<BoxCollider>(kFrontBox).SetTrigger(true);
        AddEngineSource(root);
        root.Add<Game::TrafficDriver>();
    });
}

/// The sensors, navigator and engine of a chasing car, round the autopilot that drives it.
template <typename Pilot>
void BuildChaser(Object& root) {
    Object& triggers = root.AddChild("Triggers");
    using enum CollisionTrigger::Sensor;
    // The first pair fixes the type for the list, so the others can be bare braces. The five boxes
    // start with the same size and place, and SensorType is what tells them apart.
    for (const auto [sensor, name] : {std::pair{Front, "Front"},
                                      {Right, "Right"},
                                      {Left, "Left"},
                                      {RightBlocking, "RightBlocking"},
                                      {LeftBlocking, "LeftBlocking"}}) {
        Object& box = triggers.AddChild(name);
        box.SetLayer(Layer::CollisionSensor);
        box.Add<BoxCollider>(Vec3{1, 1, 0.01f}).SetTrigger(true);
        box.Add<CollisionTrigger>().SensorType = sensor;
    }
    Object& navigator = root.AddChild("NavMeshAgent");
    navigator.Add<NavAgent>();
    // The agent starts switched off, so it does not move about by itself before something turns it
    // on.
    navigator.SetActive(false);
    AddEngineSource(root);
    // Any Pilot must have the Triggers and DropPassengersBlockingLayer members set below. It is
    // added last, when its sensors and navigator are already there.
    auto& autopilot = root.Add<Pilot>();
    autopilot.Triggers = triggers;
    autopilot.DropPassengersBlockingLayer = {Layer::Default, Layer::SimpleStaticObject, Layer::ComplexStaticObject,
                                             Layer::BigDynamic};
}

Template AutopilotTemplate() {
    return Template::Define("Autopilot", [](Object& root) {
        BuildChaser<Autopilot>(root);
        // Idle unless the car it drives is a tank.
        root.Add<Game::AutoPilotGunController>().LauncherPrefab = VehicleGun(VehicleGunKind::Cannon);
    });
}

/// An enemy robot's car, which unfolds into the robot where a police car would let its officer out.
Template TransformerAutopilotTemplate() {
    return Template::Define("TransformerAutopilot", BuildChaser<Game::TransformerAutopilot>);
}

/// Whoever sits at the wheel, posed for the seat.
Template SeatedModel(const char* name, CitizenLook look) {
    // The look is captured by value because the builder may run after this call has returned and
    // its parameter is gone.
    return Template::Define(name,
                            [look](Object& root) { ApplyPose(SeatedPose(Seat::Car), AddCitizenModel(root, look)); });
}

// Name and Seated both become template names, so they must differ from row to row. Look dresses
// the seated figure and Npc picks the one on foot, and a row has to match them for both to be the
// same person.
struct DriverKind {
    const char* Name;
    const char* Seated;
    CitizenLook Look;
    NpcKind Npc;
};
constexpr DriverKind kDrivers[] = {
    {"DummyDriver", "Seated Clerk", CitizenLook::Clerk, NpcKind::Clerk},
    {"Police DummyDriver", "Seated Officer", CitizenLook::Officer, NpcKind::PoliceOfficer},
};

/// What shots at a seated driver hit: his trunk.
Template DriverStatusTemplate() {
    return Template::Define("Driver Status", [](Object& root) {
        constexpr float kTrunkRadius = 0.3f;
        root.SetLayer(Layer::Character);
        SphereCollider& trunk = root.Add<SphereCollider>(kTrunkRadius);
        // A trigger, so that the sphere inside the car does not push against the car's own hull.
        trunk.SetTrigger(true);
        root.Add<Game::DriverStatus>().MainCollider = trunk;
    });
}

Template DummyDriverTemplate(const DriverKind& kind) {
    // A reference is enough here, since the rows of kDrivers live as long as the program.
    return Template::Define(kind.Name, [&kind](Object& root) {
        auto& dummy = root.Add<Game::DummyDriver>();
        dummy.DriverModel = SeatedModel(kind.Seated, kind.Look);
        dummy.DriverNPC = NpcTemplate(kind.Npc);
        dummy.DriverVehStatusPrefab = DriverStatusTemplate();
    });
}

const Registration kDriverTemplates([] {
    TrafficDriverTemplate();
    AutopilotTemplate();
    TransformerAutopilotTemplate();
    for (const DriverKind& kind : kDrivers) {
        // Defined here as well as inside the dummy's builder, so the seated model does not wait
        // for a dummy to be built.
        SeatedModel(kind.Seated, kind.Look);
        DummyDriverTemplate(kind);
    }
});

}  // namespace
}  // namespace Content
