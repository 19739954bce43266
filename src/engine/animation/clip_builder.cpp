/*
 * Samples keys, or functions of time, at even steps into the lists of an `AnimationClip`. The
 * keyed calls wrap their keys with `Between` and take the same path through `Bake` as the
 * function-based ones. The constructor fixes length and step count first, since baking and event
 * phases depend on them.
 */
#include "engine/animation/clip_builder.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

namespace {

// Sets how far `Easing::Overshoot` goes beyond its goal: at 1.7 the peak is about 1.1, near t =
// 0.58.
constexpr float kOvershoot = 1.7f;

// The returned function refers to `keys` without copying them, so it must be baked while they
// still exist, as the callers here do. Keys must be in order of time for the binary search. Before
// the first key and after the last, the nearest value holds.
template <class T>
ClipBuilder::OverTime<T> Between(const ClipBuilder::Keys<T>& keys) {
    if (keys.empty()) throw std::invalid_argument("A clip's track needs a key");
    return [&keys](float seconds) -> T {
        // Finds the first key strictly later than `seconds`, so at a key's exact time its own
        // value already applies.
        const auto next = std::ranges::upper_bound(keys, seconds, {}, &ClipKey<T>::Time);
        if (next == keys.begin()) return next->Value;
        const ClipKey<T>& last = *std::prev(next);
        if (next == keys.end()) return last.Value;
        return last.Value +
               (next->Value - last.Value) * Eased(next->Arrival, InverseLerp(last.Time, next->Time, seconds));
    };
}

template <class T>
std::vector<T> Compacted(std::vector<T> samples) {
    // One sample means "holds still" to a clip, so a constant list can shrink to it. `samples`
    // must not be empty; `Bake` yields at least two.
    if (std::ranges::all_of(samples, [&](const T& sample) { return sample == samples[0]; })) return {samples[0]};
    return samples;
}

}  // namespace

float Eased(Easing easing, float t) {
    t = Clamp01(t);
    switch (easing) {
        case Easing::Smooth: return SmoothStep(0, 1, t);
        case Easing::Linear: return t;
        case Easing::In: return Square(t);
        case Easing::Out: return 1 - Square(1 - t);
        case Easing::Overshoot: return 1 + Square(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
        // Gives 0 until t reaches 1, then 1.
        case Easing::Step: return std::floor(t);
    }
    return t;
}

// Steps are rounded up, with at least one: 0.25 seconds at 10 samples per second makes 3 steps and
// 4 samples.
ClipBuilder::ClipBuilder(std::string name, float seconds, float samplesPerSecond)
    : intervals(std::max(1, CeilToInt(seconds * samplesPerSecond))) {
    if (!(seconds > 0)) throw std::invalid_argument("Clip " + name + " has no length");
    clip.Name = std::move(name);
    clip.Length = seconds;
}

ClipBuilder& ClipBuilder::Loop(bool loops) {
    clip.Loops = loops;
    return *this;
}

ClipBuilder& ClipBuilder::Move(std::string_view path, const Keys<Vec3>& positions) {
    return MoveBy(path, Between(positions));
}

ClipBuilder& ClipBuilder::Rotate(std::string_view path, const Keys<Vec3>& angles) {
    // Angles are interpolated before they become a quaternion, so a key at 720 degrees really
    // makes two turns.
    return RotateBy(path, [anglesAt = Between(angles)](float seconds) { return Euler(anglesAt(seconds)); });
}

ClipBuilder& ClipBuilder::Scale(std::string_view path, const Keys<Vec3>& scales) {
    TrackAt(path).Scales = Compacted(Bake(Between(scales)));
    return *this;
}

ClipBuilder& ClipBuilder::Drive(std::string_view path, FloatProperty property, const Keys<float>& values) {
    // Each call adds a channel, whereas tracks are found by path and their list replaced.
    clip.Channels.push_back({std::string(path), std::move(property), Compacted(Bake(Between(values)))});
    return *this;
}

ClipBuilder& ClipBuilder::MoveBy(std::string_view path, const OverTime<Vec3>& position) {
    TrackAt(path).Positions = Compacted(Bake(position));
    return *this;
}

ClipBuilder& ClipBuilder::RotateBy(std::string_view path, const OverTime<Quat>& rotation) {
    std::vector<Quat> samples = Bake(rotation);
    for (std::size_t i = 1; i < samples.size(); ++i) {
        // A quaternion and its negative are the same rotation. Matching each sign to the previous
        // sample keeps blends on the short way round, and lets `Compacted` see equal rotations as
        // equal.
        if (glm::dot(samples[i - 1], samples[i]) < 0) samples[i] = -samples[i];
    }
    TrackAt(path).Rotations = Compacted(std::move(samples));
    return *this;
}

ClipBuilder& ClipBuilder::Travel(Vec3 offset, float yaw) {
    // Two samples, start and end, are enough for steady movement.
    clip.RootPath = {{}, {offset, yaw}};
    return *this;
}

ClipBuilder& ClipBuilder::TravelBy(const OverTime<RootMotion>& fromStart) {
    clip.RootPath = Bake(fromStart);
    return *this;
}

ClipBuilder& ClipBuilder::Event(float seconds, std::string message) {
    clip.Events.push_back({Clamp01(seconds / clip.Length), std::move(message)});
    // The clip needs its events in order of phase; the stable sort keeps events of the same moment
    // in the order they were added.
    std::ranges::stable_sort(clip.Events, {}, &AnimationClip::Marker::Phase);
    return *this;
}

// The clip is copied, so further calls on the builder leave earlier results unchanged.
Clip ClipBuilder::Build() const { return std::make_shared<AnimationClip>(clip); }

// The reference holds only until another track is added, which may move the list.
AnimationClip::Track& ClipBuilder::TrackAt(std::string_view path) {
    const auto found = std::ranges::find(clip.Tracks, path, &AnimationClip::Track::Path);
    return found != clip.Tracks.end() ? *found
                                      : clip.Tracks.emplace_back(AnimationClip::Track{.Path = std::string(path)});
}

template <class T>
std::vector<T> ClipBuilder::Bake(const OverTime<T>& value) const {
    std::vector<T> samples;
    samples.reserve(intervals + 1);
    for (int i = 0; i <= intervals; ++i) {
        samples.push_back(value(static_cast<float>(i) / static_cast<float>(intervals) * clip.Length));
    }
    return samples;
}

}  // namespace Engine
