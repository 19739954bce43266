#pragma once

#include <string>

#include "game/core/singleton.h"

namespace Engine::Ui {
class Rectangle;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// A tooltip that opens beside an interface element, towards the middle of the screen, for a few seconds.
class UIDescriptor : public Component, public Singleton<UIDescriptor> {
public:
    Ref<Ui::Rectangle> Container;  ///< What shows and hides.
    Ref<Ui::Text> DescriptionText;

    /// Seconds of real time, so that it also closes while the game is paused.
    void ShowInfo(Ui::Rectangle& shown, const std::string& description, float showedTime);
    void HideInfo();

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnDisable() override { HideInfo(); }
    Routine HideAfter(float seconds);

    RoutineHandle timer;
};

}  // namespace Game
