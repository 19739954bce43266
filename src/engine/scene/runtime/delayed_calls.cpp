#include "engine/scene/runtime/delayed_calls.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/scene/runtime/clock.h"

namespace Engine {

DelayedCalls& DelayedCalls::Current() {
    static PerRun<DelayedCalls> calls;
    return *calls;
}

void DelayedCalls::Schedule(Component& owner, int group, float delay, float period, std::function<void()> action) {
    Component::CallGroup& calls = owner.callGroups[group];
    ++calls.Pending;
    const double dueTime = theClock.Now() + (delay > 0 ? delay : 0);
    fresh.push_back({dueTime, ++lastSequence, owner, group, calls.Round, period, std::move(action)});
}

void DelayedCalls::RunDue() {
    for (Call& call : fresh) Push(std::move(call));
    fresh.clear();
    while (!heap.empty() && theClock.HasReached(heap.front().DueTime)) {
        std::ranges::pop_heap(heap, IsLater);
        Call call = std::move(heap.back());
        heap.pop_back();
        Run(std::move(call));
    }
}

bool DelayedCalls::IsLater(const Call& a, const Call& b) {
    return std::tie(a.DueTime, a.Sequence) > std::tie(b.DueTime, b.Sequence);
}

void DelayedCalls::Push(Call call) {
    heap.push_back(std::move(call));
    std::ranges::push_heap(heap, IsLater);
}

void DelayedCalls::Run(Call call) {
    constexpr float kShortestPeriod = 1e-4f;
    if (!call.Owner) return;
    Component::CallGroup& calls = call.Owner->callGroups[call.Group];
    if (calls.Round != call.Round) return;

    const bool repeats = call.Period > 0;
    if (!repeats) --calls.Pending;
    Guarded(call.Owner, "a delayed call", call.Action);
    if (!repeats) return;
    call.DueTime += std::max(call.Period, kShortestPeriod);
    Push(std::move(call));
}

}  // namespace Engine
