/*
 * Applies one change to the camera when a CameraTrigger enters the zone, and can undo it on exit
 * or timeout. OnTriggerEnter leads to Apply, which records the configuration, its mode and the old
 * value; Exit decides whether Restore puts them back. Parameter changes in both directions pass
 * through Write, which can hand a range to a tween that OnFrame advances.
 */
#include "game/camera/events/camera_event.h"

#include "engine/physics/collider.h"
#include "game/camera/camera_manager.h"

namespace Game {

void CameraEvent::OnTriggerEnter(Collider& other) {
    if (other.Get<CameraTrigger>()) {
        // While the zone is held, a second trigger must not run Apply, or the changed value would
        // be recorded as the old one.
        if (cameraTrigger) return;
        cameraTrigger = other;
        Apply();
    }
    if (RestoreOnTimeout) restorationTimeout = RestoreTimeout;
}

void CameraEvent::OnFrame() {
    // Comes before the idle check, so that a restoring glide goes on after cameraTrigger is
    // cleared.
    if (tween) AdvanceTween();
    if (!cameraTrigger || !RestoreOnTimeout) return;
    restorationTimeout -= Time::Delta();
    if (restorationTimeout < 0) Exit(true, cameraTrigger);
}

void CameraEvent::Apply() {
    const Ref<CameraMode> cameraMode = CameraManager::Instance()->GetCurrentCameraMode();
    // The configuration is kept, so that Restore writes to the same one even if another camera
    // mode is current by then. Without a key there is none, and parameter and mode changes do
    // nothing.
    config = StringParam0.empty() ? Ref<Config>() : cameraMode->Configuration();
    if (config) oldMode = config->GetCurrentMode();

    switch (Type) {
        case EventType::Effect: EffectManager::Instance()->Create(CameraEffect)->Play(); break;
        case EventType::ConfigParam: ChangeParam(); break;
        case EventType::ConfigMode: paramChanged = config && config->SetCameraMode(StringParam0); break;
        case EventType::LookAt:
            if (HasLookAtObjects()) oldCameraMode = cameraMode->Type();
            break;
        case EventType::CustomMessage: Send(StringParam0); break;
    }
}

// With only RestoreOnTimeout set, leaving early does nothing: the zone stays held until the
// countdown ends. With neither option set, the zone is freed and the change stays.
void CameraEvent::Exit(bool onTimeout, Ref<Collider> other) {
    if (!RestoreOnExit && !RestoreOnTimeout) {
        cameraTrigger = {};
    } else if (onTimeout || (RestoreOnExit && other == cameraTrigger)) {
        cameraTrigger = {};
        Restore();
    }
}

void CameraEvent::Restore() {
    switch (Type) {
        case EventType::Effect: break;
        case EventType::ConfigParam:
            if (config && oldValue) Write(*oldValue);
            break;
        case EventType::ConfigMode:
            if (config && paramChanged) config->SetCameraMode(oldMode);
            break;
        case EventType::LookAt:
            if (oldCameraMode && RestoreConfiguration && !RestoreConfigurationName.empty()) {
                CameraManager::Instance()->SetDefaultConfiguration(*oldCameraMode, RestoreConfigurationName);
            }
            break;
        case EventType::CustomMessage: Send(StringParam1); break;
    }
}

void CameraEvent::ChangeParam() {
    if (!config) return;
    oldValue = PresentValue();
    // Someone who comes back in mid-glide must not make the halfway value the one to restore.
    if (tween && tween->config == config && tween->mode == oldMode) oldValue = RangeParam{tween->t1};
    Write(NewValue());
}

Param CameraEvent::NewValue() const {
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return ConfigParamBool;
        case ConfigValue::Range: return RangeParam{ConfigParamFloat};
        case ConfigValue::Vector3: return ConfigParamVector3;
        case ConfigValue::Vector2: return ConfigParamVector2;
        default: return StringParam1;
    }
}

Param CameraEvent::PresentValue() const {
    const std::string& key = StringParam0;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return config->GetBool(oldMode, key);
        case ConfigValue::Range: return RangeParam{config->GetFloat(oldMode, key)};
        case ConfigValue::Vector3: return config->GetVector3(oldMode, key);
        case ConfigValue::Vector2: return config->GetVector2(oldMode, key);
        case ConfigValue::String: return config->GetString(oldMode, key);
        default: return config->GetSelection(oldMode, key);
    }
}

// The value must hold the type that ConfigParamValueType names, or std::get throws; so that field
// must not switch to another type between entry and restoring.
void CameraEvent::Write(const Param& value) {
    const std::string& key = StringParam0;
    switch (ConfigParamValueType) {
        case ConfigValue::Bool: return config->SetBool(oldMode, key, std::get<bool>(value));
        case ConfigValue::Range: {
            const float number = std::get<RangeParam>(value).value;
            return SmoothFloatParams ? SmoothParam(number) : config->SetFloat(oldMode, key, number);
        }
        case ConfigValue::Vector3: return config->SetVector3(oldMode, key, std::get<Vec3>(value));
        case ConfigValue::Vector2: return config->SetVector2(oldMode, key, std::get<Vec2>(value));
        case ConfigValue::String: return config->SetString(oldMode, key, std::get<std::string>(value));
        case ConfigValue::Selection: return config->SetSelection(oldMode, key, std::get<std::string>(value));
    }
}

void CameraEvent::SmoothParam(float target) {
    // Read before the old glide is finished off, because that last step may write the same
    // parameter. The value is then put back, so the new glide starts from where the old one had
    // got to.
    const float start = config->GetFloat(oldMode, StringParam0);
    if (tween) {
        tween->timeout = 0;
        AdvanceTween();
    }
    config->SetFloat(oldMode, StringParam0, start);
    tween = {config, oldMode, StringParam0, start, target, SmoothTimeout};
}

void CameraEvent::AdvanceTween() {
    tween->timeout -= Time::Delta();
    // The share falls from 1 to 0 as time runs out. With 0.5 of 2 seconds left, a glide from 60 to
    // 40 is at 40 + 20 * 0.25 = 45.
    const float value = Lerp(tween->t1, tween->t0, InverseLerp(0, SmoothTimeout, tween->timeout));
    if (tween->config) tween->config->SetFloat(tween->mode, tween->key, value);
    if (tween->timeout <= 0) tween.reset();
}

bool CameraEvent::HasLookAtObjects() const {
    return (LookAtFrom || LookAtTo) && (!LookAtFrom || LookAtFromObject) && (!LookAtTo || LookAtToObject);
}

void CameraEvent::Send(const std::string& message) const {
    if (CustomObject && !message.empty()) CustomObject->SendMessage(message);
}

}  // namespace Game
