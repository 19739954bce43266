#include "content/tables/controls/camera_sets.h"

#include <span>

#include "content/content.h"
#include "engine/serial/json.h"

namespace Content::CameraSets {
namespace {

struct View {
    const char* Mode;
    float Distance;        ///< Metres behind the pivot.
    Vec3 Pivot;            ///< Metres right of, above and ahead of the target.
    float Pitch = 10;      ///< Degrees down, at rest.
    float Fov = 60;        ///< Degrees.
    float Seconds = 0.4f;  ///< To ease into it.
    float LookUp = 0;      ///< The most degrees up that it turns; 0 keeps the set's own limit.
};

// Looking up swings the camera down behind the vehicle; any steeper, and the ground would push it in under the body.
constexpr float kLookUpFromASeat = 30;
// A body on the ground has its pivot low: looking up any steeper, the ground would push the camera into it.
constexpr float kLookUpFromTheGround = 20;
// The pivot is above his head, so that the crosshair is never on him.
constexpr View kOnFoot[] = {
    {"Default", 4.4f, {0.35f, 2.05f, 0}, 9},
    {"Crouch", 3.4f, {0.35f, 1.5f, 0}},
    {"Aim", 3.2f, {0.7f, 1.75f, 0}, 4, 40, 0.25f},
    {"MeleeAim", 4, {0.5f, 1.9f, 0}},
    {"Sprint", 4.6f, {0.35f, 1.95f, 0}, 9, 68},
    {"Ragdoll", 4.5f, {0, 0.8f, 0}, 25, 60, 0.4f, kLookUpFromTheGround},
    {"WallClimb", 5.5f, {0, 1.7f, -0.6f}, -12},
    // A mech's driver looks up as from a seat: any steeper, and the ground would put the camera under its feet.
    {"BigFoot", 10, {0, 5, 0}, 10, 60, 0.4f, kLookUpFromASeat},
    {"MechSpider", 10, {0, 4, 0}, 10, 60, 0.4f, kLookUpFromASeat},
    {"SuperFly", 5.2f, {0, 2.3f, 0}, 6, 64},
    {"SuperFlySprint", 2.2f, {0, 1.9f, 0}, 6, 72, 0.7f},
    {"SuperFlyNearWalls", 5.2f, {0, 2.2f, 0}, 6, 64},
    {"Dino", 8, {0, 3.6f, 0}},
    {"DinoSprint", 8.5f, {0, 3.5f, 0}, 10, 68},
    {"Horse", 6, {0, 2.8f, 0}},
    {"HorseSprint", 6.5f, {0, 2.7f, 0}, 10, 68},
    {"DragonFly", 10, {0, 4, 0}},
    {"DragonFlySprint", 10, {0, 3.6f, 0}, 10, 74},
};
constexpr View kDriving[] = {
    {"Default", 6, {0, 1.9f, 0}, 12, 60, 0.4f, kLookUpFromASeat},
    {"Bike", 4.2f, {0, 1.8f, 0}, 12, 60, 0.4f, kLookUpFromASeat},
    {"Tank", 9, {0, 3.6f, 0}, 10, 60, 0.4f, kLookUpFromASeat},
    {"Helicopter", 10, {0, 3.8f, 0}, 14, 60, 0.4f, kLookUpFromASeat},
};
// From beside him, or he would hide his own rope.
constexpr View kInTheAir[] = {{"Default", 3.2f, {-1.1f, 2, 0}, 0, 70}, {"Glide", 4, {0, 2, 0}, 0, 66}};
constexpr View kFallen[] = {{"Default", 5, {0, 0.3f, 0}}};

Json Range(float value, float min, float max) { return Json::Array{"Range", value, min, max}; }

std::string Override(std::span<const View> views) {
    Json::Members sets, transitions;
    for (const View& view : views) {
        Json::Members set{
            {"Distance", Range(view.Distance, 0, 10)},
            {"TargetOffset", Json::Array{"Vector3", view.Pivot.x, view.Pivot.y, view.Pivot.z}},
            {"DefaultYRotation", Range(view.Pitch, -80, 80)},
            {"FOV", Range(view.Fov, 20, 100)},
        };
        // Astride a creature the view tilts less than on foot: a set keeps its own limit unless it names one.
        if (view.LookUp > 0) set["RotationYMin"] = Range(-view.LookUp, -80, 0);
        sets[view.Mode] = std::move(set);
        transitions[view.Mode] = view.Seconds;
    }
    sets["Transitions"] = transitions;
    return Json(sets).ToText();
}

}  // namespace

std::string ThirdPerson() { return Override(kOnFoot); }
std::string Car() { return Override(kDriving); }
std::string Fly() { return Override(kInTheAir); }
std::string Dead() { return Override(kFallen); }

std::string Collision() {
    // In at once, so that a wall never comes between; out gently.
    const Json::Members set{
        {"ClipSpeed", Range(1, 0, 1)}, {"ReturnSpeed", Range(0.08f, 0, 1)}, {"NearClipPlane", Range(0.1f, 0, 1)}};
    return Json(Json::Members{{"Default", set}, {"Transformer", set}}).ToText();
}

}  // namespace Content::CameraSets
