/*
 * Runs two ways for a reward crate to come down and the offer that follows. The manager puts the
 * plane on a flight line and `AirplaneController` moves it until a boundary trigger asks for the
 * next line. `Drop` takes the crate to the plane, picks its target and then starts the glide. On
 * its own timer `DropMovement` shows the crate's body near the hero, and `DropGlide` notices that
 * and sinks the body to the ground. Touching the box stops time and opens the panel; closing it
 * sets time going again.
 */
#include "game/economy/bonuses/air_drop.h"

#include "engine/input/named_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "game/camera/input/control_names.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/core/session/global_contants.h"
#include "game/services/ads_shower.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

// Looked up anew at each call, and null while there is no manager or it has no player, so callers
// must test the result.
Ref<Object> HeroObject() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players && players->Player ? Ref(&players->Player->Host()) : nullptr;
}

bool IsHero(const Collider& other) { return other.Host().HasTag("Player"); }

Ref<Object> RewardPanel() {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    return screen ? screen->dropRewardPanel : nullptr;
}

void ShowRewarded() {
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
}

}  // namespace

Ref<Object> PlaneDropManager::Player() const { return player ? player : HeroObject(); }

void PlaneDropManager::OnStart() {
    // `isDrop` starts false, so this call places the plane without scheduling a drop; the first
    // one comes from the `CallAfter` below.
    SetPlanePosition();
    if (const Ref<Object> hero = Player(); hero && !targetDropPoints.empty())
        Log::Info("Distance between player and position= {}",
                  Distance(hero->Position(), targetDropPoints[0]->Position()));
    CallAfter(kDropDelay, &PlaneDropManager::Drop);
}

void PlaneDropManager::SetPlanePosition() {
    if (isDrop) CallAfter(kDropDelay, &PlaneDropManager::Drop);
    airplane->SetActive(true);
    randNumber = Dice().Range(0, kFlightLines);
    // `at` throws if `spawnPoints` has no entry for the line drawn.
    const Object& start = *spawnPoints.at(randNumber);
    airplane->SetPose(start.Position(), start.Rotation());
}

void PlaneDropManager::Drop() {
    DropMovement& crate = *dropPrefab;
    if (crate.balloon) crate.balloon->SetActive(true);
    if (crate.particle) crate.particle->SetActive(false);
    crate.Host().SetPosition(dropPoint->Position());
    crate.Host().SetActive(true);
    if (const Ref<Object> hero = Player()) {
        for (int i = 0; i < static_cast<int>(targetDropPoints.size()); ++i) {
            // The last point within reach wins, not the nearest: with point 1 at 10 m and point 3
            // at 35 m, the crate heads for point 3.
            if (Distance(hero->Position(), targetDropPoints[i]->Position()) < kNearPlayer) randTarget = i;
        }
    }
    if (randTarget == 0) randTarget = Dice().Range(0, static_cast<int>(targetDropPoints.size()));
    crate.target = targetDropPoints.at(randTarget);
    isDrop = false;
    // This has to follow the choice of target, since `Glide` reads `crate.target` and returns at
    // once without one.
    if (const Ref<DropGlide> glide = crate.Get<DropGlide>()) glide->Glide();
}

void PlaneDropManager::ReInstDrop() {
    isDrop = true;
    dropPrefab->Host().SetActive(false);
}

void AirplaneController::OnFrame() {
    const Object& plane = Host();
    // Scaled by the frame time, so speed doesn't depend on the frame rate: 40 m/s forward over a
    // 0.02 s frame moves the plane 0.8 m.
    Host().SetPosition(Position() +
                       (plane.Right() * speedX + plane.Up() * speedY + plane.Forward() * speedZ) * Time::Delta());
}

void AirplaneController::OnTriggerEnter(Collider& other) {
    if (other.Host().HasTag("boundary") && dropManager) dropManager->SetPlanePosition();
}

Ref<Object> DropMovement::Player() const { return player ? player : HeroObject(); }

void DropMovement::OnStart() {
    if (!box && Host().ChildCount() > 0) box = Host().Child(0);
    if (box) box->SetActive(false);
    // With the values set here the body shows from 30 s to 60 s, then from 90 s to 120 s, so each
    // `HideBox` falls well before the next `Spawn`.
    CallRepeating(kFirstSpawn, kSpawnPeriod, &DropMovement::Spawn);
}

void DropMovement::Spawn() {
    const Ref<Object> hero = Player();
    if (!hero || !box) return;
    // A hero at the origin whose forward is (0, 0, 1) gets the body at (0, 20, 10).
    spawnPos = hero->Position() + Vec3{0, kSpawnHeight, 0} + hero->Forward() * spawnDistance;
    box->SetPosition(spawnPos);
    // Switched on after it is placed: `DropGlide` takes this as its cue and sinks the body from
    // wherever it then stands.
    box->SetActive(true);
    CallAfter(kShownFor, &DropMovement::HideBox);
}

void DropMovement::HideBox() {
    if (box) box->SetActive(false);
}

Ref<Object> DropGlide::Body() const {
    const Ref<DropMovement> crate = Get<DropMovement>();
    return crate ? crate->box : nullptr;
}

void DropGlide::Glide() {
    const Ref<DropMovement> crate = Get<DropMovement>();
    if (!crate || !crate->target) return;
    // An earlier glide would otherwise go on pulling the crate towards its old target.
    Tweens::CancelAll(Host());
    // The glide ends 20 m above the drop point, not on it; the rest of the way down is left to
    // `Sink`.
    const Vec3 above = crate->target->Position() + Vec3{0, DropMovement::kSpawnHeight, 0};
    Tweens::Move(Host(), above, GlideSeconds).WithEase(Ease::OutQuad);
}

void DropGlide::OnFrame() {
    const Ref<Object> body = Body();
    const bool shown = body && body->IsActive();
    // `exchange` runs only while the body is shown and returns the previous state, so one
    // appearance starts one `Sink`, not one a frame.
    if (shown && !std::exchange(wasShown, true)) {
        // Where the body appears is where it comes down: the crate no longer drifts under it.
        Tweens::CancelAll(Host());
        StartRoutine(Sink(body));
    }
    // Rearms the check, so that the next `Spawn` starts a new descent.
    if (!shown) wasShown = false;
}

Routine DropGlide::Sink(Ref<Object> body) {
    constexpr float kRestHeight = 0.05f;  ///< Metres of clearance under the crate's origin at rest.
    // Tested again after each frame's wait, so hiding the body in mid-air ends the routine.
    while (body && body->IsActive()) {
        const Vec3 at = body->Position();
        const float step = FallSpeed * Time::Delta();
        // The ray starts 0.5 m above the body and ends where this step would take it. At 2.5 m/s
        // and a 0.02 s frame the step is 0.05 m and the ray 0.55 m long, so ground within the step
        // is met before the body passes it.
        const std::optional<RaycastHit> ground = Physics::Raycast(at + Vec3{0, 0.5f, 0}, kDown, 0.5f + step, Ground);
        if (ground) {
            body->SetPosition({at.x, ground->Point.y + kRestHeight, at.z});
            co_return;
        }
        body->SetPosition(at + kDown * step);
        co_await NextFrame{};
    }
}

void DropBox::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    Time::SetScale(0);
    if (const Ref<Object> panel = RewardPanel()) panel->SetActive(true);
}

void DropBox::OnTriggerExit(Collider& other) {
    if (IsHero(other)) DropRewardPanel::Close();
}

void DropBox::OnCollisionEnter(const Collision& collision) {
    if (!collision.Other || collision.Other->Host().GetLayer() != kGroundLayer) return;
    if (const Ref<Object> parent = Host().Parent()) {
        // `Sink` runs on the parent's `DropGlide`, so touching the terrain stops the descent
        // there.
        if (const Ref<DropGlide> glide = parent->Get<DropGlide>()) glide->StopAllRoutines();
    }
}

void DropRewardPanel::Resume() {
    Time::SetScale(1);
    NamedInput::Release(ControlNames::SprintName);
}

void DropRewardPanel::Close() {
    // Closed however it may be, the panel gives the game back: no button is left to do it.
    Time::SetScale(1);
    if (const Ref<Object> panel = RewardPanel()) panel->SetActive(false);
}

void DropRewardPanel::FreeCoins() {
    Resume();
    // Notes which reward was chosen before the advert is asked for; no coins are paid here.
    GlobalContants->cashPickUp = true;
    ShowRewarded();
    Close();
}

void DropRewardPanel::FreeGems() {
    Resume();
    GlobalContants->gemsPickUp = true;
    ShowRewarded();
    Close();
}

void DropRewardPanel::ShowAd() {
    Resume();
    // Dismissing the crate hides the box and raises no reward flag, unlike the two choices above.
    if (dropBox) dropBox->SetActive(false);
    ADsShower::ShowInterstital(false);
    Close();
}

}  // namespace Game
