#pragma once

#include "engine/animation/animation_clip.h"

namespace Engine {

/// How a key is reached from the one before.
enum class Easing {
    Smooth,  ///< Soft start and soft end.
    Linear,
    In,         ///< Gathers speed and arrives at once: a blow, a fall.
    Out,        ///< Leaves at once and settles.
    Overshoot,  ///< Goes a little too far and comes back.
    Step,       ///< Holds the old value until the key's time.
};

/// The share of the way covered after the share `t` of the time.
float Eased(Easing easing, float t);

template <class T>
struct ClipKey {
    float Time = 0;  ///< Seconds.
    T Value{};
    Easing Arrival = Easing::Smooth;
};

/// Bakes keys, or functions of the time in seconds, into a clip. All values are local to the target's parent.
///
///     Clip open = ClipBuilder("Open", 0.6f).Rotate("Door", {{0, kZero}, {0.6f, {0, 70, 0}}}).Event(0.6f, "Opened");
class ClipBuilder {
public:
    template <class T>
    using Keys = std::vector<ClipKey<T>>;
    template <class T>
    using OverTime = std::function<T(float seconds)>;

    ClipBuilder(std::string name, float seconds, float samplesPerSecond = 60);

    ClipBuilder& Loop(bool loops = true);

    ClipBuilder& Move(std::string_view path, const Keys<Vec3>& positions);
    /// Euler angles in degrees, so a key may lie several turns from the last.
    ClipBuilder& Rotate(std::string_view path, const Keys<Vec3>& angles);
    ClipBuilder& Scale(std::string_view path, const Keys<Vec3>& scales);
    ClipBuilder& Drive(std::string_view path, FloatProperty property, const Keys<float>& values);

    ClipBuilder& MoveBy(std::string_view path, const OverTime<Vec3>& position);
    ClipBuilder& RotateBy(std::string_view path, const OverTime<Quat>& rotation);

    /// Steady root motion: the whole way and turn of one pass.
    ClipBuilder& Travel(Vec3 offset, float yaw = 0);
    ClipBuilder& TravelBy(const OverTime<RootMotion>& fromStart);

    ClipBuilder& Event(float seconds, std::string message);

    Clip Build() const;
    operator Clip() const { return Build(); }

private:
    AnimationClip::Track& TrackAt(std::string_view path);
    template <class T>
    std::vector<T> Bake(const OverTime<T>& value) const;

    AnimationClip clip;
    int intervals;
};

}  // namespace Engine
