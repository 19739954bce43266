#include "engine/scene/tween.h"

#include "engine/scene/system.h"

namespace Engine {

namespace {

constexpr float kShortestPass = 1e-6f;  ///< Seconds.

}  // namespace

class TweenSystem : public System {
public:
    TweenSystem() : System(Order::Tweens) {}

    Tween& Start(Object& object, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> apply) {
        Tween& tween = *tweens.emplace_back(std::make_unique<Tween>());
        tween.object = object;
        tween.from = from;
        tween.to = to;
        tween.duration = seconds;
        tween.apply = std::move(apply);
        return tween;
    }

    void CancelAll(const Object& object) {
        for (const auto& tween : tweens) {
            if (tween->object == &object) tween->Cancel();
        }
    }

private:
    void Animate() override {
        if (Time::Delta() > 0) AdvanceAll();
        std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
    }

    void AdvanceAll() {
        // Those that a callback starts wait for the next frame.
        const std::size_t count = tweens.size();
        for (std::size_t i = 0; i < count; ++i) {
            Tween& tween = *tweens[i];
            if (tween.IsRunning()) Guarded(tween.object, "a tween", [&] { tween.Advance(Time::Delta()); });
        }
    }

    std::vector<std::unique_ptr<Tween>> tweens;
};

float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InQuad: return Square(t);
        case Ease::OutQuad: return 1 - Square(1 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * Square(t) : 1 - 2 * Square(1 - t);
        case Ease::Shake: return t < 1 ? std::sin(kTau * t) : 0;
    }
    return t;
}

Tween& Tween::WithEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::Looping(Loop kind, int count) {
    loop = kind;
    passes = count;
    return *this;
}

Tween& Tween::Then(Ref<const Tracked> owner, std::function<void()> action) {
    completed.Add(owner, std::move(action));
    return *this;
}

void Tween::Advance(float delta) {
    elapsed += delta;
    const double progress = elapsed / std::max(duration, kShortestPass);
    const bool ends = passes != kForever && progress >= passes;
    const double pass = ends ? passes - 1 : std::floor(progress);
    const float t = ends ? 1 : static_cast<float>(progress - pass);
    const bool isOnWayBack = loop == Loop::PingPong && std::fmod(pass, 2) == 1;

    isOver = ends;
    apply(glm::mix(from, to, Eased(ease, isOnWayBack ? 1 - t : t)));
    if (ends) completed();
}

namespace Tweens {

Tween& Move(Object& object, Vec3 position, float seconds) {
    return Use<TweenSystem>().Start(object, object.Position(), position, seconds,
                                    [&object](Vec3 now) { object.SetPosition(now); });
}

Tween& MoveY(Object& object, float y, float seconds) {
    return Value(object, object.Position().y, y, seconds,
                 [&object](float now) { object.SetPosition(WithY(object.Position(), now)); });
}

Tween& Rotate(Object& object, Quat rotation, float seconds) {
    return Value(object, 0, 1, seconds, [&object, start = object.Rotation(), rotation](float t) {
        object.SetRotation(glm::slerp(start, rotation, t));
    });
}

Tween& Turn(Object& object, Vec3 localAxis, float degrees, float seconds) {
    // Adding only each frame's share lets turns overlap, and lets others turn the object meanwhile.
    return Value(object, 0, degrees, seconds, [&object, localAxis, turned = 0.0f](float now) mutable {
        object.RotateLocal(AngleAxis(now - std::exchange(turned, now), localAxis));
    });
}

Tween& Value(Object& object, float from, float to, float seconds, std::function<void(float)> apply) {
    return Use<TweenSystem>().Start(object, Vec3{from}, Vec3{to}, seconds,
                                    [apply = std::move(apply)](Vec3 now) { apply(now.x); });
}

void CancelAll(const Object& object) { Use<TweenSystem>().CancelAll(object); }

}  // namespace Tweens
}  // namespace Engine
