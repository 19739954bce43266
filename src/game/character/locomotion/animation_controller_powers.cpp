/*
 * Runs the hero's five powers: laser and flame as beams let out at once, and web, balloon and
 * bubble as throws paid for with charges. HandlePowers reads the input in a fixed order, and the
 * flag of a power that plays holds back those tried after it. Beams end by a timed call or when a
 * gun is fired. Throws pass through OfferThrow, which spends a charge or asks for a refill, then
 * BeginThrow starts the animation and WebSpawn creates the projectile while the flag is still set.
 * The charges and locks live in the shared global record.
 */
#include "engine/input/named_input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/target_manager.h"
#include "game/combat/powers/power_guided_move.h"
#include "game/core/session/debug_log.h"
#include "game/core/session/global_contants.h"
#include "game/core/session/power_charges.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/check_internet_connection.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

constexpr float kBeamTime = 4.5f;   ///< Seconds.
constexpr float kThrowTime = 1.5f;  ///< Seconds.
constexpr float kHomingRange = 30;  ///< Metres.

/// Where a thrown power keeps its charges, its advert request and its counter on the screen.
struct Throw {
    // Pointers to members let one set of functions serve the three thrown powers, each row naming
    // the fields it works on.
    int GlobalRecord::*Charges;
    bool GlobalRecord::*Requested;
    Ref<Ui::Text> UIGame::*Counter;
    const char* EmptyText;
    const char* Button;
};

constexpr Throw kThrows[] = {
    {&GlobalRecord::WebThrowCount, &GlobalRecord::WebWatched, &UIGame::netTimerText, "Watch AD", "Webthrow"},
    {&GlobalRecord::balloonThrowCount, &GlobalRecord::BallonWatched, &UIGame::ballonTimerText, "Watch AD",
     "Ballonthrow"},
    {&GlobalRecord::bubbleThrowCount, &GlobalRecord::BubbleWatched, &UIGame::bubbleTimerText, "Watch Ad",
     "Bubblethrow"},
};

// The rows of kThrows must stand in the order of the enumerators from kWeb on. Only the three
// thrown powers may be passed, as the beams have no row.
const Throw& ThrowOf(AnimationController::Power power) { return kThrows[power - AnimationController::kWeb]; }

/// The request flag stays set until the advert pays, and so keeps the throws locked meanwhile. Offline nothing is
/// asked for, or the lock would never end.
void RequestRefill(const Throw& kind) {
    // With no connection checker present, the player is taken to be online.
    const Ref<CheckInternetConnection> internet = CheckInternetConnection::InstanceIfAny();
    if (internet && !internet->IsInternetConnected) return internet->ToastMsg();
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    // Leaves before the flag is set: with nobody to show the advert, nothing would clear the lock.
    if (!adverts) return;
    *GlobalContants.*kind.Requested = true;
    adverts->ShowRewarded();
}

void ShowCharges(const Throw& kind) {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    const Ref<Ui::Text> counter = screen ? *screen.*kind.Counter : nullptr;
    if (!counter) return;
    // Reads as (*GlobalContants).*(kind.Charges), since the unary star binds tighter than the
    // member pointer operator.
    const int charges = *GlobalContants.*kind.Charges;
    // With 3 charges the counter shows a green "3"; with 0 it shows the row's EmptyText in red.
    counter->Value = charges > 0 ? std::to_string(charges) : kind.EmptyText;
    counter->Color = charges > 0 ? Colors::Green : Colors::Red;
    const Object& button = *counter->Host().Parent();
    // The button is enabled with no charges left too, because pressing it then is what asks for
    // the refill in OfferThrow.
    if (const auto control = button.Get<Ui::Button>()) control->Interactable = true;
    if (const auto animator = button.Get<Animator>()) animator->SetEnabled(true);
}

void ShowCrosshair(bool shown) {
    const Ref<TargetManager> aiming = TargetManager::InstanceIfAny();
    if (aiming && aiming->CrosshairImage) aiming->CrosshairImage->SetEnabled(shown);
}

}  // namespace

void AnimationController::UpdatePowerUpUI() {
    LogDebug("Update Power Method");
    for (const Throw& kind : kThrows) ShowCharges(kind);
}

// The handlers below use player without testing it, so this check covers them. The laser comes
// first: if several inputs arrive together and it starts, isLaser makes the others refuse.
void AnimationController::HandlePowers() {
    if (!player) return;
    OnLaserHandle();
    if (input.flame) OnFlameHandle();
    OnWebthrowHandle();
    OnBallonthrowHandle();
    OnBubblethrowHandle();
}

void AnimationController::OnLaserHandle() {
    // A gun fired puts out whatever power was last let loose, and ends the beams at once.
    if (particle && player->isShooting) {
        particle->Destroy();
        particle = nullptr;
        // A pending end call would cut short the next beam. Fired at 0 s, put out at 2 s and let
        // loose again at 3 s, a laser would lose its flag at 4.5 s, only 1.5 s into its time. The
        // flags of throws are not touched here; their own calls clear them.
        CancelCalls(&AnimationController::LaserActiveFlase);
        CancelCalls(&AnimationController::FlameActiveFlase);
        isLaser = isFlame = false;
        ShowCrosshair(true);
    }
    // A bubble in flight does not hold the laser back.
    if (input.laser && !isLaser && !isFlame && !isWebthrow && !isBallonthrow && IsFreeForPower()) LaserEffectThrow();
}

void AnimationController::OnFlameHandle() {
    if (input.flame && !AnyPowerPlays() && IsFreeForPower()) FlameEffectThrow();
}

void AnimationController::OnWebthrowHandle() {
    if (input.webthrow) OfferThrow(kWeb);
}

void AnimationController::OnBallonthrowHandle() {
    if (input.ballonthrow) OfferThrow(kBalloon);
}

void AnimationController::OnBubblethrowHandle() {
    if (input.bubblethrow) OfferThrow(kBubble);
}

bool AnimationController::AnyPowerPlays() const {
    return isLaser || isFlame || isWebthrow || isBallonthrow || isBubblethrow;
}

// Reads player, so it must be set. He has to stand on the ground, off any wall and rope, with no
// gun firing.
bool AnimationController::IsFreeForPower() const {
    return !hasWall && !player->isShooting && !ropeIsActive && onGround;
}

// Returns the flag itself, so that BeginThrow can set it and EndThrow clear it through the same
// lookup. Whatever is not named in the switch falls to the bubble.
bool& AnimationController::PowerPlays(Power power) {
    switch (power) {
        case kLaser: return isLaser;
        case kFlame: return isFlame;
        case kWeb: return isWebthrow;
        case kBalloon: return isBallonthrow;
        default: return isBubblethrow;
    }
}

void AnimationController::AimPower() {
    ShowCrosshair(false);
    FaceLevel(
        CameraManager::Instance()->SorelCamera->ScreenRay(TargetManager::Instance()->RopeAimPosition()).Direction);
}

void AnimationController::LaserEffectThrow() {
    // Without an effect the flag must stay clear, as no end call would be queued to reset it.
    if (!Effects[kLaser]) return;
    isLaser = true;
    LetOutBeam(kLaser, *SpawnPoints[kLaser]);
    CallAfter(kBeamTime, &AnimationController::LaserActiveFlase);
}

void AnimationController::FlameEffectThrow() {
    if (!Effects[kFlame]) return;
    isFlame = true;
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    const bool fromFlameButton = screen && screen->flameBtn && screen->flameBtn->IsActive();
    // SpawnPoints holds one entry more than there are powers. The extra one, at kPowerCount, is
    // the flame's origin while the flame button is active.
    LetOutBeam(kFlame, *SpawnPoints[fromFlameButton ? kPowerCount : kFlame]);
    CallAfter(kBeamTime, &AnimationController::FlameActiveFlase);
}

// The origin comes by reference and is read after AimPower has turned him, so the beam starts from
// the pose he fires in. The effect lives for kBeamTime, the same span after which the callers
// clear their flag; change both together.
void AnimationController::LetOutBeam(Power power, const Object& origin) {
    AimPower();
    particle = Effects[power].Instantiate(origin.Position(), origin.Rotation());
    particle->SetParent(Parents[power]);
    particle->Destroy(kBeamTime);
}

void AnimationController::LaserActiveFlase() {
    isLaser = false;
    ShowCrosshair(true);
}

void AnimationController::FlameActiveFlase() {
    isFlame = false;
    ShowCrosshair(true);
}

// CallAfter is given a member function without arguments, so each thrown power has its own small
// end method.
void AnimationController::WebThrowActiveFlase() { EndThrow(kWeb); }
void AnimationController::BallonthrowActiveFlase() { EndThrow(kBalloon); }
void AnimationController::BubblethrowActiveFlase() { EndThrow(kBubble); }

// Clears the request flag that OfferThrow raised for the length of the throw. Left set, it would
// count as a lock and refuse the next one.
void AnimationController::EndThrow(Power power) {
    PowerPlays(power) = false;
    *GlobalContants.*ThrowOf(power).Requested = false;
    ShowCrosshair(true);
}

void AnimationController::OfferThrow(Power power) {
    GlobalRecord& record = *GlobalContants;
    const Throw& kind = ThrowOf(power);
    // A pending web request locks all three throws, while a pending balloon or bubble request
    // locks those two but not the web.
    const bool isLocked = record.WebWatched || (power != kWeb && (record.BallonWatched || record.BubbleWatched));
    if (AnyPowerPlays() || !IsFreeForPower() || isLocked || !Effects[power]) return;

    if (record.*kind.Charges <= 0) {
        NamedInput::Release(kind.Button);
        RequestRefill(kind);
        return;
    }
    // The same flag serves as the advert request and as the mark of a throw under way; EndThrow
    // takes it down after kThrowTime.
    record.*kind.Requested = true;
    // The charge is spent and stored as the throw begins, not when WebSpawn creates the
    // projectile. With 3 left, 2 is stored before the animation starts.
    --(record.*kind.Charges);
    PowerCharges::Store();
    switch (power) {
        case kWeb: WebthrowEffectThrow(); break;
        case kBalloon: BallonthrowEffectThrow(); break;
        default: BubblethrowEffectThrow(); break;
    }
    ShowCharges(kind);
}

void AnimationController::WebthrowEffectThrow() {
    BeginThrow(kWeb);
    CallAfter(kThrowTime, &AnimationController::WebThrowActiveFlase);
}

void AnimationController::BallonthrowEffectThrow() {
    BeginThrow(kBalloon);
    CallAfter(kThrowTime, &AnimationController::BallonthrowActiveFlase);
}

void AnimationController::BubblethrowEffectThrow() {
    BeginThrow(kBubble);
    CallAfter(kThrowTime, &AnimationController::BubblethrowActiveFlase);
}

// The three throws share one animation trigger, so the flag set here is the only thing that tells
// WebSpawn what to create.
void AnimationController::BeginThrow(Power power) {
    PowerPlays(power) = true;
    AimPower();
    MainAnimator->SetTrigger("IsWebThrow");
}

void AnimationController::WebSpawn() {
    const Power kind = isWebthrow ? kWeb : isBallonthrow ? kBalloon : kBubble;
    // The choice above falls to the bubble when no throw plays, so this stops a late call from
    // creating one after the flag was cleared.
    if (!PowerPlays(kind)) return;
    particle = Effects[kind].Instantiate(SpawnPoints[kind]->Position(), cameraTransform->Rotation());
    // The search finds people in no useful order: the throw goes to the one nearest his line of aim, not to a
    // passer-by at his back.
    const Ray aim = CameraManager::Instance()->SorelCamera->ScreenRay(TargetManager::Instance()->RopeAimPosition());
    Ref<Object> target;
    float offAim = std::numeric_limits<float>::max();
    for (const Ref<Collider>& near : Physics::OverlapSphere(overlapSpherePoint->Position(), kHomingRange)) {
        if (!near->Host().HasTag("Model")) continue;
        // Measured from the origin of the aiming ray, not from his body, so it matches what lies
        // under the crosshair. Of people at 40, 12 and 12 degrees, the first at 12 is kept, since
        // an equal angle does not replace it.
        const float angle = Angle(aim.Direction, near->Host().Position() - aim.Origin);
        if (angle >= offAim) continue;
        target = near->Host();
        offAim = angle;
    }
    // With nobody in range the projectile still flies, only without a target. An effect that can
    // home must carry a PowerGuidedMove.
    if (target) particle->Get<PowerGuidedMove>()->target = target;
}

}  // namespace Game
