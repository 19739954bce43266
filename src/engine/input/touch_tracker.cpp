/*
 * Keeps the touches from landing until the frame after they end. BeginFrame drops those that are
 * over and sets the rest to stationary; Apply then works the new events into them.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

#include "engine/scene/time.h"

namespace Engine {
namespace {

constexpr float kRepeatedTapTime = 0.3f;  ///< Seconds from one landing to the next.
constexpr float kRepeatedTapReach = 60;   ///< Pixels.

}  // namespace

void TouchTracker::BeginFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : touches) {
        touch.Phase = TouchPhase::Stationary;
        touch.Delta = {};
        touch.DeltaTime = Time::RealDelta();
    }
}

bool TouchTracker::Apply(const TouchEvent& event) {
    // A touch that is over no longer matches, so a finger that lands again in the frame of its
    // release starts a new touch with another id.
    const auto touch = std::ranges::find_if(
        touches, [&](const Touch& known) { return !known.IsOver() && fingerOfId[known.Id] == event.Finger; });
    if (touch == touches.end()) {
        if (event.Phase == TouchPhase::Began) Begin(event);
        return true;
    }
    // Any further event of a finger that landed in this frame waits, or Began would be overwritten
    // before it was seen.
    if (touch->Phase == TouchPhase::Began) return false;

    touch->Delta += event.Position - touch->Position;
    touch->Position = event.Position;
    if (event.Phase == TouchPhase::Ended || event.Phase == TouchPhase::Cancelled) {
        touch->Phase = event.Phase;
    } else if (touch->Delta != Vec2{0, 0}) {
        touch->Phase = TouchPhase::Moved;
    }
    return true;
}

std::vector<TouchEvent> TouchTracker::Cancellations() const {
    std::vector<TouchEvent> events;
    for (const Touch& touch : touches) {
        events.push_back({fingerOfId.at(touch.Id), TouchPhase::Cancelled, touch.Position});
    }
    return events;
}

void TouchTracker::Begin(const TouchEvent& event) {
    const bool isRepeat = Time::RealNow() - lastLanding.Time <= kRepeatedTapTime &&
                          Distance(event.Position, lastLanding.Position) <= kRepeatedTapReach;
    // Each landing is compared with the one before, not with the first: three on one spot at 1.0,
    // 1.2 and 1.4 seconds count 1, 2, 3.
    lastLanding = {event.Position, Time::RealNow(), isRepeat ? lastLanding.TapCount + 1 : 1};

    const int id = LowestFreeId();
    fingerOfId[id] = event.Finger;
    touches.push_back({.Id = id, .Position = event.Position, .TapCount = lastLanding.TapCount});
}

int TouchTracker::LowestFreeId() const {
    // Touches that are over keep their id while listed. With 0 and 2 taken, the next finger gets
    // 1.
    int id = 0;
    while (std::ranges::count(touches, id, &Touch::Id) > 0) ++id;
    return id;
}

}  // namespace Engine
