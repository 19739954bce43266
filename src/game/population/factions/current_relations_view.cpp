/*
 * Shows the player's standing with one faction on two sliders. Their ranges are set once on
 * creation, and their values are read again whenever the view is enabled or updated.
 */
#include "game/population/factions/current_relations_view.h"

#include "engine/ui/controls/slider.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/factions/relation_manager.h"

namespace Game {

void CurrentRelationsView::Setup() {
    for (const Ref<Ui::Slider>& slider : {RelationSlider, RelationSubSlider}) {
        if (m_ClampInverted) {
            slider->SetRange(0, kMostStars);
        } else {
            slider->SetRange(-PlayerRelations::kDecided, PlayerRelations::kDecided);
        }
    }
}

void CurrentRelationsView::UpdateValues() {
    const float value = m_RelationManager->GetPlayerRelations(m_ObservedFaction).RelationValue;
    const float stars = std::abs(value * FactionsManager::kStarsPerRelationPoint);
    // A standing of -3 is 1.5 stars: this slider shows 1.5, the other 1.
    RelationSubSlider->SetValue(m_ClampInverted ? stars : value);
    RelationSlider->SetValue(m_ClampInverted ? std::floor(stars) : value);
}

}  // namespace Game
