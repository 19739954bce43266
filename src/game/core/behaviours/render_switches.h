#pragma once

#include "game/game.h"

namespace Engine {
class Light;
class ParticleSystem;
}  // namespace Engine

namespace Game {

/// Gives its renderer a sorting order.
class SetSortOrder : public Component {
public:
    int layerID = 8;

private:
    void OnStart() override;
};

/// Takes the characters out of a light and puts them back.
class ChangeCullingMask : public Component {
public:
    Ref<Light> directionalLight;

    void RemoveCharacterLayer();
    void AddCharacterLayer();
};

/// Keeps the particles on its object moving while the game is paused.
class UnscaledTimeParticle : public Component {
    void OnEnable() override;
    void OnFrame() override;

    Ref<ParticleSystem> m_ParticleSystem;
};

}  // namespace Game
