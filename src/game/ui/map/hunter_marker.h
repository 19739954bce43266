#pragma once

#include "game/game.h"

namespace Game {

class MapMarker;
class SmartHumanoidController;

/// Puts an NPC on the radar while he goes for the hero or the vehicle that the hero drives. His marker's object stays
/// off where there is no radar, as in a scene that only tries him out.
class HunterMarker : public Component {
public:
    Ref<SmartHumanoidController> Brain;
    Ref<MapMarker> Marker;  ///< On an inactive child.

    bool IsHunting() const;

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace Game
