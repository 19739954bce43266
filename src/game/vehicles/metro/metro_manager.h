#pragma once

#include "game/core/singleton.h"
#include "game/core/slow_update_proc.h"
#include "game/vehicles/metro/metro.h"

namespace Game {

class MetroPanel;

/// Knows the stations, and takes the hero from one to another.
class MetroManager : public Component, public Singleton<MetroManager> {
public:
    static constexpr auto kMissing = "Metro Manager not find";
    static constexpr int MaxCopStarsToLostAttention = 2;
    static constexpr float DistanceToDisableButton = 7;  ///< Metres.
    static constexpr float SlowUpdateProcTime = 2;       ///< Seconds.

    bool InMetro = false;  ///< From the way down until he is out again.
    Ref<Metro> CurrentMetro;
    Ref<Game::MetroPanel> MetroPanel;
    std::vector<Ref<Metro>> Metros;
    Ref<Metro> TerminusMetro;  ///< Where he has chosen to go.

    static bool InstanceExists() { return static_cast<bool>(InstanceIfAny()); }

    void RegisterMetro(Metro& metro);
    void GetInMetro();
    void SetTerminus(Ref<Metro> metro) { TerminusMetro = metro; }
    void TakeTheSubway();
    void ExitMetro();
    /// With a star or two the police forget him underground.
    void ChangePoliceRelationOnEnter();

private:
    void OnCreate() override { RegisterInstance(); }
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnEntered();
    void SlowUpdate();

    Ref<Object> player;
    Ref<Object> getInButton;
    bool started = false;
    SlowUpdateProc slowUpdate{this, &MetroManager::SlowUpdate, SlowUpdateProcTime};
};

}  // namespace Game
