#pragma once

// What keyboard, mouse and touch screen do in this frame. Positions are screen pixels from the bottom left.

#include <span>
#include <string>

#include "engine/input/key.h"
#include "engine/math/vector.h"

namespace Engine {

/// However brief a press is, one frame sees it held.
namespace Keys {

bool IsHeld(Key key);
bool WentDown(Key key);
bool WentUp(Key key);
bool AnyWentDown();

/// The UTF-8 text typed in this frame, with '\b' for each backspace. It repeats while a key is held.
const std::string& TypedText();
/// For a text field, in every frame in which it has the caret: keys then stop feeding named axes and buttons.
void ClaimForTyping();

}  // namespace Keys

namespace Mouse {

Vec2 Position();
/// Pixels moved in this frame, also while locked.
Vec2 Delta();
/// Notches turned in this frame; positive is away from the player.
float Wheel();

/// A locked cursor is hidden, stays in the window and points at nothing.
bool IsLocked();
void SetLocked(bool locked);

}  // namespace Mouse

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Cancelled; }

    int Id = 0;  ///< The lowest number that was free when the finger landed.
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 Delta;           ///< Pixels since the last frame.
    float DeltaTime = 0;  ///< Real seconds that `Delta` took.
    int TapCount = 1;     ///< 2 for the second tap of a double tap, and so on.
};

/// Fingers never act as the mouse.
namespace Touchscreen {

/// In order of landing. A touch begins in one frame and is over in a later one, the last in which it is listed.
std::span<const Touch> Touches();
/// Whether the fingers played last: one has landed since the last key or button went down and the mouse last moved.
bool IsInUse();

}  // namespace Touchscreen
}  // namespace Engine
