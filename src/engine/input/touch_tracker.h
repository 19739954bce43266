#pragma once

#include <map>
#include <vector>

#include "engine/input/input_event.h"

namespace Engine {

/// Gives fingers their small ids, phases and tap counts.
class TouchTracker {
public:
    std::span<const Touch> Touches() const { return touches; }

    void BeginFrame();
    /// False when the event has to wait for the next frame.
    bool Apply(const TouchEvent& event);
    /// The events that would take every finger off the screen.
    std::vector<TouchEvent> Cancellations() const;

private:
    struct Landing {
        Vec2 Position;
        float Time = 0;
        int TapCount = 0;
    };

    void Begin(const TouchEvent& event);
    int LowestFreeId() const;

    std::vector<Touch> touches;
    std::map<int, std::int64_t> fingerOfId;
    Landing lastLanding;
};

}  // namespace Engine
