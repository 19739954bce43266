#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Base of the components that run in the frame's animation phase, in the order in which they were switched on.
class Animated : public Component {
public:
    float Speed = 1;                ///< Of playback; 0 holds the pose.
    bool UsesUnscaledTime = false;  ///< Goes on while the game is paused, as menus must.

protected:
    void OnEnable() override;

private:
    friend class AnimationSystem;

    /// `seconds` is the frame's length, not yet multiplied by `Speed`.
    virtual void Animate(float seconds) = 0;

    bool listed = false;
};

}  // namespace Engine
