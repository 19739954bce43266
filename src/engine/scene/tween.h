#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    Shake,  ///< Out to the target, as far the other way, and back to the start.
};

/// How far along a tween is when the share `t` of its time has passed.
float Eased(Ease ease, float t);

enum class Loop { Restart, PingPong };

/// A change over scaled time, applied after the frame hooks. It ends with its object; keep it as a `Ref<Tween>`.
///
///     Tweens::Move(crate, landing, 2).WithEase(Ease::OutQuad).Then(this, [this] { Open(); });
class Tween : public Tracked {
public:
    static constexpr int kForever = -1;

    Tween& WithEase(Ease value);
    /// Makes `count` passes in all; a ping-pong's way back is one of them.
    Tween& Looping(Loop kind, int count = kForever);
    /// Runs after the last pass, unless the tween was cancelled or `owner` is gone.
    Tween& Then(Ref<const Tracked> owner, std::function<void()> action);

    /// Changes where a move ends, without starting it again.
    void Retarget(Vec3 position) { to = position; }
    /// The same for a value, or for the degrees of a turn.
    void Retarget(float value) { to = Vec3{value}; }
    /// Leaves things as they are now.
    void Cancel() { isOver = true; }
    bool IsRunning() const { return !isOver && object; }

private:
    friend class TweenSystem;

    void Advance(float delta);

    Ref<Object> object;
    std::function<void(Vec3)> apply;
    Vec3 from, to;
    float duration = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    Loop loop = Loop::Restart;
    int passes = 1;
    bool isOver = false;
    Event<> completed;
};

/// Each starts from the object's present pose.
namespace Tweens {

Tween& Move(Object& object, Vec3 position, float seconds);
/// Leaves x and z to others.
Tween& MoveY(Object& object, float y, float seconds);
/// To a world rotation, the short way round.
Tween& Rotate(Object& object, Quat rotation, float seconds);
/// By `degrees` about one of its own axes.
Tween& Turn(Object& object, Vec3 localAxis, float degrees, float seconds);
Tween& Value(Object& object, float from, float to, float seconds, std::function<void(float)> apply);

void CancelAll(const Object& object);

}  // namespace Tweens
}  // namespace Engine
