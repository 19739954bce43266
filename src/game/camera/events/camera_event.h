#pragma once

#include "game/camera/camera_mode.h"
#include "game/camera/effects/effect_manager.h"

namespace Game {

/// Marks the collider that sets off camera events.
class CameraTrigger : public Component {};

enum class EventType { Effect, ConfigParam, ConfigMode, LookAt, CustomMessage };
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

/// A trigger zone that changes what the camera does, and can undo that on leaving or after a while.
class CameraEvent : public Component {
public:
    EventType Type = EventType::Effect;
    std::string StringParam0;  ///< The parameter's key, the set to select, or the message on entry.
    std::string StringParam1;  ///< The new text or option, or the message on restoring.

    ConfigValue ConfigParamValueType = ConfigValue::Bool;
    bool ConfigParamBool = false;
    float ConfigParamFloat = 0;
    Vec2 ConfigParamVector2;
    Vec3 ConfigParamVector3;
    bool SmoothFloatParams = false;  ///< A range glides to its value.
    float SmoothTimeout = 0;         ///< Seconds of that glide.

    CameraEffects::Type CameraEffect = CameraEffects::Type::Explosion;
    Ref<Object> CustomObject;  ///< Receives the messages.

    bool LookAtFrom = false;  ///< `LookAtFromObject` is required.
    bool LookAtTo = false;    ///< `LookAtToObject` is required.
    Ref<Object> LookAtFromObject;
    Ref<Object> LookAtToObject;
    bool RestoreConfiguration = false;  ///< A look-at's end gives the camera mode another default set.
    std::string RestoreConfigurationName;

    bool RestoreOnExit = false;
    bool RestoreOnTimeout = false;
    float RestoreTimeout = 0;  ///< Seconds from entry.

private:
    /// A range on its way to a value.
    struct FloatTween {
        Ref<Config> config;
        std::string mode, key;
        float t0, t1;
        float timeout;  ///< Seconds left.
    };

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override { Exit(false, other); }
    void OnFrame() override;

    void Apply();
    void Exit(bool onTimeout, Ref<Collider> other);
    void Restore();
    void ChangeParam();
    Param NewValue() const;
    Param PresentValue() const;
    void Write(const Param& value);
    void SmoothParam(float target);
    void AdvanceTween();
    bool HasLookAtObjects() const;
    void Send(const std::string& message) const;

    Ref<Collider> cameraTrigger;  ///< Empty while idle.
    float restorationTimeout = 0;
    std::optional<FloatTween> tween;

    // How things stood at entry.
    Ref<Config> config;
    std::string oldMode;
    std::optional<Param> oldValue;
    std::optional<Modes::Type> oldCameraMode;
    bool paramChanged = false;
};

}  // namespace Game
