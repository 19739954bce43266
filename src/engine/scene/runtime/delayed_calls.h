#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// All components' delayed and repeating calls, in one heap by due time.
class DelayedCalls {
public:
    static DelayedCalls& Current();

    /// A period of 0 means once.
    void Schedule(Component& owner, int group, float delay, float period, std::function<void()> action);
    void RunDue();

private:
    struct Call {
        double DueTime;
        std::uint64_t Sequence;
        Ref<Component> Owner;
        int Group;
        int Round;
        float Period;
        std::function<void()> Action;
    };

    static bool IsLater(const Call& a, const Call& b);
    void Push(Call call);
    void Run(Call call);

    std::vector<Call> heap;
    /// Scheduled since the last run began. They wait, so a call that schedules itself at once cannot hang the frame.
    std::vector<Call> fresh;
    std::uint64_t lastSequence = 0;
};

}  // namespace Engine
