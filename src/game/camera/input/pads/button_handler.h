#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace Game {

/// Presses named buttons, and lets go of them when it is disabled. With a `Name`, it holds that button while a
/// pointer is down on it.
class ButtonHandler : public Component, public Ui::PressHandler {
public:
    explicit ButtonHandler(std::string name = {}) : Name(std::move(name)) {}

    std::string Name;

    void SetDownState(const std::string& name);
    void SetUpState(const std::string& name);

    void OnPointerDown(Ui::Pointer& pointer) override;
    void OnPointerUp(Ui::Pointer& pointer) override { SetUpState(Name); }

private:
    void OnDisable() override;

    std::vector<std::string> held;
};

}  // namespace Game
