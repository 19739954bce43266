/*
 * Turns a pointer's press and release on an object into two separate events, which carry no
 * arguments, so listeners learn nothing about the pointer.
 */
#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace Game {

class ButtonOnDown : public Component, public Ui::PressHandler {
public:
    Event<> OnDownEvents;

    void OnPointerDown(Ui::Pointer& pointer) override { OnDownEvents(); }
};

class ButtonOnUp : public Component, public Ui::PressHandler {
public:
    Event<> OnUpEvents;

    void OnPointerUp(Ui::Pointer& pointer) override { OnUpEvents(); }
};

}  // namespace Game
