#pragma once

#include <span>

#include "game/core/singleton.h"
#include "game/core/slow_update_proc.h"

namespace Game {

/// Divides the city into a square grid, centred on this object and aligned with the world's axes, and keeps the block
/// of sectors around the main camera active; in fast travel also the block ahead. Spawners live by its events.
class SectorManager : public Component, public Singleton<SectorManager> {
public:
    static constexpr auto kMissing = "SectorManager is not initialized";
    static constexpr int kOutside = -1;
    static constexpr float VelocityEpsilon = 0.1f;       ///< Metres a second below which the viewer stands still.
    static constexpr float ExtraSectorsAtVelocity = 15;  ///< Metres a second above which the block ahead is added.

    using Sectors = std::vector<int>;
    using SectorStatusChange = Event<const Sectors&>;

    float SectorUpdateTime = 2;                ///< Seconds between evaluations while the viewer rests.
    float SectorUpdateTimeSpeedFactor = 0.2f;  ///< How much each metre a second adds to their rate.
    float SectorSize = 100;                    ///< Metres along a sector's edge.
    int SectorLineCount = 10;                  ///< Sectors along the grid's edge.
    bool IsDebug = false;                      ///< Draws the grid and its last changes.

    /// `kOutside` beyond the grid, with a logged error unless the position lies right on a far edge.
    int GetSector(Vec3 position) const;
    int SectorByCoords(int x, int z) const;
    /// (x, z)
    Int2 GetSectorCoords(int sector) const { return {sector % SectorLineCount, sector / SectorLineCount}; }
    Vec3 GetSectorCenter(int sector) const;
    Vec3 StartPoint() const { return Position() - HalfDiagonal(); }
    Vec3 EndPoint() const { return Position() + HalfDiagonal(); }
    int SectorCount() const { return SectorLineCount * SectorLineCount; }
    /// Its neighbours, then the sector itself; none for an invalid index.
    Sectors GetAroundSectors(int sector) const;
    float DistanceInSectors(int a, int b) const;

    bool IsInActiveSector(Vec3 position) const;
    /// The viewer's sector is listed a second time, last.
    Sectors GetAllActiveSectors() const;
    /// Appends the same: clear a reused list first.
    void GetAllActiveSectorsNonAlloc(Sectors& sectors) const;

    /// Listeners get only the changes, while the queries above still describe the old block. Nobody is told of the
    /// first block. Arguments as for `Event::Add`.
    void AddOnActivateListener(auto owner, auto listener) { activateSectors.Add(owner, std::move(listener)); }
    void AddOnDeactivateListener(auto owner, auto listener) { deactivateSectors.Add(owner, std::move(listener)); }

    /// Where the viewer is now.
    Vec3 DynamicWorldCenter();
    bool IsExtraSectors() const { return Length(dynamicCenterVelocity) > ExtraSectorsAtVelocity; }
    float DynamicSectorSize() const { return IsExtraSectors() ? 2 * SectorSize : SectorSize; }

private:
    static constexpr float kFirstPeriod = 1;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnDebugDraw() override;

    Vec3 HalfDiagonal() const { return Vec3{1, 0, 1} * (SectorSize * SectorLineCount / 2); }
    void SectorStatusUpdate();
    void MeasureVelocity(Vec3 viewer);
    Sectors BlockAround(int centre) const;
    int SectorAhead(int centre) const;
    void MoveBlockTo(int centre);

    SectorStatusChange activateSectors;
    SectorStatusChange deactivateSectors;
    SlowUpdateProc sectorUpdateProc{this, &SectorManager::SectorStatusUpdate, kFirstPeriod};
    Ref<Object> dynamicWorldCenter;
    Vec3 dynamicWorldCenterOld;
    Vec3 dynamicCenterVelocity;  ///< Horizontal, along the direction of travel.
    int viewerSector = kOutside;
    Sectors activeSectors;
    Sectors debugActiveSectors;
    Sectors debugDeactiveSectors;
};

}  // namespace Game
