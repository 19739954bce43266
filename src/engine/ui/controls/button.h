#pragma once

#include "engine/ui/controls/control.h"

namespace Engine::Ui {

class Button : public Control {
public:
    /// Raising it from code runs the actions whether or not the button is usable.
    Event<> Clicked;

    /// As the player would: nothing happens unless it is usable.
    void Click() {
        if (IsUsable()) Clicked();
    }

    void OnPointerClick(Pointer& pointer) override { Click(); }
};

}  // namespace Engine::Ui
