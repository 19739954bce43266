#pragma once

#include "game/core/singleton.h"

namespace Game {

enum class QualityLvls { Low, Mid, High, Ultra };

/// The graphics level, the view distance and the traffic limits. All live in the profile; a manager in a scene
/// applies them when that scene starts.
class QualityManager : public Component, public Singleton<QualityManager> {
public:
    using UpdateQuality = Event<>;

    static constexpr auto kMissing = "QualityManager is not initialized";

    // The engine's levels, and how many metres each sees.
    static constexpr int LowQualityLevelIndex = 6, LowQualityClipPlane = 200;
    static constexpr int MidQualityLevelIndex = 7, MidQualityClipPlane = 250;
    static constexpr int HighQualityLevelIndex = 8, HighQualityClipPlane = 450;
    static constexpr int UltraQualityLevelIndex = 9, UltraQualityClipPlane = 650;
    static constexpr int MinFarClipPlane = 100, MaxFarClipPlane = 650;
    static constexpr int MinCountVehicles = 3, MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3, MaxCountPedestrians = 10;

    static inline PerRun<UpdateQuality> updateQuality;

    static int QualityLevel();
    static QualityLvls QualityLvl();
    static int FarClipPlane();
    static void SetFarClipPlane(int metres);
    static int CountVehicles();
    static int CountPedestrians();

    /// Without `setNow` the level is only stored.
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    /// By the engine's number; an unknown one counts as Low.
    static void ChangeQuality(int level, bool setNow);
    static void SetQuality(int level, int farClip, bool change);

    static void ChangeTrafficDensity(int qualityLevel);
    static void SetCountVehicles(int count);
    static void SetCountPedestrians(int count);
    /// Fog goes off at Low or on request. This never switches it on.
    static void ChangeFog(bool disable);
    void ChangeCameraCliping(float farClip);

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override { SetQuality(QualityLevel(), FarClipPlane(), true); }
};

}  // namespace Game
