#pragma once

#include "engine/render/material.h"
#include "game/core/singleton.h"

namespace Game {

/// A plain upright bar for test scenes.
class HealthBar : public Component, public Singleton<HealthBar> {
public:
    float PosX = 0;  ///< Share of the screen's width.
    float PosY = 0;  ///< Share of its height, from the top.
    TexturePtr HealthBarFull;
    TexturePtr HealthBarEmpty;

    /// From 0 to 100.
    void SetHealth(float newHealth) { health = newHealth < 0 ? kSliver : newHealth; }
    /// Pixels from the top left.
    Rect FilledArea() const;

private:
    static constexpr float kSliver = 0.1f;

    void OnCreate() override { ReplaceInstance(); }
    void OnImmediateInterface() override;
    Rect WholeArea() const;

    float health = 0;
};

}  // namespace Game
