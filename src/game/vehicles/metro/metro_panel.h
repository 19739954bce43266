#pragma once

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Engine {
class Animator;
}

namespace Game {

class MenuPanelManager;
class Metro;
class MetroManager;
class Player;

/// The paused map of the stations, on which the hero chooses where to come up.
class MetroPanel : public Component {
public:
    /// Also while it is hidden, as it mostly is.
    static Ref<MetroPanel> Instance();

    /// How the chosen station's mark pulses.
    struct AnimationSetup {
        float Scale = 2;
        Color StartColor = Colors::White, EndColor = Colors::White;
        float timePerFrame = 2;  ///< Seconds of one pulse.
    };

    TexturePtr MenuMapSprite, MetroMapSprite;
    float NormalScale = 1;
    Ref<Animator> MetroPaneleAnimator;
    Ref<MenuPanelManager> MenuManager;
    AnimationSetup AnimationSettings;

    void Open();
    /// Colours the marks: where he is, where he goes, and the rest.
    void CheckSelected();
    void AnimateMetro();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { AnimateMetro(); }

    Ref<MetroManager> manager;
    Ref<Metro> animatedMetro;
    float timer = 0;
    Ref<Player> player;
};

}  // namespace Game
