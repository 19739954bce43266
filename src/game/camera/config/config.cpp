/*
 * Keeps the named parameter sets and eases the values in use from one to the next. SetCameraMode
 * freezes the present values as the starting point, and Blend, called once a frame, moves them
 * towards the chosen set. The sets must be loaded before either is of use, and CompleteModes gives
 * each set the keys of "Default" that the easing relies on.
 */
#include "game/camera/config/config.h"

#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"

namespace Game {

void Config::LoadDefault() {
    Params.clear();
    Transitions.clear();
    BuildModes();
    // Gaps are filled before the file is merged, so a value that the file changes in "Default"
    // does not reach the built-in sets that already took a copy.
    CompleteModes();
    Deserialize(DefaultConfigPath());
    currentMode = kDefaultMode;
    currParams = oldParams = Params.at(kDefaultMode);
}

void Config::EnsureLoaded() {
    if (Params.empty()) LoadDefault();
}

void Config::CompleteModes() {
    const ParamTable defaults = Params.at(kDefaultMode);
    for (auto& [mode, table] : Params) {
        if (!Transitions.contains(mode)) Transitions[mode] = kDefaultTransition;
        for (const auto& [key, param] : defaults) {
            if (!table.contains(key)) table[key] = param;
        }
    }
}

void Config::Blend() {
    transitionTime += Time::Delta();
    const auto target = Params.find(currentMode);
    if (target == Params.end()) return;
    const float t = GetTransitionTime(currentMode);
    // The keys are those of "Default" as copied on loading. Both lookups throw on a missing key,
    // which is why CompleteModes has to follow whenever a set is added.
    for (auto& [key, param] : currParams) param = Interpolate(oldParams.at(key), target->second.at(key), t);
    if (t > 0 && t < 1) TransitCallback(currentMode, t);
}

bool Config::SetCameraMode(const std::string& mode) {
    if (mode == currentMode || !Params.contains(mode)) return false;
    // Listeners run before the switch, so GetCurrentMode still gives them the old set.
    TransitionStartCallback(currentMode, mode);
    currentMode = mode;
    transitionTime = 0;
    // Starting from the eased values, not from the old set's own, keeps a change in the middle of
    // a transition from jumping.
    oldParams = currParams;
    return true;
}

float Config::GetTransitionTime(const std::string& mode) const {
    const float duration = Transitions.at(mode);
    // With 0.25 s to ease, 0.1 s gives 0.4. A duration of zero means there at once, and avoids the
    // division.
    return duration > 0 ? std::min(transitionTime / duration, 1.0f) : 1;
}

void Config::AddMode(const std::string& cfgName) {
    if (Params.contains(cfgName))
        throw std::invalid_argument(fmt::format("There is a camera set \"{}\" already", cfgName));
    Params[cfgName] = {};
    CompleteModes();
}

void Config::AddVariant(const std::string& mode, std::initializer_list<std::pair<Key, float>> changes) {
    AddMode(mode);
    // SetFloat ignores a key that the set lacks, so a change counts only for a range that
    // "Default" already holds; its limits stay as they were.
    for (const auto& [key, value] : changes) SetFloat(mode, key, value);
}

// If the set is the current one, Blend no longer finds it and the eased values stay where they
// are.
void Config::DeleteMode(const std::string& cfgName) {
    Params.erase(cfgName);
    Transitions.erase(cfgName);
}

std::string Config::GetSelection(Key mode, Key key) const {
    const auto* const selection = Target<SelectionParam>(mode, key);
    return selection ? selection->value.at(selection->index) : "";
}

void Config::SetSelection(Key mode, Key key, int inputValue) {
    if (const auto* selection = Target<SelectionParam>(mode, key))
        Assign(mode, key, SelectionParam{inputValue, selection->value});
}

void Config::SetSelection(Key mode, Key key, std::string_view inputValue) {
    const int index = TargetOr(mode, key, SelectionParam{}).Find(inputValue);
    if (index >= 0) SetSelection(mode, key, index);
}

void EditableConfig::ToggleLiveEditor() {
    bool closed = false;
    for (const Ref<EditableConfig>& open : Scenes::FindAll<EditableConfig>(Inactive::Include)) {
        if (std::exchange(open->view, false)) closed = true;
    }
    if (closed) return;
    const Ref<CameraManager> rig = CameraManager::InstanceIfAny();
    const Ref<CameraMode> mode = rig ? rig->GetCurrentCameraMode() : nullptr;
    if (auto* const running = dynamic_cast<EditableConfig*>(mode ? mode->Configuration().Get() : nullptr))
        running->view = true;
}

void EditableConfig::OnImmediateInterface() {
    if (view) editor.GUIWindow(*this);
}

void EditableConfig::OnFrame() {
    if (Device::IsDebug() && Keys::WentDown(Engine::Key::S)) SaveTheFile();
}

}  // namespace Game
