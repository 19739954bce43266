#pragma once

#include <functional>
#include <memory>

#include "game/game.h"

namespace Game {

/// Runs short moves of objects, each physics step, until each says it is done.
class Tweener : public Component {
public:
    using OnFinish = std::function<void()>;

    /// One move of one object. `Step` is what it does each physics step.
    class Tween {
    public:
        virtual ~Tween() = default;
        virtual void Step() = 0;

        Ref<Object> Transform;
        float Time = 0;
        float Timeout = 0;  ///< It is done once `Time` is down to this.
        OnFinish callback;  ///< May be empty.
    };

    /// The scene's one, made beside the camera rig when there is none yet.
    static Ref<Tweener> Instance();

    void Add(std::shared_ptr<Tween> tween) { tweens.push_back(std::move(tween)); }
    std::size_t Running() const { return tweens.size(); }

private:
    void OnPhysicsStep() override;

    std::vector<std::shared_ptr<Tween>> tweens;
    std::vector<std::shared_ptr<Tween>> finishedTweens;
};

}  // namespace Game
