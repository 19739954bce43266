#pragma once

#include "game/economy/stats/character_stat.h"

namespace Engine {
class Animator;
}
namespace Engine::Ui {
class Image;
class Slider;
class Text;
}  // namespace Engine::Ui

namespace Game {

class StatBar : public CharacterStatDisplay {
public:
    bool DoSetColor = false;
    Color BarColor;
    float fillAmountPercent = 1;  ///< The slider's value when the stat is full.
    Ref<Ui::Slider> slider;       ///< Its own unless set.
    bool DoBlink = true;
    Ref<Animator> BlinkingAnimator;  ///< The first among the children unless set.

    void OnChanged(float amount) override;
    /// A hidden bar blinks when it next shows.
    void Blink(Color color);
    void BlinkRed() { Blink(Colors::Red); }
    void BlinkGreen() { Blink(Colors::Green); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void UpdateDisplayValue() override;
    Ref<Ui::Slider> Slider();
    void PaintFill();

    Ref<Ui::Image> blinkingImage;
    bool delayedBlink = false;
};

class StatText : public CharacterStatDisplay {
public:
    Ref<Ui::Text> text;  ///< Its own unless set.

    void OnChanged(float) override {}

private:
    void UpdateDisplayValue() override;
};

}  // namespace Game
