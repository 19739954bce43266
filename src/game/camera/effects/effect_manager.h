#pragma once

#include "game/camera/effects/camera_effect.h"
#include "game/core/singleton.h"

namespace Game {

namespace CameraEffects {
enum class Type { Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake };
}

/// Keeps one camera effect of each class, and advances those that play.
class EffectManager : public Component, public Singleton<EffectManager> {
public:
    /// The one on its object, added with default tuning when there is none.
    template <std::derived_from<CameraEffect> T>
    T& Create() {
        T& effect = Host().GetOrAdd<T>();
        effect.Init();
        return effect;
    }
    /// Empty for an unknown type.
    Ref<CameraEffect> Create(CameraEffects::Type effectType);

    void Register(Ref<CameraEffect> cameraEffect);
    void Delete(Ref<CameraEffect> cameraEffect) { std::erase(effects, cameraEffect); }
    void StopAll();
    /// The rig calls it once the camera is placed.
    void PostUpdate();

private:
    void OnCreate() override { ReplaceInstance(); }

    std::vector<Ref<CameraEffect>> effects;
};

}  // namespace Game
