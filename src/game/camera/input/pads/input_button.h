#pragma once

#include "engine/ui/controls/button.h"
#include "game/camera/input/controls.h"
#include "game/game.h"

namespace Game {

/// Clicks the button on its object when a named button goes down: that is how a key works it.
class InputButton : public Component {
public:
    explicit InputButton(std::string name = {}) : InputButtonName(std::move(name)) {}

    std::string InputButtonName;

private:
    void OnFrame() override {
        if (Controls::GetButtonDown(InputButtonName)) Get<Ui::Button>()->Clicked();
    }
};

}  // namespace Game
