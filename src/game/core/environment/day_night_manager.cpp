/*
 * Advances two angles together: SunAngle covers a full turn and decides on lamps, stars and
 * clouds, while SunAngle1 covers half a turn and decides when day and night swap. Each frame turns
 * the sun, flips the status if due and then applies the lighting.
 */
#include "game/core/environment/day_night_manager.h"

#include "engine/render/effects/particle_system.h"
#include "game/core/environment/light_maps_manager.h"
#include "game/core/environment/material_modifier.h"

namespace Game {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kLampsOnAngle = 60;
constexpr float kLampsOffAngle = 300;

}  // namespace

void DayNightManager::OnStart() {
    m_MaterialModifier = Get<MaterialModifier>();
    m_LightMapsManager = Get<LightMapsManager>();
    SunAngle = SunAngle1 = kStartAngle;
    // Sent once here, because afterwards only a flip sends the status.
    m_MaterialModifier->Toggle(m_Daystatus);
    CheckTimeOfDay();
}

void DayNightManager::OnFrame() {
    // With the default 60 seconds the sun turns 6 degrees a second, so the lamps burn for (300 -
    // 60) / 6 = 40 seconds.
    TurnSun(Time::Delta() * kFullTurn / secondsInDay);
    if (SunAngle1 > kHalfTurn) FlipDayStatus();
    CheckTimeOfDay();
}

void DayNightManager::TurnSun(float degrees) {
    SunAngle += degrees;
    SunAngle1 += degrees;
    if (SunAngle >= kFullTurn) {
        SunAngle = 0;
        ++Daycount;
    }
    if (DirLight) DirLight->Host().RotateAround(RefPoint->Position(), kRight, degrees);
}

void DayNightManager::FlipDayStatus() {
    SunAngle1 = 0;
    m_Daystatus = m_Daystatus == DayStatus::Day ? DayStatus::Night : DayStatus::Day;
    m_MaterialModifier->Toggle(m_Daystatus);
}

void DayNightManager::CheckTimeOfDay() {
    const bool isNight = SunAngle > kLampsOnAngle && SunAngle < kLampsOffAngle;
    if (!isNight) ShowDaySky();
    if (m_LightMapsManager)
        m_LightMapsManager->Switch(static_cast<int>(isNight ? LightingModes::Night : LightingModes::Day));
}

void DayNightManager::ShowDaySky() {
    // This runs in every frame with the lamps off, so the IsPlaying checks keep the effects from
    // being stopped or started again.
    if (Stars && Stars->IsPlaying()) {
        Stars->Clear();
        Stars->Stop();
    }
    if (clouds && !clouds->IsPlaying()) clouds->Play();
}

}  // namespace Game
