#pragma once

#include "game/core/singleton.h"

// One set of emitters serves every hit of its kind: it is moved to the place and played.

namespace Engine {
class AudioClip;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class BaseHitEffect : public Component {
public:
    virtual void Emit(Vec3 position);

protected:
    BaseHitEffect() = default;
    void OnCreate() override;

private:
    std::vector<Ref<ParticleSystem>> emmiters;
};

/// An effect of which a scene has one.
template <class T, class Base = BaseHitEffect>
class SharedHitEffect : public Base, public Singleton<T> {
private:
    void OnCreate() override {
        Base::OnCreate();
        this->ReplaceInstance();
    }
};

class BaseBloodEffect : public BaseHitEffect {
public:
    std::vector<Template> BloodSFXPrefabs;  ///< One is shown, at random; without any, the emitters play.
    float DestructPrefabTime = 5;           ///< Seconds.

    void Emit(Vec3 position) override;
};

class BloodHitEffect : public SharedHitEffect<BloodHitEffect, BaseBloodEffect> {};
class BloodSFX : public SharedHitEffect<BloodSFX, BaseBloodEffect> {};
class SparksSFX : public SharedHitEffect<SparksSFX> {};
class WaterSpraySFX : public SharedHitEffect<WaterSpraySFX> {};

class SparksHitEffect : public SharedHitEffect<SparksHitEffect> {
public:
    std::vector<Ref<ParticleSystem>> m_Particles;
    int countEmit = 1;  ///< Particles from each system.

    void Emit(Vec3 position) override;
};

/// The streak of a bullet.
class TraceSFX : public SharedHitEffect<TraceSFX> {
public:
    using BaseHitEffect::Emit;
    void Emit(Vec3 position, Vec3 direction);
};

class ExplosionSFX : public SharedHitEffect<ExplosionSFX> {
public:
    float PrefabDestructTime = 3;  ///< Seconds.

    using BaseHitEffect::Emit;
    /// Without a template its own emitters play, and without a clip the usual bang.
    void Emit(Template explosionPrefab, Vec3 position, const AudioClip& sound, float volume = 1);
};

}  // namespace Game
