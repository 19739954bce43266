/*
 * Steps the running tweens, calls back those that have run out and removes them after the loop.
 */
#include "game/character/locomotion/tweener.h"

#include "game/camera/camera_instance.h"

namespace Game {

Ref<Tweener> Tweener::Instance() {
    static Ref<Tweener> instance;
    if (!instance) instance = CameraInstance::CreateInstance<Tweener>("Tweener");
    return instance;
}

void Tweener::OnPhysicsStep() {
    // A copy, since a callback may add another tween.
    for (const std::shared_ptr<Tween>& tween : std::vector(tweens)) {
        tween->Step();
        if (tween->Time > tween->Timeout) continue;
        if (tween->callback) tween->callback();
        finishedTweens.push_back(tween);
    }
    for (const std::shared_ptr<Tween>& done : finishedTweens) std::erase(tweens, done);
    finishedTweens.clear();
}

}  // namespace Game
