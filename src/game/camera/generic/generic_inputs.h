#pragma once

#include "game/camera/input/game_input.h"

namespace Game {

/// What the presets of the general-purpose camera modes share.
class GenericInput : public GameInput {
protected:
    static Vec2 Axes(std::string_view horizontal, std::string_view vertical);
    static Vec2 LookStick();
    static Vec2 MouseMotion();
    bool IsMobile() const;
    /// Feeds the filter, so call it once a frame.
    Vec2 SampleMousePosition();

    /// Leaves the slot as it is, and gives false, for a value of zero.
    template <class T>
    static bool SetUnlessZero(InputArray& inputs, InputType type, T value) {
        if (value != T{}) SetInput(inputs, type, value);
        return value != T{};
    }
    /// Pinch and twist; true when the fingers twist.
    static bool ReadTwoFingers(InputArray& inputs);
    void ReadMove(InputArray& inputs);
};

class OrbitInput : public GenericInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(InputArray& inputs) override;

private:
    void ReadDesktop(InputArray& inputs, Vec2 mouse);
    bool DetectDoubleClick();
};

class FPSInput : public GenericInput {
public:
    bool AlwaysAim = false;

    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(InputArray& inputs) override;
};

/// Other code writes the slots, disabled ones too, and they keep their values.
class CustomInput : public GameInput {
public:
    CustomInput() { ResetInputArray = false; }

    InputPreset PresetType() const override { return InputPreset::Custom; }
    void UpdateInput(InputArray&) override {}

    void OnPan(Vec2 pos) { Write(InputType::Pan, pos); }
    void OnZoom(float delta) { Write(InputType::Zoom, delta); }
    void OnRotate(Vec2 rot) { Write(InputType::Rotate, rot); }
    void OnMove(Vec2 axis) { Write(InputType::Move, axis); }
    void OnAim(bool status) { Write(InputType::Aim, status); }
    void OnFire(bool status) { Write(InputType::Fire, status); }
    void OnCrouch(bool status) { Write(InputType::Crouch, status); }
    void OnWalk(bool status) { Write(InputType::Walk, status); }
    void OnSprint(bool status) { Write(InputType::Sprint, status); }
    void OnJump(bool status) { Write(InputType::Jump, status); }
    void OnDie(bool status) { Write(InputType::Die, status); }
    /// Picks the point under the mouse.
    void OnWaypoint();

private:
    static void Write(InputType type, InputValue value);
};

}  // namespace Game
