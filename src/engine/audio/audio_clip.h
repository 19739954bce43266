#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/math/curve.h"

namespace Engine {

/// Frames a second, of every clip and of the loopback mix.
inline constexpr int kSampleRate = 44100;

/// A named sound of known length: a cheap handle that may be empty. It holds the recipe, not the samples; those are
/// made only when a device is about to play them.
class AudioClip {
public:
    /// Fills interleaved samples, -1 to 1, that start out silent. It runs on any thread, so it touches no game state.
    using Maker = std::function<void(std::span<float> samples)>;

    /// Makes a tone swell and fade around its level.
    struct Vibrato {
        float Period = 0.1f;  ///< Seconds.
        float Depth = 1;      ///< At 1 the troughs are silent.
    };

    AudioClip() = default;
    /// One channel or two; only one can be placed in the world.
    AudioClip(std::string name, float seconds, int channels, Maker maker);

    /// A tone that lasts until the last key of `volume`. `period` gives the seconds that one wave takes.
    static AudioClip FromCurves(std::string name, Curve volume, Curve period, std::vector<Vibrato> vibrato = {});

    explicit operator bool() const { return recipe != nullptr; }
    bool operator==(const AudioClip&) const = default;
    auto operator<=>(const AudioClip& other) const { return Id() <=> other.Id(); }

    /// An empty clip has no name and lasts 0 seconds.
    const std::string& Name() const;
    float Length() const;
    int Channels() const;
    int FrameCount() const;

    /// Runs the recipe, anew on every call.
    std::vector<float> Render() const;

private:
    struct Recipe;

    int Id() const;

    std::shared_ptr<const Recipe> recipe;
};

}  // namespace Engine
