#pragma once

#include "game/game.h"

namespace Engine::Ui {
class Text;
}

namespace Game {

/// Cycles through camera objects, and names the active one.
class CameraSwitch : public Component {
public:
    std::vector<Ref<Object>> objects;
    Ref<Ui::Text> text;

    void NextCamera();

private:
    void OnEnable() override { ShowName(); }
    void ShowName();

    std::size_t currentActiveObject = 0;
};

}  // namespace Game
