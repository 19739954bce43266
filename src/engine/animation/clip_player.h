#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/animation_clip.h"

namespace Engine {

/// Plays one named clip at a time, for things too simple to need a graph. The last pose stays when a clip ends.
class ClipPlayer : public Animated {
public:
    std::vector<Clip> Clips;
    bool PlaysAutomatically = false;  ///< Starts the first clip whenever this is switched on.

    /// From the start, unless it is already playing. False when there is no such clip.
    bool Play(std::string_view name);
    void Stop() { current = nullptr; }
    bool IsPlaying() const { return current != nullptr; }
    bool IsPlaying(std::string_view name) const { return current && current->Name == name; }

private:
    void OnEnable() override;
    void Animate(float seconds) override;

    Clip current;
    double phase = 0;
};

}  // namespace Engine
