/*
 * Carries out three kinds of cut-scene action: walking the hero to a point, fading the panel's
 * picture and holding the camera. Each StartScene sets the action up and marks it playing, and
 * per-frame, physics or after-animation hooks then do the work while IsPlaying holds. The walk and
 * the fade finish themselves through EndScene(true), which lets the manager move on to the next
 * frame. The camera hold has no end of its own here and lasts until the manager stops it with
 * EndScene(false). Each EndScene gives back what its action took: the controls, the clear picture
 * or the pooled camera mode.
 */
#include "game/missions/cutscenes/cutscene_actions.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/image.h"
#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/missions/cutscenes/cutscene_manager.h"
#include "game/missions/cutscenes/cutscene_panel.h"
#include "game/vehicles/metro/metro_manager.h"

namespace Game {
namespace {

constexpr float kRenewPeriod = 0.25f;  ///< Seconds between new ways to the point.

}  // namespace

void CutscenePlayerMoveToPoint::StartScene() {
    Cutscene::StartScene();
    velocityFilter = InputFilter(kFilterSamples);
    player = PlayerManager::Instance()->Player;
    walking.Stop();
    walking = StartRoutine(Walk());
}

Routine CutscenePlayerMoveToPoint::Walk() {
    // The walk waits until the hero is on foot. The agent is still unset meanwhile, so
    // OnPhysicsStep does not move him.
    while (PlayerManager::Instance()->IsGettingInOrOut() || PlayerInteractionsManager::HeroIsAboard())
        co_await Seconds{kRenewPeriod};
    player->SetEnabled(false);
    agent = player->agent;
    agent->SetEnabled(true);
    for (;;) {
        if (!IsPlaying || Distance(player->Position(), EndPosition->Position()) <= DistanceToPoint) {
            EndScene(true);
            co_return;
        }
        // The end point is read anew each round, so the way follows it if it moves.
        agent->SetDestination(EndPosition->Position());
        if (MetroManager::InstanceExists()) {
            if (const Ref<Metro> station = MetroManager::Instance()->CurrentMetro) station->RemoveObstructive();
        }
        co_await Seconds{kRenewPeriod};
    }
}

void CutscenePlayerMoveToPoint::OnPhysicsStep() {
    if (!IsPlaying || !agent || !agent->IsEnabled()) return;
    // Off the mesh he heads straight for the point.
    const Vec3 corner = agent->HasPath() ? agent->SteeringTarget() : EndPosition->Position();
    const Vec3 toCorner = corner - player->Position();
    // Only the ground plane is filtered: x and z go in as a pair, and the height is dropped.
    velocityFilter.AddSample(Vec2(Normalized(toCorner).x, Normalized(toCorner).z));
    const Vec2 smoothed = velocityFilter.GetValue();
    // A blend of differing directions is shorter than one, so it is normalized again to keep the
    // pace at MoveSpeed.
    const Vec3 direction = Normalized(Vec3(smoothed.x, 0, smoothed.y));
    player->Get<AnimationController>()->Move({.camMove = direction * MoveSpeed,
                                              .inputMove = Vec3(0, MoveSpeed, 0),
                                              .lookPos = EndPosition->Position() + kUp});
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    // The walk stops first, so that the hero has his controls back before the frame moves on.
    walking.Stop();
    // Clearing `agent` also makes OnPhysicsStep return early, and a second EndScene finds nothing
    // to switch off.
    if (agent) std::exchange(agent, nullptr)->SetEnabled(false);
    if (player) player->SetEnabled(true);
    Cutscene::EndScene(isCheck);
}

void AnimatePanel::StartScene() {
    const Ref<Animator> panel = CutscenePanel::Instance()->CutsceneAnimator;
    image = panel->Get<Ui::Image>();
    if (!image) image = panel->Host().GetInChildren<Ui::Image>();
    timer = 0;
    Cutscene::StartScene();
    CurrentColor = StartColor;
    if (image) image->Color = CurrentColor;
}

void AnimatePanel::OnFrame() {
    if (!IsPlaying) return;
    if (timer > TimeOut) return EndScene(true);
    timer += Time::Delta();
    // The blend grows with time, so that the fade starts gently and ends firmly.
    CurrentColor = Lerp(CurrentColor, EndColor, Time::Delta() * timer * Speed);
    if (image) image->Color = CurrentColor;
}

void AnimatePanel::EndScene(bool isCheck) {
    // The picture goes clear however the action ends, so the last colour does not outlive it.
    if (image) image->Color = Colors::Clear;
    Cutscene::EndScene(isCheck);
}

void CustscenCameraControl::StartScene() {
    Cutscene::StartScene();
    Target = PlayerManager::Instance()->Player->Host();
    CameraManager& rig = *CameraManager::Instance();
    cameraMode = PoolManager::Instance()->GetFromPool<Game::CameraMode>(CameraMode, rig.Host().Position());
    cameraMode->Host().SetParent(rig.Host().Parent());
    rig.SetMode(cameraMode, true);
    cameraMode->SetCameraTarget(Target);
    rig.SorelCamera->Host().SetPosition(CameraPosition->Position());
    isChangeMode = !IsFollowedByAnotherHold();
}

bool CustscenCameraControl::IsFollowedByAnotherHold() const {
    // Every later frame counts, not just the next: with holds in frames 0 and 2, the hold in frame
    // 0 already answers true.
    const auto& frames = manager->Scenes;
    const int current = manager->CurrentIndex();
    for (int later = current + 1; later < static_cast<int>(frames.size()); ++later) {
        for (const Ref<Cutscene>& action : frames[later].Scenes) {
            if (dynamic_cast<const CustscenCameraControl*>(action.Get())) return true;
        }
    }
    return false;
}

// The position is set again after animation, so that it overrides whatever moved the camera
// earlier in the frame.
void CustscenCameraControl::OnAfterAnimation() {
    if (IsPlaying) CameraManager::Instance()->SorelCamera->Host().SetPosition(CameraPosition->Position());
}

void CustscenCameraControl::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    CameraManager& rig = *CameraManager::Instance();
    // StopAllFrame clears Inited before it ends the actions, so a cut-scene cut short resets the
    // camera even when a later hold was due.
    if (isChangeMode || !manager->Inited()) rig.ResetCameraMode();
    if (cameraMode) PoolManager::Instance()->ReturnToPool(std::exchange(cameraMode, nullptr));
}

}  // namespace Game
