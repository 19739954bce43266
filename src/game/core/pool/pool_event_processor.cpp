/*
 * Keeps a list of callbacks per object and empties it when the object's use ends.
 */
#include "game/core/pool/pool_event_processor.h"

#include <algorithm>

namespace Game {

void PoolEventProcessor::AddBeforeReturnToPoolEvent(Object& object, PoolEvent event) {
    std::vector<PoolEvent>& events = beforeReturnToPoolEvent[object];
    const auto isSame = [&](const PoolEvent& known) {
        // Callbacks built from a plain function have no `Operation`, so they never count as
        // duplicates.
        return known.Operation && known.Operation == event.Operation && known.Target == event.Target;
    };
    if (std::ranges::none_of(events, isSame)) events.push_back(std::move(event));
}

void PoolEventProcessor::InvokeBeforeReturnToPoolEvents(Object& object) {
    // The list is moved out first, so a callback that registers another one cannot disturb this
    // loop.
    const std::vector<PoolEvent> events = std::exchange(beforeReturnToPoolEvent[object], {});
    for (auto event = events.rbegin(); event != events.rend(); ++event) {
        // A nonzero id tells an owner that has died from one that was null from the start.
        const bool ownerIsGone = event->Target.Id() != 0 && !event->Target;
        if (ownerIsGone || !event->Call) continue;
        Guarded(object, "a before-return callback", [&] { event->Call(object); });
    }
    // What a callback registered just now would otherwise run at the end of the next use.
    beforeReturnToPoolEvent.erase(object);
}

}  // namespace Game
