#pragma once

#include "game/game.h"

namespace Engine {
class Collider;
}

namespace Game {

class BaseTask;
class Qwest;

/// Where a quest waits to be started: walking in starts it, unless a timed quest is under way. A start point that
/// comes back around the hero, as after a failed quest, waits until he has stepped out of it.
class QwestStart : public Component {
public:
    Ref<Game::Qwest> Qwest;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    std::int64_t appearedAtStep = 0;
    bool waitsForExit = false;
};

/// Where a task waits for the hero on foot.
class QwestPoint : public Component {
public:
    Ref<BaseTask> Task;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// Where a task waits for the hero at the wheel. The task takes it back.
class QwestVehiclePoint : public Component {
public:
    Ref<BaseTask> Task;

    void SetRadius(float radius);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Game
