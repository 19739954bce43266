#pragma once

#include "game/core/singleton.h"

namespace Engine {
class Light;
class ParticleSystem;
}  // namespace Engine

namespace Game {

class LightMapsManager;
class MaterialModifier;

/// Turns the sun around the city. Day and night alternate every half turn, while the baked lamps burn for the middle
/// two thirds of each turn. It drives the `MaterialModifier` and the `LightMapsManager` on its object.
class DayNightManager : public Component, public Singleton<DayNightManager, Lookup::Search> {
public:
    enum class DayStatus { Day, Night };

    static constexpr float kStartAngle = 50;  ///< Degrees past the horizon at which a scene's sun should stand.

    float secondsInDay = 60;  ///< For a whole turn.
    DayStatus m_Daystatus = DayStatus::Day;
    Ref<Light> DirLight;
    Ref<Object> RefPoint;        ///< What the sun turns around.
    Ref<ParticleSystem> clouds;  ///< Optional; started while the lamps are off.
    Ref<ParticleSystem> Stars;   ///< Optional; stopped while the lamps are off.
    Color DayLightColor;
    Color NightLightColor;

    float SunAngle = kStartAngle;  ///< Degrees into the turn.
    float Daycount = 0;            ///< Turns completed.

private:
    void OnStart() override;
    void OnFrame() override;

    void TurnSun(float degrees);
    void FlipDayStatus();
    void CheckTimeOfDay();
    void ShowDaySky();

    float SunAngle1 = kStartAngle;  ///< Degrees into the half turn.
    Ref<MaterialModifier> m_MaterialModifier;
    Ref<LightMapsManager> m_LightMapsManager;
};

}  // namespace Game
