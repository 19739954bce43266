#pragma once

#include "engine/render/material.h"
#include "game/core/environment/day_night_manager.h"

namespace Game {

/// A material that glows at night.
struct MaterialInfo {
    void Toggle(bool state) { isBlackColor = !state; }

    MaterialPtr mat;
    TexturePtr tex;                   ///< Its emission map.
    bool isBlackColor = true;         ///< While the day's colours apply.
    Color tempColor = Colors::Black;  ///< The emission now.
    Color tempColorMain;              ///< The main colour now.
};

/// Eases the listed materials and the sky towards their day or night colours, and colours the sun. The sky takes a
/// step for every listed material.
class MaterialModifier : public Component {
public:
    std::vector<MaterialInfo> Mats;
    Color dayColor, nightColor;               ///< The sky's tints.
    Color dayColorMain, nightColorMain;       ///< The materials' main colours.
    Color tempSkyColor;                       ///< The sky's tint now.
    Color tempEmissionColor = Colors::Black;  ///< The sky's emission now.

    void Toggle(DayNightManager::DayStatus state);

private:
    void OnAfterAnimation() override;

    void EaseMaterial(MaterialInfo& info) const;
    void EaseSky(bool isDay);
};

}  // namespace Game
