#pragma once

#include <span>

#include "game/game.h"

namespace Game::Mobile {

enum class TouchStatus { Invalid, Start, Stationary, Moving, End };

/// Follows whichever finger has its id. Positions are pixels from the bottom left.
struct SimTouch {
    static constexpr float MoveThreshold = 0.5f;  ///< Pixels.

    void ScanInput();
    bool IsLive() const { return Status != TouchStatus::Invalid; }

    int FingerId = 0;
    TouchStatus Status = TouchStatus::Invalid;
    Vec2 Position;
    Vec2 StartPosition;
    Vec2 DeltaPosition;  ///< Since it last counted as moving.
    int TapCount = 0;
    float DeltaTime = 0;
    float PressTime = 0;  ///< Seconds since it landed.
    Vec2 lastPosition;
};

/// The first few fingers, each in the slot of its id.
class TouchProcessor {
public:
    explicit TouchProcessor(int n);

    void ScanInput();
    int GetActiveTouchCount() const;
    const SimTouch& GetTouch(int index) const { return touches.at(index); }
    std::span<const SimTouch> Touches() const { return touches; }

private:
    std::vector<SimTouch> touches;
};

}  // namespace Game::Mobile
