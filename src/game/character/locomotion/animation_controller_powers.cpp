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

const Throw& ThrowOf(AnimationController::Power power) { return kThrows[power - AnimationController::kWeb]; }

/// The request flag stays set until the advert pays, and so keeps the throws locked meanwhile. Offline nothing is
/// asked for, or the lock would never end.
void RequestRefill(const Throw& kind) {
    const Ref<CheckInternetConnection> internet = CheckInternetConnection::InstanceIfAny();
    if (internet && !internet->IsInternetConnected) return internet->ToastMsg();
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    if (!adverts) return;
    *GlobalContants.*kind.Requested = true;
    adverts->ShowRewarded();
}

void ShowCharges(const Throw& kind) {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    const Ref<Ui::Text> counter = screen ? *screen.*kind.Counter : nullptr;
    if (!counter) return;
    const int charges = *GlobalContants.*kind.Charges;
    counter->Value = charges > 0 ? std::to_string(charges) : kind.EmptyText;
    counter->Color = charges > 0 ? Colors::Green : Colors::Red;
    const Object& button = *counter->Host().Parent();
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

void AnimationController::HandlePowers() {
    if (!player) return;
    if (particle && player->isShooting && (activePower == kLaser || activePower == kFlame)) {
        particle->Destroy();
        EndPower();
    }
    if (input.laser && CanUsePower()) StartBeam(kLaser);
    if (input.flame && CanUsePower()) StartBeam(kFlame);
    if (input.webthrow && CanUsePower()) OfferThrow(kWeb);
    if (input.ballonthrow && CanUsePower()) OfferThrow(kBalloon);
    if (input.bubblethrow && CanUsePower()) OfferThrow(kBubble);
}

bool AnimationController::CanUsePower() const {
    return !activePower && !hasWall && !player->isShooting && !ropeIsActive && onGround;
}

void AnimationController::BeginPower(Power power, float seconds) {
    activePower = power;
    ShowCrosshair(false);
    FaceLevel(
        CameraManager::Instance()->SorelCamera->ScreenRay(TargetManager::Instance()->RopeAimPosition()).Direction);
    CallAfter(seconds, &AnimationController::EndPower);
}

void AnimationController::EndPower() {
    CancelCalls(&AnimationController::EndPower);
    if (activePower >= kWeb) *GlobalContants.*ThrowOf(*activePower).Requested = false;
    activePower.reset();
    ShowCrosshair(true);
}

void AnimationController::StartBeam(Power power) {
    if (!Effects[power]) return;
    BeginPower(power, kBeamTime);
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    const bool fromFlameButton = power == kFlame && screen && screen->flameBtn && screen->flameBtn->IsActive();
    const Object& origin = *SpawnPoints[fromFlameButton ? kPowerCount : power];
    particle = Effects[power].Instantiate(origin.Position(), origin.Rotation());
    particle->SetParent(Parents[power]);
    particle->Destroy(kBeamTime);
}

void AnimationController::OfferThrow(Power power) {
    GlobalRecord& record = *GlobalContants;
    const Throw& kind = ThrowOf(power);
    const bool isLocked = record.WebWatched || (power != kWeb && (record.BallonWatched || record.BubbleWatched));
    if (isLocked || !Effects[power]) return;

    if (record.*kind.Charges <= 0) {
        NamedInput::Release(kind.Button);
        RequestRefill(kind);
        return;
    }
    record.*kind.Requested = true;
    --(record.*kind.Charges);
    PowerCharges::Store();
    BeginPower(power, kThrowTime);
    MainAnimator->SetTrigger("IsWebThrow");
    ShowCharges(kind);
}

void AnimationController::WebSpawn() {
    if (activePower < kWeb) return;
    particle = Effects[*activePower].Instantiate(SpawnPoints[*activePower]->Position(), cameraTransform->Rotation());
    // The search finds people in no useful order: the throw goes to the one nearest his line of aim, not to a
    // passer-by at his back.
    const Ray aim = CameraManager::Instance()->SorelCamera->ScreenRay(TargetManager::Instance()->RopeAimPosition());
    Ref<Object> target;
    float offAim = std::numeric_limits<float>::max();
    for (const Ref<Collider>& near : Physics::OverlapSphere(overlapSpherePoint->Position(), kHomingRange)) {
        if (!near->Host().HasTag("Model")) continue;
        const float angle = Angle(aim.Direction, near->Host().Position() - aim.Origin);
        if (angle >= offAim) continue;
        target = near->Host();
        offAim = angle;
    }
    if (target) particle->Get<PowerGuidedMove>()->target = target;
}

}  // namespace Game
