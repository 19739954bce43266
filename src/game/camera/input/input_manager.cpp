/*
 * Owns the slots that hold the player's wishes and keeps one GameInput preset filling them.
 * OnCreate prepares the slots and collects the presets on its object. From then on GameUpdate
 * clears the slots, follows a changed InputPreset and lets the current preset write.
 */
#include "game/camera/input/input_manager.h"

#include "game/camera/camera_instance.h"
#include "game/camera/input/input_wrapper.h"
#include "game/camera/input/mobile/mobile_controls.h"

namespace Game {
namespace {

bool IsInGroup(InputType type, InputGroup group) {
    switch (group) {
        case InputGroup::CameraMove: return type <= InputType::Aim;
        case InputGroup::Character: return type >= InputType::Fire && type <= InputType::Ballonthrow;
        case InputGroup::All: return true;
        default: return false;
    }
}

}  // namespace

Ref<InputManager> InputManager::Instance() {
    if (const Ref<InputManager> known = InstanceIfAny()) return known;
    return CameraInstance::CreateInstance<InputManager>("CameraInput");
}

void InputManager::OnCreate() {
    ReplaceInstance();
    // EnableInputGroup picks slots by Type, and they all start out as Pan, so the types must be
    // set before it runs.
    for (int index = 0; Input & slot : inputs) slot.Type = static_cast<InputType>(index++);
    GameInputs = Host().GetAll<GameInput>();
    SetInputPreset(InputPreset);
    EnableInputGroup(InputGroup::All, true);
}

void InputManager::OnStart() {
    if (PrefersDesktop) return;
    MobileInput = true;
    Mobile::MobileControls& touchControls = *Mobile::MobileControls::Instance();
    touchControls.Host().SetActive(true);
    touchControls.SetEnabled(true);
}

void InputManager::SetInputPreset(Game::InputPreset preset) {
    const auto found =
        std::ranges::find_if(GameInputs, [&](auto& input) { return input && input->PresetType() == preset; });
    // If the InputPreset field names a preset that is not found, the current one stays in use and
    // GameUpdate tries again at each update.
    if (found == GameInputs.end()) return;
    currInput = *found;
    InputPreset = preset;
}

void InputManager::EnableInputGroup(InputGroup group, bool status) {
    for (Input& slot : inputs) {
        if (IsInGroup(slot.Type, group)) slot.Enabled = status;
    }
}

void InputManager::ResetInputArray() {
    // The old Value stays behind, so code that reads the array directly has to check Valid.
    for (Input& slot : inputs) slot.Valid = false;
}

void InputManager::GameUpdate() {
    *InputWrapper::Mobile = MobileInput;
    const bool isFirstUpdate = !std::exchange(IsValid, true);

    // Presets skip some zero values instead of writing them, so without this a zoom from the last
    // frame would act again.
    if (!currInput || currInput->ResetInputArray) ResetInputArray();
    if (!currInput || currInput->PresetType() != InputPreset) SetInputPreset(InputPreset);
    if (currInput) {
        currInput->UpdateInput(inputs);
    } else if (isFirstUpdate) {
        Log::Warning("{} has no input preset, so nothing is read", Host().Path());
    }
}

void InputManager::OnApplicationPause(bool paused) {
    // The slots were last read before the game stood still (a full-screen advert, a minimised window); a key let go
    // meanwhile must not act once more in the first step after it.
    if (!paused && IsValid) GameUpdate();
}

}  // namespace Game
