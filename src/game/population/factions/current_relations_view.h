#pragma once

#include "game/game.h"
#include "game/population/faction.h"

namespace Engine::Ui {
class Slider;
}

namespace Game {

class RelationManager;

/// Shows the player's standing with one faction: as wanted stars, or as the plain value.
class CurrentRelationsView : public Component {
public:
    static constexpr int kMostStars = 5;

    Ref<Ui::Slider> RelationSlider;     ///< Whole stars.
    Ref<Ui::Slider> RelationSubSlider;  ///< With the star that is partly earned.
    Ref<RelationManager> m_RelationManager;
    bool m_ClampInverted = true;  ///< Shows stars.
    Faction m_ObservedFaction = Faction::Police;

    void UpdateValues();

private:
    void OnCreate() override { Setup(); }
    void OnEnable() override { UpdateValues(); }
    void Setup();
};

}  // namespace Game
