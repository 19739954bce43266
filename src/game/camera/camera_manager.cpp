/*
 * Runs the current camera mode and lays a glide from the previous view and the effects over the
 * pose that the mode places. The turn that both add, and the shift from effects and walls, are
 * remembered and taken off again before the mode's next placing. OnFrame feeds input and settings
 * to the mode, OnPhysicsStep gives it fixed steps, and OnAfterAnimation places the picture.
 * SetMode starts a glide; TransitionFinished fires when it arrives or is skipped.
 */
#include "game/camera/camera_manager.h"

#include "engine/render/draw_list.h"
#include "game/camera/camera_math.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/input/input_manager.h"

namespace Game {

void CameraManager::OnCreate() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = Object::Create("DummyTarget");
    }
    // Modes reach the rig through Instance() in their Init and copy its camera there, so both must
    // be in place before ResetCameraMode starts the first one.
    ReplaceInstance();
    if (!SorelCamera) SorelCamera = Get<Camera>() ? Get<Camera>() : Camera::Main();
    if (isOpenWorld) {
        SorelCamera->SetEnabled(false);
        cutSceneCam->Host().SetActive(true);
    }
    // Registering switches the modes' objects off, so it has to come before the starting mode is
    // activated.
    RegisterModes();
    ResetCameraMode();
}

void CameraManager::RegisterModes() {
    for (const Ref<Object>& sibling : Host().Parent()->Children()) {
        const Ref<CameraMode> mode = sibling->Get<CameraMode>();
        if (!mode) continue;
        if (!cameraModes.emplace(mode->Type(), mode).second)
            throw std::logic_error(fmt::format("\"{}\" repeats a camera mode", sibling->Path()));
        sibling->SetActive(false);
    }
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> cameraMode, bool fastTranslation) {
    // Setting the current mode again changes nothing: no new Init, no glide, and `fastTranslation`
    // is ignored.
    if (cameraMode == currMode) return currMode;
    FastTranslation = fastTranslation;
    // The new mode begins from the camera as it stands. Old values left here would be taken off a
    // pose that they are no longer part of.
    disturbance = kNoRotation;
    effectsOffset = kZero;
    if (currMode) {
        currMode->OnDeactivate();
        currMode->Host().SetActive(false);
        // From the picture as it was last shown.
        transition = {
            .pos = SorelCamera->Position(), .rot = SorelCamera->PictureRotation(), .fov = SorelCamera->FieldOfView};
        transition->followed = CameraTarget;
        if (CameraTarget) transition->followedPos = CameraTarget->Position();
    }
    currMode = cameraMode;
    // Null is a valid mode: the old one is shut down, and the update methods return early until
    // another is set.
    if (!currMode) return {};
    currMode->SetCameraTarget(CameraTarget);
    currMode->Init();
    currMode->Host().SetActive(true);
    currMode->OnActivate();
    currMode->Reset();
    return currMode;
}

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type modeType) const {
    const auto found = cameraModes.find(modeType);
    if (found != cameraModes.end()) return found->second;
    throw std::out_of_range(fmt::format("Camera Manager not contains moode for '{}' mode type.",
                                        boost::describe::enum_to_string(modeType, "")));
}

void CameraManager::SetDefaultConfiguration(Modes::Type cameraMode, std::string configuration) {
    GetCameraModeByType(cameraMode)->DefaultConfiguration = std::move(configuration);
}

void CameraManager::SetCameraTarget(Ref<Object> target) {
    // The glide stops travelling with the old target, whose further movement has nothing to do
    // with the new view.
    if (transition && target != CameraTarget) transition->followed = nullptr;
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
}

void CameraManager::CutToTarget() {
    SkipTransition();
    // The mode takes the distance at which it finds the camera: from its old place, after a jump to another, that
    // would be the length of the jump. It finds it behind the target, as far as the mode keeps it.
    Object& eye = SorelCamera->Host();
    const Ref<Config> settings = currMode ? currMode->Configuration() : nullptr;
    if (settings && settings->IsFloat("Distance"))
        eye.SetPosition(CameraTarget->Position() - CameraTarget->Forward() * settings->GetFloat("Distance"));
    if (currMode) currMode->Init();
    // Only now may the eye move onto the target. With a "Distance" of 5 the base Init has just
    // measured 5 from behind; called after this line, it would measure 0.
    eye.SetPose(CameraTarget->Position(), CameraTarget->Rotation());
    cutPending = true;
    disturbance = kNoRotation;
    effectsOffset = kZero;
}

void CameraManager::SkipTransition() {
    // The glide is cleared before the event fires, so a listener that asks for another skip finds
    // none running. Without a glide there is no event.
    if (std::exchange(transition, std::nullopt)) TransitionFinished();
}

void CameraManager::EnableMainCamera() {
    SorelCamera->SetEnabled(true);
    cutSceneCam->Host().SetActive(false);
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    constexpr Vec3 PointBounds{0.1f};
    // A small box stands in for the point, so that one just past the picture's edge still counts
    // as seen.
    const Frustum view(SorelCamera->Projection(SorelCamera->NearClip, SorelCamera->FarClip) *
                       SorelCamera->WorldToView());
    return view.Touches(Bounds::Around(point, PointBounds));
}

Routine CameraManager::ManualUpdate() {
    constexpr float kPeriod = Time::kPhysicsStep / 5;
    for (;;) {
        OnPhysicsStep();
        // Waits in real seconds, so the loop goes on while game time stands still. It has no end
        // of its own.
        co_await RealSeconds{kPeriod};
    }
}

void CameraManager::OnFrame() {
    if (!currMode) return;
    // Input comes first, so that the mode works with this frame's values.
    InputManager::Instance()->GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::OnPhysicsStep() {
    if (currMode) currMode->FixedStepUpdate();
}

void CameraManager::OnAfterAnimation() {
    // A game that stands still keeps its picture; but one cut to the target meanwhile would stay inside him.
    const bool cut = std::exchange(cutPending, false);
    if (!currMode || (Time::Delta() == 0 && !cut)) return;
    // Modes read their heading back from the camera, and must not take a shake or a glide's lag for the player's will,
    // nor a turn of the picture alone: the screen's points then look where the aim does.
    Object& eye = SorelCamera->Host();
    eye.RotateLocal(Inverse(disturbance));
    eye.Move(-effectsOffset);
    SorelCamera->PictureTurn = kNoRotation;
    currMode->PostUpdate();
    const Quat placed = eye.Rotation();

    // Runs after PostUpdate because the glide takes the pose that the mode has just given the
    // camera as its goal, then overwrites it.
    if (transition && !transition->Interpolate(*SorelCamera, TransitionSpeed(), TransitionTimeMax())) {
        transition.reset();
        TransitionFinished();
    }
    // Taken after the glide, unlike `placed`: the offset holds only what effects and KeepViewClear
    // add, not the glide's own shift.
    const Vec3 undisturbed = eye.Position();
    if (const Ref<EffectManager> effects = EffectManager::Instance()) effects->PostUpdate();
    currMode->KeepViewClear();
    effectsOffset = eye.Position() - undisturbed;
    // Kept as a turn in the camera's own axes, to match RotateLocal above. If the mode looks level
    // at heading 90 and the glide still shows 70, this holds -20, and the next frame turns back to
    // 90.
    disturbance = Inverse(placed) * eye.Rotation();
}

bool CameraManager::CameraTransform::Interpolate(Camera& camera, float speed, float timeMax) {
    constexpr float kFovSmoothing = 0.05f;
    constexpr float kArrived = 0.001f;
    const float delta = Time::Delta();
    // The smoothing time shrinks as the glide ages: with a speed of 0.5 and a maximum of 1, it is
    // 0.5 at the start, 0.25 after half a second and 0 after one, which closes the remaining gap.
    const float smoothing = speed * (1 - InverseLerp(0, timeMax, timeout));
    timeout += delta;

    // Adds what the target has moved since the last frame: if it fell by 2, the gliding view drops
    // by 2 before any smoothing.
    if (followed) pos += followed->Position() - std::exchange(followedPos, followed->Position());
    pos = SmoothDamp(pos, camera.Position(), posVel, smoothing, delta);
    Vec3 angles = EulerAngles(rot);
    const Vec3 wanted = camera.Host().EulerAngles();
    for (int axis = 0; axis < 3; ++axis)
        angles[axis] = SmoothDampAngle(angles[axis], wanted[axis], rotVel[axis], smoothing, delta);
    // Damping the three angles separately can leave a roll, which is dropped here.
    rot = Math::CorrectRotationUp(Euler(angles));
    fov = SmoothDamp(fov, camera.FieldOfView, fovVel, kFovSmoothing, delta);

    // Compared before the camera is overwritten below, while it still holds the mode's view. The
    // distance is squared, so the limit is about 0.03 units.
    const bool arrived = SqrLength(camera.Position() - pos) < kArrived && Angle(camera.Rotation(), rot) < kArrived &&
                         std::abs(camera.FieldOfView - fov) < kArrived;
    camera.Host().SetPose(pos, rot);
    camera.FieldOfView = fov;
    return !arrived;
}

}  // namespace Game
