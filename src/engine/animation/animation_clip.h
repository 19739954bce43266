#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/rotation.h"

namespace Engine {

class Object;

/// A number that clips can drive, such as a group's alpha. Channels of one name on one object blend.
///
///     const FloatProperty kGlow{"glow", [](Object& lamp, float value) { lamp.Get<Light>()->Intensity = value; }};
struct FloatProperty {
    std::string Name;
    std::function<void(Object&, float)> Write;
};

/// Movement of the animated object itself, along the axes it had when the movement began.
struct RootMotion {
    Vec3 Offset;
    float Yaw = 0;  ///< Degrees.

    RootMotion Then(const RootMotion& next) const;
};

/// Poses over time, made by `ClipBuilder` and shared as a `Clip`.
///
/// Every list of samples is spread evenly from the start to the end: an empty one animates nothing, and a single
/// sample holds still. A phase is time in lengths of the clip; it wraps in a loop and is clamped otherwise.
struct AnimationClip {
    struct Track {
        std::string Path;  ///< See `FindAnimated`.
        std::vector<Vec3> Positions;
        std::vector<Quat> Rotations;
        std::vector<Vec3> Scales;
    };
    struct Channel {
        std::string Path;
        FloatProperty Property;
        std::vector<float> Values;
    };
    /// Reaches `Component::OnMessage` on the animated object.
    struct Marker {
        float Phase = 0;
        std::string Message;
    };

    /// The phase within one pass, from 0 to 1.
    float Wrap(float phase) const;
    RootMotion RootMotionBetween(float fromPhase, float toPhase) const;
    /// Appends the messages passed on the way, once for each pass; backwards too.
    void CollectEvents(double fromPhase, double toPhase, std::vector<std::string>& messages) const;
    /// Poses `root` and its children without an animator.
    void ApplyTo(Object& root, float phase = 0) const;

    std::string Name;
    float Length = 1;  ///< Seconds.
    bool Loops = false;
    std::vector<Track> Tracks;
    std::vector<Channel> Channels;
    std::vector<RootMotion> RootPath;  ///< From the clip's start.
    std::vector<Marker> Events;        ///< In order of phase.
};

using Clip = std::shared_ptr<const AnimationClip>;

/// The object that a clip's path names. An empty path is `root`. The path's first name may lie at any depth, so one
/// clip fits a skeleton whether or not a model object stands between it and the animator.
Ref<Object> FindAnimated(Object& root, std::string_view path);

}  // namespace Engine
