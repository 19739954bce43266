#pragma once

#include "game/camera/input/game_input.h"
#include "game/core/singleton.h"

namespace Game {

/// What the player asks for in this frame, as the camera and the hero read it. One preset writes the slots.
class InputManager : public Component, public Singleton<InputManager> {
public:
    static constexpr float DoubleClickTimeout = 0.25f;

    /// Made below the camera's root when there is none.
    static Ref<InputManager> Instance();

    bool FilterInput = true;  ///< The orbit and strategy presets smooth the mouse's position.
    Game::InputPreset InputPreset = Game::InputPreset::ThirdPerson;  ///< Takes effect at the next update.
    bool MobileInput = false;     ///< `InputWrapper` reads the mobile controls. The first frame sets it...
    bool PrefersDesktop = false;  ///< ...unless this asks for keyboard and mouse.
    bool IsValid = false;         ///< It has been updated at least once.

    const Input& GetInput(InputType type) const { return inputs.at(static_cast<int>(type)); }
    template <class T>
    T GetInput(InputType type, T defaultValue) const {
        const Input& slot = GetInput(type);
        return slot.Valid ? std::get<T>(slot.Value) : defaultValue;
    }
    InputArray& GetInputArray() { return inputs; }

    /// Nothing changes unless a component on this object provides the preset.
    void SetInputPreset(Game::InputPreset preset);
    Ref<GameInput> GetInputPresetCurrent() const { return currInput; }

    /// Not counted: the first to enable a group again does so for all who disabled it.
    void EnableInputGroup(InputGroup group, bool status);
    void ResetInputArray();

    /// The camera rig calls it once a frame, before its mode reads the slots.
    void GameUpdate();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;

    InputArray inputs;
    std::vector<Ref<GameInput>> GameInputs;
    Ref<GameInput> currInput;
};

}  // namespace Game
