#pragma once

#include "game/core/singleton.h"

namespace Game {

/// The phone: after a while a caller offers a quest. Accepting places the next caller quest; rejecting, a call left
/// to ring out, or the end of the called quest, brings the next call after the same while. Calls come between the
/// quests: none before the story's first quest is done, and none while a quest is under way, after whose end the
/// caller waits the same while again.
class CallController : public Component, public Singleton<CallController> {
public:
    bool isCallerLevelGet = false;  ///< A call placed a quest, which is not over yet.
    float delay = 90;               ///< Seconds from a rejection or a scheduling to the ring.
    float ringsFor = 30;            ///< Seconds that a call rings before it counts as missed.
    Ref<Object> CallerPanel;
    bool Rings = false;  ///< The scene's game mode has caller quests: only the open world has.

    /// Not while the hero is down or a street offer shows: then it rings once he is free again.
    void ActiveCallerPanel();
    /// Rings again after `delay`.
    void ActiveNextCall();
    void RejectCall();
    /// Takes the call: hides the panel and lets the event hub place the quest.
    void AcceptCall();

private:
    void OnCreate() override { RegisterInstance(); }
    void OnStart() override;
    void OnFrame() override;
    bool CalledQuestIsOver() const;
    /// Rings a moment after the hero is back on his feet.
    void WaitForTheHero();
    /// Nobody answered: the phone stops, and the caller tries again later, as after a rejection.
    void MissCall();
    /// A quest is under way, or the story has not yet begun: no time for a caller's job.
    static bool Busy();
    /// Looks now and then whether he is free, and then schedules the call.
    void WaitTillFree();
    void CheckFree();

    bool firstCallDue = false;
};

}  // namespace Game
