#pragma once

#include "game/camera/input/game_input.h"

namespace Game {

/// The game's own preset: it reads what the control panels and the keys feed.
class ThirdPersonInput : public GameInput {
public:
    InputPreset PresetType() const override { return InputPreset::ThirdPerson; }
    void UpdateInput(InputArray& inputs) override;
};

}  // namespace Game
