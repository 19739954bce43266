#pragma once

#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Emits and draws particles along its object's z axis: squares that face the camera, or copies of a small mesh.
/// They draw on their own dice, so effects never change the game.
class ParticleSystem : public Renderer {
public:
    /// Each particle takes a value between the two.
    struct Span {
        constexpr Span(float value = 0) : Min(value), Max(value) {}
        constexpr Span(float min, float max) : Min(min), Max(max) {}
        float Min, Max;
    };

    struct Style {
        bool PlaysOnEnable = true;
        bool Loops = false;
        float Duration = 1;  ///< Seconds of emitting.
        int Burst = 0;       ///< Particles at the start of each loop.
        float Rate = 0;      ///< Particles a second.
        int MaxParticles = 300;

        Vec3 Volume;        ///< Size of the ellipsoid in which they begin.
        float Spread = 0;   ///< Degrees from the z axis; 180 is all round.
        Span Speed;         ///< Metres a second.
        Span Lifetime = 1;  ///< Seconds.
        Span Size = 0.3f;   ///< Metres.
        Span Spin;          ///< Degrees a second; a particle that spins also begins at any angle.
        float Gravity = 0;  ///< Share of real gravity; negative rises.
        float Drag = 0;     ///< Share of speed lost a second.
        float Stretch = 0;  ///< Seconds of travel by which a square is drawn out.

        Curve SizeOverLife;                  ///< A factor from birth (0) to death (1); none without keys.
        std::vector<Color> Colors{Color{}};  ///< Evenly spread over its life.
        bool FollowsObject = false;          ///< Otherwise particles stay behind in the world.
        MeshPtr Shape;                       ///< About a metre across; null for squares.
    };

    ParticleSystem(Style style, MaterialPtr material);

    Style Settings;
    float PlaybackSpeed = 1;

    // These also reach the systems on the objects below.
    void Play();
    /// Ends the emitting; the particles live on.
    void Stop();
    void Clear();

    void Emit(int count);
    /// Emitting, or with particles still alive.
    bool IsPlaying() const { return emitting || !particles.empty(); }
    bool IsEmitting() const { return emitting; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// By hand, also while the game is paused.
    void Advance(float seconds);

    Bounds WorldBounds() const override;
    Drawable Prepare(const Viewpoint& viewpoint, float distance) override;

private:
    struct Particle {
        Vec3 Position, Velocity;
        float Age, Lifetime, Size, Angle, Spin;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterAnimation() override { Advance(Time::Delta() * PlaybackSpeed); }

    void Start();
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    float Draw(Span span) { return dice.Range(span.Min, span.Max); }
    Color ColorAt(float life) const;

    std::vector<Particle> particles;
    Random dice;
    Mesh mesh;
    float loopTime = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has built up.
    bool emitting = false;
    bool burstIsDue = false;
};

}  // namespace Engine
