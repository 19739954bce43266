/*
 * Stores the present value of each colour, moves it a little towards its day or night target in
 * every frame and writes it to the material. Toggle only switches the targets, so materials and
 * sky fade, while the sun's colour and shadows change at once. With no listed materials, sky and
 * sun are left alone.
 */
#include "game/core/environment/material_modifier.h"

#include "engine/render/lighting.h"

namespace Game {
namespace {

/// The share of the remaining way that a colour goes in a frame.
constexpr float kEasing = 0.01f;

// Updates the stored colour as well as returning it. After 100 steps about 0.99^100 = 37% of the
// way remains.
Color Ease(Color& current, Color target) { return current = Lerp(current, target, kEasing); }
Color Glow(bool isDay) { return isDay ? Colors::Black : Colors::White; }

void ColorSun(bool isDay) {
    const DayNightManager& cycle = *DayNightManager::Instance();
    if (!cycle.DirLight) return;
    cycle.DirLight->CastsShadows = isDay;
    cycle.DirLight->Tint = isDay ? cycle.DayLightColor : cycle.NightLightColor;
}

}  // namespace

void MaterialModifier::Toggle(DayNightManager::DayStatus state) {
    for (MaterialInfo& info : Mats) info.Toggle(state == DayNightManager::DayStatus::Night);
}

void MaterialModifier::OnAfterAnimation() {
    for (MaterialInfo& info : Mats) {
        EaseMaterial(info);
        // With five materials the sky covers about 1 - 0.99^5 = 4.9% of its way in a frame.
        EaseSky(info.isBlackColor);
        ColorSun(info.isBlackColor);
    }
}

void MaterialModifier::EaseMaterial(MaterialInfo& info) const {
    const bool isDay = info.isBlackColor;
    info.mat->SetColor(Ease(info.tempColorMain, isDay ? dayColorMain : nightColorMain));
    info.mat->SetColor(Property::kEmissionColor, Ease(info.tempColor, Glow(isDay)));
    info.mat->SetTexture(Property::kEmissionMap, info.tex);
}

void MaterialModifier::EaseSky(bool isDay) {
    const MaterialPtr& sky = Lighting::Current().Sky;
    if (!sky) return;
    sky->SetColor(Property::kEmissionColor, Ease(tempEmissionColor, Glow(isDay)));
    sky->SetColor(Property::kTint, Ease(tempSkyColor, isDay ? dayColor : nightColor));
}

}  // namespace Game
