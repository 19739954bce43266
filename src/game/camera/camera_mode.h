#pragma once

#include <boost/describe/enum.hpp>

#include "engine/render/camera.h"
#include "game/camera/config/config.h"

namespace Game {

class CameraCollision;
class InputManager;

namespace Modes {
BOOST_DEFINE_ENUM_CLASS(Type, ThirdPerson, ThirdPersonVehicle, RTS, RPG, LookAt, Orbit, Dead, FPS, Debug, None, Shop,
                        Fly, ThirdPersonBig)
}

/// One way of placing the camera. The rig runs the current mode; the others' objects are inactive.
class CameraMode : public Component {
public:
    Ref<Object> Target;
    std::string DefaultConfiguration = Config::kDefaultMode;  ///< The set that it starts with.
    bool disableInput = false;
    bool ShowTargetDummy = false;  ///< Marks the pivot with a sphere.

    virtual Modes::Type Type() const = 0;

    // On every activation, in this order, after `SetCameraTarget`.
    virtual void Init();
    virtual void OnActivate() {}
    virtual void Reset() {}

    virtual void OnDeactivate() {}
    virtual void SetCameraTarget(Ref<Object> target) { Target = target; }
    virtual void SetCameraConfigMode(const std::string& modeName) { config->SetCameraMode(modeName); }

    virtual void GameUpdate();
    virtual void FixedStepUpdate() {}
    /// After animation, unless the game is paused: places the camera.
    virtual void PostUpdate() {}
    /// The last word on the camera's position, after glide and effects have moved it.
    virtual void KeepViewClear() {}
    /// The next view is from behind the target, whichever way the last one looked.
    virtual void TurnBehindTarget() {}

    /// The one on its object.
    Ref<Config> Configuration() const { return config; }
    /// Where the pivot retreats to when its own place is blocked.
    Vec3 GetTargetHeadPos() const;
    /// The hero's ragdoll, while the camera follows one of its bones.
    Ref<Object> FallenBody() const;
    void EnableCollision(bool status);
    void EnableOrthoCamera(bool ortho);
    bool IsOrthoCamera() const { return SorelCamera->IsOrthographic; }
    float GetZoomFactor() const;
    void DebugDraw() const;

protected:
    Object& Eye() const { return SorelCamera->Host(); }
    /// "TargetOffset" along the view's level axes.
    Vec3 GetOffsetPos() const;
    /// The nearest point to `from` that has `goal` within its "DeadZone", an ellipse across and along the view.
    Vec3 BeyondDeadZone(Vec3 from, Vec3 goal) const;
    void UpdateFOV() { SorelCamera->FieldOfView = config->GetFloat("FOV"); }
    /// Moves `targetDistance` one step towards what the walls allow.
    void EaseDistance(float allowed);
    /// At `targetDistance` from the pivot.
    void LookAlong(Vec3 direction);

    Ref<Camera> SorelCamera;
    Ref<Config> config;
    Ref<CameraCollision> collision;
    Ref<Game::InputManager> InputManager;
    Vec3 cameraTarget;  ///< The pivot.
    float targetDistance = 0;

private:
    void UpdateTargetDummy();

    Ref<Object> targetDummy;  ///< Made when first shown.
};

}  // namespace Game
