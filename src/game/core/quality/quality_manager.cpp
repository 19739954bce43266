/*
 * Turns a choice of quality into engine settings, traffic limits and profile entries. Both
 * `ChangeQuality` overloads look up a row of `kLevels` and end in `SetQuality`, which start-up
 * also calls with the stored values. The profile is the shared state: getters read it afresh, and
 * listeners of `updateQuality` are told only after it has been written. The costly engine changes
 * wait behind the panel, while everything else happens at once.
 */
#include "game/core/quality/quality_manager.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/serial/enum_names.h"
#include "game/core/profile/base_profile.h"
#include "game/core/quality/waiting_panel_controller.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/population/traffic/traffic_slider.h"

namespace Game {
namespace {

constexpr auto kVehiclesKey = "MaxCountVehicles";
constexpr auto kPedestriansKey = "MaxCountPedestrians";
// With nothing stored the level is Low but the view is 300 metres, not the 200 of Low's row,
// because the two settings are resolved separately.
constexpr int kDefaultFarClip = 300;
constexpr int kDefaultTrafficLimit = 5;

struct LevelRow {
    QualityLvls Lvl;
    int Level;
    int FarClip;
};

constexpr LevelRow kLevels[] = {
    {QualityLvls::Low, QualityManager::LowQualityLevelIndex, QualityManager::LowQualityClipPlane},
    {QualityLvls::Mid, QualityManager::MidQualityLevelIndex, QualityManager::MidQualityClipPlane},
    {QualityLvls::High, QualityManager::HighQualityLevelIndex, QualityManager::HighQualityClipPlane},
    {QualityLvls::Ultra, QualityManager::UltraQualityLevelIndex, QualityManager::UltraQualityClipPlane},
};

const LevelRow& RowOf(int level) {
    // Searches by the engine's number, so 7 finds Mid, and a number outside 6 to 9 falls back to
    // the first row. Low must therefore stay first in the table.
    const LevelRow* row = std::ranges::find(kLevels, level, &LevelRow::Level);
    return row == std::end(kLevels) ? kLevels[0] : *row;
}

/// Within the slider's reach, whatever the save says: a view that ends behind the camera shows nothing.
void SetViewDistance(int metres) {
    Camera::Main()->FarClip =
        static_cast<float>(Clamp(metres, QualityManager::MinFarClipPlane, QualityManager::MaxFarClipPlane));
}

}  // namespace

int QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::QualityLevel), LowQualityLevelIndex);
}

QualityLvls QualityManager::QualityLvl() { return RowOf(QualityLevel()).Lvl; }

int QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue(EnumName(SystemSettingsList::FarClipPlane), kDefaultFarClip);
}

void QualityManager::SetFarClipPlane(int metres) {
    BaseProfile::StoreValue(metres, EnumName(SystemSettingsList::FarClipPlane));
}

// Stored counts are clamped when stored, so one beyond the range was not written by the game.
int QualityManager::CountVehicles() {
    return Clamp(BaseProfile::ResolveValue(kVehiclesKey, kDefaultTrafficLimit), MinCountVehicles, MaxCountVehicles);
}

int QualityManager::CountPedestrians() {
    return Clamp(BaseProfile::ResolveValue(kPedestriansKey, kDefaultTrafficLimit), MinCountPedestrians,
                 MaxCountPedestrians);
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    const LevelRow* row = std::ranges::find(kLevels, lvl, &LevelRow::Lvl);
    // An enumerator without a row changes nothing, unlike an unknown number in the other overload,
    // which selects Low.
    if (row != std::end(kLevels)) ChangeQuality(row->Level, setNow);
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    SetQuality(RowOf(level).Level, RowOf(level).FarClip, setNow);
}

// Level and distance come separately so that start-up can restore a distance set by the slider.
// Choosing Mid stores 250; if the slider then stores 400, the next start applies Mid with 400.
void QualityManager::SetQuality(int level, int farClip, bool change) {
    if (change) {
        // The values are captured by copy because the callback outlives this call. It runs after
        // the level below has been stored, and `ChangeFog` relies on that when it reads the level
        // back from the profile.
        WaitingPanelController::Instance()->StartWaiting([level, farClip] {
            Quality::SetLevel(level);
            ChangeFog(false);
            SetViewDistance(farClip);
        });
    }
    ChangeTrafficDensity(level);
    BaseProfile::StoreValue(level, EnumName(SystemSettingsList::QualityLevel));
    SetFarClipPlane(farClip);
    (*updateQuality)();
}

void QualityManager::ChangeTrafficDensity(int qualityLevel) {
    // Low overwrites the stored counts with 3, so a later move to Mid reads back 3. On the other
    // levels the stored count is written again, which also passes it on to the traffic manager.
    const bool isLow = qualityLevel == LowQualityLevelIndex;
    SetCountPedestrians(isLow ? MinCountPedestrians : CountPedestrians());
    SetCountVehicles(isLow ? MinCountVehicles : CountVehicles());
}

// The profile keeps the count within the slider's range; a traffic manager takes it as it comes.
void QualityManager::SetCountVehicles(int count) {
    BaseProfile::StoreValue(Clamp(count, MinCountVehicles, MaxCountVehicles), kVehiclesKey);
    TrafficSlider::UpdteValue();
    // A scene without traffic still stores the count; `InstanceIfAny` keeps the absence from being
    // an error.
    if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny()) traffic->MaxCountVehicles = count;
}

void QualityManager::SetCountPedestrians(int count) {
    BaseProfile::StoreValue(Clamp(count, MinCountPedestrians, MaxCountPedestrians), kPedestriansKey);
    TrafficSlider::UpdteValue();
    if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny()) traffic->MaxCountPedestrians = count;
}

void QualityManager::ChangeFog(bool disable) {
    if (disable || QualityLevel() == LowQualityLevelIndex) Lighting::Current().HasFog = false;
}

void QualityManager::ChangeCameraCliping(float farClip) {
    // Only the camera's distance is clamped here.
    SetViewDistance(static_cast<int>(farClip));
    SetFarClipPlane(static_cast<int>(farClip));
    ChangeFog(false);
}

}  // namespace Game
