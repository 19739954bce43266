#include "engine/device/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "engine/scene/time.h"

namespace Engine {

float FramePacer::WaitForNextFrame() {
    using FloatSeconds = std::chrono::duration<float>;
    constexpr auto kPeriod = std::chrono::round<Clock::duration>(FloatSeconds(Time::kNominalFrame));

    // Counting from the last due time keeps oversleeping from adding up; a late frame is not made up for by a burst.
    due = std::max(due + kPeriod, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return FloatSeconds(now - std::exchange(lastFrame, now)).count();
}

}  // namespace Engine
