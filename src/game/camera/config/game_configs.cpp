/*
 * Fills the camera configurations' tables of modes with default tuning. Each BuildModes writes the
 * kDefaultMode table first; those with further modes then name them through AddVariant, with a
 * short list of numbers where a mode is to differ. ChaseTable supplies the base values for the
 * third-person cameras, and TravelTable extends it for the car and flying ones. The remaining
 * configurations write their own tables directly.
 */
#include "game/camera/config/game_configs.h"

namespace Game {
namespace {

using Range = RangeParam;
using Changes = std::initializer_list<std::pair<std::string_view, float>>;

// A change is a key with a plain float, so it carries no slider limits. An initializer_list does
// not own its elements: these lists stay valid because the arrays behind them live as long as the
// named constants.
const Changes kUnfollowed{{"FollowCoef", 0}};
const Changes kZoomed{{"FOV", 40}, {"FollowCoef", 0}};
const Changes kLevel{{"RotationYMax", 50}, {"RotationYMin", -50}, {"FollowCoef", 0}};
constexpr const char* kUnfollowedModes[] = {"WallClimb", "BigFoot", "MechSpider", "SuperFly", "SuperFlySprint"};

ParamTable ChaseTable(const ParamTable& more = {}) {
    // A Range is value, minimum, maximum: FOV starts at 60 on a slider from 20 to 100. The sliders
    // of RotationYMin and RotationYMax meet at 0, so they cannot push the lower limit above the
    // upper one.
    ParamTable table{
        {"FOV", Range{60, 20, 100}},
        {"Distance", Range{2, 0, 10}},
        {"RotationSpeedX", Range{8, 0, 10}},
        {"RotationSpeedY", Range{5, 0, 10}},
        {"RotationYMax", Range{80, 0, 80}},
        {"RotationYMin", Range{-80, -80, 0}},
        {"TargetOffset", kZero},
        {"FollowCoef", Range{1, 0, 10}},
        {"Spring", Range{0, 0, 1}},
        {"DefaultYRotation", Range{0, -80, 80}},
        {"AutoYRotation", Range{0, 0, 1}},
        {"DeadZone", Vec2{}},
    };
    // A key that is already in the table has its parameter replaced; a new key is added.
    for (const auto& [key, param] : more) table[key] = param;
    // Written after the merge, so an "Orthographic" entry in `more` would have no effect.
    table["Orthographic"] = false;
    return table;
}

ParamTable TravelTable() {
    return ChaseTable({
        {"WhenRotateSpeed", Range{20, 0, 300}},
        {"SpeedRollback", Range{0.03f, 0.001f, 1}},
        {"AutoResetTimeout", Range{1, 0, 360}},
        {"AutoTurnMinSpeed", Range{5, 0.1f, 720}},
        {"AutoTurnMaxSpeed", Range{180, 1, 720}},
        {"AutoTurnAcceleration", Range{1.1f, 1, 10}},
        {"AutoReset", true},
    });
}

}  // namespace

void ThirdPersonConfig::BuildModes() {
    Params[kDefaultMode] = ChaseTable();
    AddVariant("Crouch");
    for (const char* mode : {"Aim", "Sprint"}) AddVariant(mode, kZoomed);
    for (const char* mode : {"Ragdoll", "MeleeAim"}) AddVariant(mode);
    for (const char* mode : kUnfollowedModes) AddVariant(mode, kUnfollowed);
    for (const char* mode :
         {"SuperFlyNearWalls", "Dino", "DinoSprint", "Horse", "HorseSprint", "DragonFly", "DragonFlySprint"})
        AddVariant(mode, kLevel);
}

// Differs from ThirdPersonConfig in more than its shorter list: here MeleeAim is zoomed and Sprint
// is not, while there it is the other way round.
void ThirdPersonConfigBIG::BuildModes() {
    Params[kDefaultMode] = ChaseTable();
    AddVariant("Crouch");
    AddVariant("Aim", kZoomed);
    for (const char* mode : {"Sprint", "Ragdoll"}) AddVariant(mode);
    AddVariant("MeleeAim", kZoomed);
    for (const char* mode : kUnfollowedModes) AddVariant(mode, kUnfollowed);
    AddVariant("SuperFlyNearWalls", kLevel);
}

void CarConfig::BuildModes() {
    Params[kDefaultMode] = TravelTable();
    for (const char* mode : {"Bike", "Tank", "Helicopter"}) AddVariant(mode);
}

// The assignment yields the table stored in Params, so the key is erased from that one and not
// from a temporary, and it is gone before Glide is added.
void FlyConfig::BuildModes() {
    (Params[kDefaultMode] = TravelTable()).erase("DefaultYRotation");
    AddVariant("Glide");
}

void DeadConfig::BuildModes() {
    Params[kDefaultMode] = {
        {"FOV", Range{60, 20, 100}}, {"Distance", Range{2, 0, 10}}, {"RotationSpeed", Range{0.5f, -10, 10}},
        {"Angle", Range{50, 0, 80}}, {"TargetOffset", kZero},       {"Collision", true},
        {"Orthographic", false},
    };
}

// Indexing creates the default table, which ends up with this single key.
void EmptyConfig::BuildModes() { Params[kDefaultMode]["Orthographic"] = false; }

void CollisionConfig::BuildModes() {
    // The selection's first number is an index into its options, so 0 picks "Simple".
    Params[kDefaultMode] = {
        {"MinDistance", Range{0.5f, 0, 10}},
        {"ReturnSpeed", Range{0.4f, 0, 1}},
        {"ClipSpeed", Range{0.05f, 0, 1}},
        {"IgnoreCollisionTag", std::string("Player")},
        {"TransparentCollisionTag", std::string("CameraTransparent")},
        {"TargetSphereRadius", Range{0.5f, 0, 1}},
        {"RaycastTolerance", Range{0.5f, 0, 1}},
        {"TargetClipSpeed", Range{0.1f, 0, 1}},
        {"ReturnTargetSpeed", Range{0.1f, 0, 1}},
        {"SphereCastRadius", Range{0.1f, 0, 1}},
        {"SphereCastTolerance", Range{0.5f, 0, 1}},
        {"CollisionAlgorithm", SelectionParam{0, {"Simple", "Spherical", "Volumetric"}}},
        {"ConeRadius", Vec2(0.5f, 1)},
        {"ConeSegments", Range{3, 0, 10}},
        {"HeadOffset", Range{1.6f, 0, 10}},
        {"NearClipPlane", Range{0.01f, 0, 1}},
    };
    AddVariant("Transformer");
}

}  // namespace Game
