/*
 * Keeps a component's routines and delayed calls, and leaves the timing and life cycle to the
 * runtime classes. Calls are grouped by method, and the scheduler gets a group's index in
 * `callGroups`, so groups are reset in place and never removed here.
 */
#include "engine/scene/component.h"

#include <algorithm>

#include "engine/scene/runtime/delayed_calls.h"
#include "engine/scene/runtime/lifecycle.h"
#include "engine/scene/runtime/routine_runner.h"

namespace Engine {

void Component::SetEnabled(bool value) {
    // Before creation only the flag changes; `Lifecycle` hears of real changes to created
    // components.
    if (std::exchange(enabled, value) != value && created) Lifecycle::Current().Sync(*this);
}

void Component::DestroyComponent(float delay) { Lifecycle::Current().ScheduleDestruction({}, this, delay); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (host->IsActive()) return Detail::RoutineRunner::Start(*this, routine.Release());
    Log::Warning("A routine cannot start on the inactive {}", Describe());
    return {};
}

void Component::Adopt(RoutineHandle routine) {
    // Dropping finished handles here keeps the list from growing with every routine ever started.
    std::erase_if(routines, [](const RoutineHandle& known) { return !known.IsRunning(); });
    routines.push_back(routine);
}

void Component::StopAllRoutines() {
    // The member list is emptied first, so a routine adopted while others stop does not disturb
    // this loop.
    for (const RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void Component::ScheduleCall(float delay, float period, MethodKey method, std::function<void()> action) {
    const auto group = std::ranges::find(callGroups, method, &CallGroup::Method) - callGroups.begin();
    if (group == std::ssize(callGroups)) callGroups.push_back({.Method = method});
    DelayedCalls::Current().Schedule(*this, static_cast<int>(group), delay, period, std::move(action));
}

void Component::CancelCalls(MethodKey method) {
    const auto group = std::ranges::find(callGroups, method, &CallGroup::Method);
    // With round 2 and three calls pending, this leaves round 3 and none pending.
    if (group != callGroups.end()) *group = {.Method = method, .Round = group->Round + 1};
}

void Component::CancelAllCalls() {
    for (const CallGroup& group : callGroups) CancelCalls(group.Method);
}

bool Component::HasPendingCalls(MethodKey method) const {
    const auto group = std::ranges::find(callGroups, method, &CallGroup::Method);
    return group != callGroups.end() && group->Pending > 0;
}

std::string Component::Describe() const {
    return fmt::format("{} on \"{}\"", Tracked::Describe(), host ? host->Path() : "");
}

}  // namespace Engine
