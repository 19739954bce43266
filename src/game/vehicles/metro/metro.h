#pragma once

#include "engine/math/geometry.h"
#include "game/game.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class CutsceneManager;
class MetroMarkForMiniMap;

/// A station: walking down its stairs takes the hero underground, and other stations let him out.
class Metro : public Component {
public:
    /// Metres below the station's origin from which one is on the stairs.
    static constexpr float MetroHight = -2;

    Ref<Object> EnterPoint;  ///< Where travellers arrive.
    Ref<CutsceneManager> MainEnterCutsceneManager, MainExitCutsceneManager;
    Ref<MetroMarkForMiniMap> MetroMark;  ///< Found among its children, unless set.
    Bounds DeathBox;                     ///< In its own axes: vehicles here are cleared away for arrivals.

    void EnterInMetro(std::function<void()> callback);
    void ExitFromMetro();
    void ExitMetroCallback();
    /// Clears the vehicles off the platform.
    void RemoveObstructive();

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    std::vector<Ref<Rigidbody>> m_ObstructiveRigids;
};

}  // namespace Game
