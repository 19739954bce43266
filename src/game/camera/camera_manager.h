#pragma once

#include <map>

#include "game/camera/camera_mode.h"
#include "game/core/singleton.h"

namespace Game {

/// The rig of the game's camera: runs the current mode, and glides from one mode's view to the next.
/// The modes are its siblings.
class CameraManager : public Component, public Singleton<CameraManager, Lookup::Search> {
public:
    /// Before the hero and everyone else who asks it for the camera.
    CameraManager() { SetCreationOrder(-100); }

    Ref<Camera> SorelCamera;  ///< Its own, or else the main one, unless set.
    Ref<Camera> cutSceneCam;
    bool isOpenWorld = false;  ///< Begins with the cut-scene camera, until `EnableMainCamera`.
    Ref<CameraMode> ActivateModeOnStart;
    Ref<Object> CameraTarget;
    float NormalTransitionSpeed = 0.5f;  ///< Seconds of smoothing at the start of a glide.
    float NormalTransitionTimeMax = 1;   ///< Seconds after which the glide is over.
    float FastTransitionSpeed = 0.2f;
    float FastTransitionTimeMax = 0.5f;
    Event<> TransitionFinished;

    Ref<CameraMode> SetMode(Ref<CameraMode> cameraMode, bool fastTranslation = false);
    Ref<CameraMode> SetMode(Modes::Type modeType, bool fastTranslation = false) {
        return SetMode(GetCameraModeByType(modeType), fastTranslation);
    }
    void ResetCameraMode() { SetMode(ActivateModeOnStart); }
    Ref<CameraMode> GetCurrentCameraMode() const { return currMode; }
    /// Throws when there is none of that type.
    Ref<CameraMode> GetCameraModeByType(Modes::Type modeType) const;
    void SetDefaultConfiguration(Modes::Type cameraMode, std::string configuration);
    void SetCameraTarget(Ref<Object> target);

    /// For a target that was put somewhere else: goes behind it at once, instead of flying there through the city; also
    /// while the game stands still, whose frames otherwise keep the picture as it was.
    void CutToTarget();
    /// Ends a running glide: the current mode's own view shows from this frame on.
    void SkipTransition();

    void SetCameraStatus(bool status) { SorelCamera->Host().SetActive(status); }
    void EnableMainCamera();
    bool IsInCameraFrustrum(Vec3 point) const;
    float TransitionSpeed() const { return FastTranslation ? FastTransitionSpeed : NormalTransitionSpeed; }
    float TransitionTimeMax() const { return FastTranslation ? FastTransitionTimeMax : NormalTransitionTimeMax; }
    /// Steps the mode by real time, for a view that moves while the game is paused.
    Routine ManualUpdate();

private:
    /// The gliding view between two modes.
    struct CameraTransform {
        /// Moves towards the camera's pose, then puts the camera here. False once the two are the same.
        bool Interpolate(Camera& camera, float speed, float timeMax);

        Vec3 pos;
        Quat rot;
        float fov = 0;
        Vec3 posVel, rotVel;
        float fovVel = 0;
        float timeout = 0;
        Ref<Object> followed;  ///< The glide travels with it, so that a falling hero stays in the picture.
        Vec3 followedPos;
    };

    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnAfterAnimation() override;
    void RegisterModes();

    std::map<Modes::Type, Ref<CameraMode>> cameraModes;
    Ref<CameraMode> currMode;
    std::optional<CameraTransform> transition;
    bool FastTranslation = false;
    /// What glide and effects have turned the camera by since its mode placed it.
    Quat disturbance;
    Vec3 effectsOffset;       ///< What effects and walls have moved it by.
    bool cutPending = false;  ///< The camera stands on the target's own pose, for its mode to place it behind.
};

}  // namespace Game
