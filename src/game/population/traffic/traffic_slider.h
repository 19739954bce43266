#pragma once

#include "game/game.h"

namespace Engine::Ui {
class Slider;
}

namespace Game {

/// Ties the slider on its object to how many cars and people the streets hold.
class TrafficSlider : public Component {
public:
    static inline Ref<Ui::Slider> DensitySlider;

    /// Shows the stored count on the slider, if there is one.
    static void UpdteValue();
    void ChangeDensity(float value);

private:
    void OnCreate() override;
    void OnStart() override { UpdteValue(); }
};

}  // namespace Game
