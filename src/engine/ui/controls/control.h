#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace Engine::Ui {

/// Base of what the player operates. It shows hover, press and disabled by tinting everything below it.
class Control : public Component, public PressHandler {
public:
    struct Look {
        Color Tint;
        float Scale = 1;  ///< Drawn about its centre; the rectangle stays as it is.
    };

    bool Interactable = true;
    Look Resting;  ///< Usable, with no pointer on it.
    Look Hovered{{1.14f, 1.14f, 1.14f}};
    Look Pressed{{0.84f, 0.84f, 0.84f}};
    Look Disabled{{0.8f, 0.8f, 0.8f, 0.4f}};

    /// Live, interactable and in no group that forbids it.
    bool IsUsable() const;
    bool IsPressed() const { return presses > 0; }
    /// Eased between the states.
    const Look& CurrentLook() const { return look; }

    void OnPointerDown(Pointer& pointer) override { ++presses; }
    void OnPointerUp(Pointer& pointer) override { presses = std::max(0, presses - 1); }
    void OnHover(bool isOver) override { isHovered = isOver; }

protected:
    void OnEnable() override;

private:
    void OnAfterAnimation() override;
    Look WantedLook() const;

    Look look;
    int presses = 0;
    bool isHovered = false;
};

}  // namespace Engine::Ui
