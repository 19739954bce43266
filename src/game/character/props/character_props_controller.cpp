/*
 * Takes a ride from offer to dismount. Touching a lying prop stores it in `dummyProp` and shows
 * the ride button; the button leads through the connection and advert checks or straight to
 * `Mount`. `StepOn` then finishes the mounting as a routine, and `Dismount` stops it and undoes
 * what it has done so far, so he can get off at any moment. `ridden` is set as soon as a ride
 * begins, `isSkating` only once he stands on the prop.
 */
#include "game/character/props/character_props_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/session/global_contants.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/check_internet_connection.h"

namespace Game {
namespace {

// Waited twice by `StepOn`, so the whole mounting takes 2 seconds.
constexpr float kHalfMountTime = 1;  ///< Seconds.
constexpr float kFlyBtnDelay = 2;    ///< Seconds from a ride refused offline to the take-off button's return.
constexpr Vec3 kDropOffset{0, 0, -1};

}  // namespace

void CharacterPropsController::GetOff() {
    // `Mount` sets `behaviour` and `OnTriggerStay` leaves it alone during a ride, so it still
    // names the ridden prop here. On foot the call just withdraws the offer.
    if (Instance()) Instance()->PropHandles(false);
}

void CharacterPropsController::OnPhysicsStep() {
    // A prop that is destroyed while on offer never leaves the trigger.
    if (!dummyProp) Offer({});
}

void CharacterPropsController::OnTriggerStay(Collider& other) {
    // The first prop touched keeps the offer. Another one in reach gets its turn on a later step,
    // since this event repeats while he stays.
    if (!IsInstance() || dummyProp || ridden) return;
    if (const Ref<PropPickUpDummy> lying = other.Get<PropPickUpDummy>()) {
        behaviour = lying->type;
        Offer(other.Host());
    }
}

void CharacterPropsController::OnTriggerExit(Collider& other) {
    // Leaving some other trigger must not withdraw the offer.
    if (dummyProp == &other.Host()) Offer({});
}

// An empty reference withdraws the offer. Going through here keeps the button in step with
// `dummyProp`.
void CharacterPropsController::Offer(Ref<Object> lying) {
    dummyProp = lying;
    if (GetInPropsButton) GetInPropsButton->SetActive(static_cast<bool>(lying));
}

void CharacterPropsController::WatchVideoProps() {
    const Ref<CheckInternetConnection> internet = CheckInternetConnection::InstanceIfAny();
    // With no connection checker in the scene he counts as online.
    if (internet && !internet->IsInternetConnected) {
        CallAfter(kFlyBtnDelay, &CharacterPropsController::ActivateFlyBtn);
        return internet->ToastMsg();
    }
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    if (!adverts) return PropHandles(true);
    // Nothing is mounted on this path; the flag is set before the advert starts.
    GlobalContants->PropsWatched = true;
    adverts->ShowRewarded();
}

void CharacterPropsController::ActivateFlyBtn() {
    if (flyBtn) flyBtn->SetActive(true);
}

void CharacterPropsController::GetProp(HumanoidBehaiviour type, bool value) {
    if (!value) {
        // Switched off as a ragdoll or in a vehicle, he never leaves the offer's trigger.
        Offer({});
        // A call for another type leaves the current ride alone.
        if (ridden && ridden->behaviour == type) Dismount();
        return;
    }
    const auto prop = std::ranges::find(props, type, &Prop::behaviour);
    // A type without an entry, or a ride already under way, changes nothing.
    if (prop != props.end() && !ridden) Mount(*prop);
}

void CharacterPropsController::Mount(const Prop& prop) {
    ridden = prop;
    behaviour = prop.behaviour;
    speed = prop.speed;
    // Must come before `Offer({})`, which empties `dummyProp`.
    currentProp = dummyProp;
    Offer({});
    // The pose on foot is saved now, because `StepOn` overwrites it and `Dismount` needs it back.
    TempPos = prop.mainModel->LocalPosition();
    tempRot = prop.mainModel->LocalEulerAngles();
    // What is hidden for another reason must not appear when he gets off.
    std::erase_if(ridden->BtnOnOff, [](const Ref<Object>& button) { return !button->IsActiveSelf(); });
    ShowRiding(true);
    mounting = StartRoutine(StepOn());
}

// At 1 second the lying prop is swapped for his own copy; at 2 seconds the model moves to its
// riding pose and the limbs may follow.
Routine CharacterPropsController::StepOn() {
    co_await Seconds{kHalfMountTime};
    if (currentProp) {
        currentProp->SetActive(false);
        currentProp->SetParent(Host());
    }
    ridden->propObject->SetActive(true);

    co_await Seconds{kHalfMountTime};
    isSkating = true;
    ridden->mainModel->SetLocalPose(ridden->RootPlayerPosition, Euler(ridden->rootPlayerRotation));
}

void CharacterPropsController::Dismount() {
    // Stopped first, so that the routine can't wake after `ridden` is gone. The reset comes last
    // because the steps between still read it.
    mounting.Stop();
    ridden->propObject->SetActive(false);
    ridden->mainModel->SetLocalPose(TempPos, Euler(tempRot));
    LeaveProp();
    ShowRiding(false);
    isSkating = false;
    ridden.reset();
}

void CharacterPropsController::LeaveProp() {
    const Ref<Object> lying = std::exchange(currentProp, {});
    // Early in the mounting it still lies where it did.
    if (!lying || lying->IsActiveSelf()) return;
    // Set while it is still his child, so the offset follows his own axes and not the world's.
    lying->SetLocalPose(ridden->propObject->LocalPosition() + kDropOffset, ridden->propObject->LocalRotation());
    lying->SetParent(nullptr);
    lying->SetActive(true);
}

void CharacterPropsController::ShowRiding(bool riding) {
    Get<Animator>()->SetBool(ridden->behaviour == HumanoidBehaiviour::SmallBicycle ? "IsCycling" : "IsSkateBoard",
                             riding);
    for (const Ref<Object>& button : ridden->BtnOnOff) button->SetActive(!riding);
    if (GetOffBtn) GetOffBtn->SetActive(riding);
}

void CharacterPropsController::OnInverseKinematics() {
    // The pull grows by 1 per second, so at 0.02 seconds a frame it is full after 50 frames. It
    // drops to 0 off the prop, and the next ride eases in again.
    TempWeight = isSkating ? std::min(TempWeight + Time::Delta(), 1.0f) : 0;
    if (!isSkating) return;
    const std::pair<IkGoal, Ref<Object>> holds[] = {{IkGoal::LeftHand, ridden->leftHand},
                                                    {IkGoal::RightHand, ridden->rightHand},
                                                    {IkGoal::LeftFoot, ridden->leftLeg},
                                                    {IkGoal::RightFoot, ridden->rightLeg}};
    for (const auto& [limb, target] : holds) {
        if (target) Get<Animator>()->Ik()[limb].Follow(*target, TempWeight, TempWeight);
    }
}

}  // namespace Game
