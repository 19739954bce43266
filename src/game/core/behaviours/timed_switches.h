#pragma once

#include "game/game.h"

// Components that end their object's showing after a time. They differ in their clock and in what a switch-off does.

namespace Game {

/// Destroys its object a whole number of seconds after its start.
class DestroyMe : public Component {
public:
    int DestroyTime = 0;  ///< Seconds.

private:
    void OnStart() override { Host().Destroy(DestroyTime); }
};

/// Destroys its object some time after its start.
class DestroyObject : public Component {
public:
    float time = 3;  ///< Seconds.

private:
    void OnStart() override { Host().Destroy(time); }
};

/// Switches its object off some time after each enabling; disabling cancels that.
class DeactivateByTime : public Component {
public:
    float DeactivateTime = 3;  ///< Scaled seconds.

    void DeactivateThis() { Host().SetActive(false); }

private:
    void OnEnable() override { CallAfter(DeactivateTime, &DeactivateByTime::DeactivateThis); }
    void OnDisable() override { CancelCalls(&DeactivateByTime::DeactivateThis); }
};

/// Switches its object off some time after each enabling, whatever happens in between.
class DisableWithTime : public Component {
public:
    float time = 0;  ///< Scaled seconds.

    void Delay() { Host().SetActive(false); }

private:
    void OnEnable() override { CallAfter(time, &DisableWithTime::Delay); }
};

/// Switches its object off some time after each enabling, also while the game is paused.
class ObjectGetFalseWithTime : public Component {
public:
    float disabledTime = 0;  ///< Real seconds; 0 means never.

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Routine SwitchOffLater();
};

/// Switches its object off after it has been shown for `timeDelay`.
class TurnOffIn10sec : public Component {
public:
    float timeDelay = 5;  ///< Scaled seconds.

private:
    void OnEnable() override { timer = timeDelay; }
    void OnFrame() override;

    float timer = 0;
};

}  // namespace Game
