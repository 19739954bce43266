/*
 * Turns the touchscreen's touches into a fixed row of slots, one for each finger id, that remember
 * where the finger landed and how long it has been down. The slots change only in the scan, so
 * whoever reads them between two scans sees the same state.
 */
#include "game/camera/input/mobile/touch_processor.h"

#include <algorithm>

#include "engine/input/input.h"

namespace Game::Mobile {

void SimTouch::ScanInput() {
    const std::span<const Touch> all = Touchscreen::Touches();
    const auto touch = std::ranges::find(all, FingerId, &Touch::Id);
    if (touch == all.end()) {
        // A finger that is simply gone still gets one frame of `End` before its slot turns
        // `Invalid`.
        Status = IsLive() && Status != TouchStatus::End ? TouchStatus::End : TouchStatus::Invalid;
        return;
    }

    if (touch->Phase == TouchPhase::Began) StartPosition = lastPosition = touch->Position;
    Position = touch->Position;
    DeltaPosition = Position - lastPosition;
    DeltaTime = touch->DeltaTime;
    TapCount = touch->TapCount;

    if (touch->Phase == TouchPhase::Began) {
        Status = TouchStatus::Start;
        PressTime = 0;
    } else if (touch->IsOver()) {
        Status = touch->Phase == TouchPhase::Ended ? TouchStatus::End : TouchStatus::Invalid;
    } else {
        Status = Length(DeltaPosition) > MoveThreshold ? TouchStatus::Moving : TouchStatus::Stationary;
        // The reference point moves only with a real move, so a slow drag adds up: with a
        // threshold of 1, steps of 0.4 pass it on the third frame, at 1.2.
        if (Status == TouchStatus::Moving) lastPosition = Position;
        PressTime += Time::Delta();
    }
}

TouchProcessor::TouchProcessor(int n) {
    // Slot and finger id are the same number, which lets `LiveTouch` use the id as an index.
    for (int id = 0; id < n; ++id) touches.push_back({.FingerId = id});
}

void TouchProcessor::ScanInput() {
    for (SimTouch& touch : touches) touch.ScanInput();
}

int TouchProcessor::GetActiveTouchCount() const {
    return static_cast<int>(std::ranges::count_if(touches, &SimTouch::IsLive));
}

}  // namespace Game::Mobile
