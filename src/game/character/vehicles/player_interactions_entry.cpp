/*
 * Takes the hero from the get-in button to the seat. GetIntoVehicle checks the vehicle and sends
 * him walking to a door, or goes straight to InteractionWithVehicle for a kind that hides him.
 * InteractionWithVehicle deals with the present driver, hands him the vehicle and starts a glide
 * that OnFrame carries on until he reaches the enter point. InstantEnterVehicle skips the walk.
 * Both entries need LastDrivableVehicle set and end in FinishEntry, which marks him as aboard.
 */
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/serial/enum_names.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/sensors/water_sensor.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/session/debug_log.h"
#include "game/core/session/global_contants.h"
#include "game/missions/game_event_manager.h"
#include "game/population/dummy_driver.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/vehicles/bikes/drivable_bike.h"
#include "game/vehicles/cars/simple_wheel_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {
namespace {

using enum VehicleType;

// Indices into the vehicle's EnterFromPositions, so the numbers must match the order of that list;
// nothing here uses slot 2.
enum EnterPoint { kLeftDoor, kRightDoor, kPullingOut = 3 };

// For these kinds there is no walk to a door, and his model is switched off on entry;
// GetOutFromVehicle and InstantExitVehicle switch it on again.
bool HidesDriver(VehicleType kind) { return kind == Tank || kind == Mech; }

}  // namespace

// The first check must stay first: it proves that LastDrivableVehicle is set, and the lines below,
// Kind() included, use it unchecked.
bool PlayerInteractionsManager::CanGetIn() const {
    if (!IsAbleToInteractWithVehicle() || inVehicle || MovePlayerToVehicle || SuperKick::IsInKickState()) return false;
    if (!PlayerManager::Instance()->AnimationController->AnimOnGround() || !Player()->IsLive()) return false;
    const Ref<WaterSensor> water = LastDrivableVehicle->WaterSensor;
    // A copter is the one kind whose water sensor matters; without a sensor it counts as dry.
    if (Kind() == Copter) return !water || !water->InWater();
    return Kind() != Any && Kind() != Boat && Kind() != Plane;
}

void PlayerInteractionsManager::GetIntoVehicle() {
    if (!CanGetIn()) return;
    CharacterPropsController::GetOff();
    if (const Ref<Object> wings = PlayerManager::Instance()->AnimationController->JetWing) wings->SetActive(false);
    // A trial vehicle is entered once its advert has paid: the grant takes the tag off and calls this again.
    const bool offersTrial = Kind() != Bicycle && Kind() != Mech && LastDrivableVehicle->Host().HasTag(kTrialTag);
    // Without a rewarded-ads controller a tagged vehicle is entered like any other.
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny(); offersTrial && adverts) {
        GlobalContants->tryVehicle = true;
        return adverts->ShowRewarded();
    }
    if (HidesDriver(Kind())) return InteractionWithVehicle();
    StandVehicleUp();
    // The door is picked after the vehicle has been stood up, since the side he stands on is
    // judged from the pose it has then.
    Player()->WalkToVehicle(*DoorPoint());
    // InteractionWithVehicle takes the obstacle away again once he is at the door.
    AddObstacle(*LastDrivableVehicle);
}

void PlayerInteractionsManager::StandVehicleUp() {
    constexpr float kLyingDown = 0.2f;  ///< The height of its up axis.
    Object& vehicle = LastDrivableVehicle->Host();
    Rigidbody& body = *LastDrivableVehicle->MainRigidbody();
    if (Kind() == Motorbike) {
        // The height is 1 for an upright bike and 0 for one on its side, so 0.2 is a lean of about
        // 78 degrees. A bike at 0.1 is moved by kUp first; one at 0.5, leaning 60 degrees, stays
        // where it is.
        if (vehicle.Up().y <= kLyingDown) vehicle.Move(kUp);
        for (const auto& wheel : vehicle.GetAllInChildren<SimpleWheelController>()) wheel->ResetWheelCollider();
        body.SetVelocity(kZero);
    }
    if (Kind() != Car) vehicle.SetForward(vehicle.Forward());
    // With Z frozen, the physics cannot tip a two-wheeler about that axis while he walks up to it.
    if (Kind() == Motorbike || Kind() == Bicycle) body.SetFrozenRotation({.Z = true});
}

// Only a motorbike is mounted from either side: standing on its right he gets slot 1, while beside
// a car he gets slot 0 wherever he stands.
Ref<Object> PlayerInteractionsManager::DoorPoint() const {
    const bool fromTheRight = Kind() == Motorbike && !LastDrivableVehicle->PointOnTheLeft(Player()->Position());
    return LastDrivableVehicle->VehiclePoints.EnterFromPositions.at(fromTheRight ? kRightDoor : kLeftDoor);
}

void PlayerInteractionsManager::InteractionWithVehicle() {
    // Obstacles go even when the entry is then refused, so an abandoned walk leaves none behind.
    RemoveObstacles();
    if (!InteractionsAllowed()) return;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    Game::Player& hero = *Player();
    // The same key may have put him on a board meanwhile.
    CharacterPropsController::GetOff();
    // Each entry decides afresh: a driver pulled out of the last car says nothing about this one.
    const Ref<DummyDriver> seated = vehicle.DummyDriver;
    // False for a vehicle without a DummyDriver, for an empty one and for a dead driver.
    // GlideToEnterPoint reads it later to choose the enter point.
    forceEnter = seated && seated->HaveDriver() && !seated->DriverDead;
    // A living driver is pulled out, which the police count against him; a motorcyclist is thrown off.
    if (seated) seated->InitOutOfVehicle(forceEnter, hero, IsReplaceOnRagdollAfterAnimation());
    if (HidesDriver(Kind())) hero.rootModel->SetActive(false);
    // Starts the glide in OnFrame. Until it ends, IsPossibleGetOut refuses, although FinishEntry
    // already counts him as aboard.
    MovePlayerToVehicle = true;
    vehicle.Drive(hero);
    FindSkeletons(vehicle);
    hero.Host().SetParent(vehicle.Host());
    hero.GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle.controller->Animate(vehicle);
    // A rider who is being thrown off his motorbike must not count as the hero's driving yet.
    FinishEntry(Kind() == Motorbike && seated ? GetInMotorcycleAnimationLength : 0);
}

// A transformer is neither parented to the vehicle nor glided to a seat, so he can get out at
// once; anyone else still glides to the enter point.
void PlayerInteractionsManager::InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer) {
    LogDebug("here it is");
    LastDrivableVehicle = vehicle;
    // Nobody is pulled out here, whatever the last entry was.
    forceEnter = false;
    // FindSkeletons does this too, but it is skipped for a transformer.
    skeletonOfCharacter = Player()->GetMetarig();
    if (!isTransformer) {
        FindSkeletons(vehicle);
        Player()->Host().SetParent(vehicle.Host());
        MovePlayerToVehicle = true;
    }
    Player()->GetInOutVehicle(true, forceEnter, vehicle, false);
    vehicle.Drive(*Player());
    FinishEntry(0);
}

// A bike names its rig itself; in other vehicles it is looked up under the model's player
// skeleton. If a link is absent the result is null, and SwitchSkeletons then lends nothing.
void PlayerInteractionsManager::FindSkeletons(DrivableVehicle& vehicle) {
    skeletonOfCharacter = Player()->GetMetarig();
    if (const Ref<DrivableBike> bike = vehicle.Get<DrivableBike>()) {
        skeletonInVehicle = bike->metarig;
        return;
    }
    const Ref<VehicleSpecific> model = vehicle.controller ? vehicle.controller->VehicleSpecific : nullptr;
    const Ref<Object> seated = model ? model->PlayerSkeleton() : nullptr;
    skeletonInVehicle = seated ? seated->Find("metarig") : nullptr;
}

void PlayerInteractionsManager::SwitchSkeletons(bool on, bool isAnimatorRebind) {
    if (!skeletonOfCharacter) return;
    Object& own = *skeletonOfCharacter;
    if (on) {
        // His skeleton goes in beside the vehicle's, so one without a parent offers no place for
        // it.
        if (!skeletonInVehicle || !skeletonInVehicle->Parent()) return;
        Object& borrowed = *skeletonInVehicle;
        // His bones go first, so that the vehicle's animator finds them before its own.
        own.SetParent(borrowed.Parent());
        own.SetLocalPose(borrowed.LocalPosition(), borrowed.LocalRotation());
        own.SetSiblingIndex(borrowed.SiblingIndex());
        borrowed.MoveToLastSibling();
        const Ref<DrivableBike> bike = LastDrivableVehicle.As<DrivableBike>();
        if (isAnimatorRebind && bike && bike->animator()) bike->animator()->Rebind();
        return;
    }
    // His bones are already home, so a second call to take them back does nothing.
    if (own.Parent() == Player()->rootModel) return;
    own.SetParent(Player()->rootModel);
    if (!isAnimatorRebind) return;
    PlayerManager::Instance()->AnimationController->MainAnimator->Rebind();
    own.SetLocalPose(kZero, kNoRotation);
    // Whoever lent them out must not keep posing them.
    if (const Ref<DrivableBike> bike = LastDrivableVehicle.As<DrivableBike>(); bike && bike->animator())
        bike->animator()->Rebind();
}

// Works down the tree, turning a bone before its children. At a `tic` of 0.25 a bone makes a
// quarter of the turn; from 1 up it takes the sample's rotation exactly. A bone without a namesake
// is skipped along with all below it.
void PlayerInteractionsManager::TweakingSkeleton(Object& character, const Object& sample, float tic) {
    character.SetRotation(tic >= 1 ? sample.Rotation() : Slerp(character.Rotation(), sample.Rotation(), tic));
    for (int i = 0; i < character.ChildCount(); ++i) {
        Object& child = character.Child(i);
        if (const Ref<Object> match = sample.Find(child.Name())) TweakingSkeleton(child, *match, tic);
    }
    const Ref<PlayerInteractionsManager> self = Instance();
    const VehicleType kind = self && self->LastDrivableVehicle ? self->Kind() : None;
    // This can raise the flag but never lower it, so on a two-wheeler it keeps its value.
    if (self) self->sitInVehicle = self->sitInVehicle || (kind != Bicycle && kind != Motorbike);
}

void PlayerInteractionsManager::FinishEntry(float driverStatusDelay) {
    // Must be set before ResumeRadio, which stays silent for a hero on foot.
    inVehicle = true;
    Player()->ProceedDriverStatus(*LastDrivableVehicle, driverStatusDelay);
    ClearNearestVehicle();
    SwitchInOutVehicleButtons(false, true, true);
    ResumeRadio();
    if (Model()) InGameLogManager::Instance()->RegisterNewMessage(MessageType::SitInCar, EnumName(Model()->Name));
    if (const Ref<MiniMap> map = MiniMap::InstanceIfAny()) map->SetTarget(LastDrivableVehicle->Host());
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->RefreshQwestArrow();
}

void PlayerInteractionsManager::OnFrame() {
    // The glide reads the vehicle's enter points, so it has to end when the vehicle is gone.
    if (!LastDrivableVehicle) MovePlayerToVehicle = false;
    if (MovePlayerToVehicle) GlideToEnterPoint();
}

void PlayerInteractionsManager::GlideToEnterPoint() {
    constexpr float kArrivedSquared = 0.1f;
    // A motorcyclist is thrown off rather than pulled out, so the hero mounts from the side as
    // usual.
    const Object& target = forceEnter && Kind() != Motorbike
                               ? *LastDrivableVehicle->VehiclePoints.EnterFromPositions.at(kPullingOut)
                               : *DoorPoint();
    Object& hero = Player()->Host();
    // He covers a share of what is left: at speed 10 and a frame of 0.02 seconds, a fifth. He
    // therefore slows as he nears, and never quite arrives without the snap below. From 2 metres
    // away he is within the limit, about 0.32 metres, after 9 frames.
    hero.SetPose(Lerp(hero.Position(), target.Position(), Time::Delta() * MovePlayerToVehicleSpeed),
                 Slerp(hero.Rotation(), target.Rotation(), RotatePlayerToVehicleSpeed));
    if (Square(Distance(hero.Position(), target.Position())) >= kArrivedSquared) return;
    hero.SetPose(target.Position(), target.Rotation());
    MovePlayerToVehicle = false;
    sitInVehicle = Kind() != Bicycle && Kind() != Motorbike;
}

}  // namespace Game
