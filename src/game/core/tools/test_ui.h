#pragma once

#include "game/game.h"

namespace Game {

/// Loads the interface for measuring: a stream of log messages and two spinning objects, each switched on its own.
class TestUI : public Component {
public:
    Ref<Object> UIObject;
    Ref<Object> UIObjectOnCanvas;

    void Work() { work = !work; }
    void Rotate() { rotate = !rotate; }
    void RotateCanvas() { rotateCanvas = !rotateCanvas; }

private:
    void OnFrame() override;

    bool work = false;
    bool rotate = false;
    bool rotateCanvas = false;
    float timer = 0;
};

}  // namespace Game
