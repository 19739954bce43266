/*
 * Tracks which squares of a grid lie around the viewer and tells listeners which ones join or
 * leave. OnCreate sets the first block; after that, physics steps drive sectorUpdateProc, which
 * runs SectorStatusUpdate: it measures the velocity, sets the next period from it, and calls
 * MoveBlockTo if the viewer's sector has changed. A sector is one number, x + z * SectorLineCount.
 * Queries read activeSectors and viewerSector, which change together at the end of a move.
 */
#include "game/core/world/sector_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"

namespace Game {
namespace {

using Sectors = SectorManager::Sectors;

/// The share of the direction of travel that an axis needs for the look-ahead to step along it.
constexpr float kLookAheadShare = 0.3f;

bool Contains(const Sectors& sectors, int sector) { return std::ranges::find(sectors, sector) != sectors.end(); }

Sectors Without(Sectors sectors, const Sectors& removed) {
    std::erase_if(sectors, [&](int sector) { return Contains(removed, sector); });
    return sectors;
}

// For a direction of (0.96, 0.28) only x passes the threshold and the step is straight; (0.8, 0.6)
// steps along both axes, to the diagonal neighbour.
int StepAlong(float share) { return std::abs(share) > kLookAheadShare ? static_cast<int>(Sign(share)) : 0; }

}  // namespace

int SectorManager::GetSector(Vec3 position) const {
    const Vec3 start = StartPoint(), end = EndPoint();
    if (position.x < start.x || position.x > end.x || position.z < start.z || position.z > end.z) {
        Log::Error("Out of sector net for Position: ({:.1f}, {:.1f}, {:.1f})", position.x, position.y, position.z);
        return kOutside;
    }
    const Int2 coords = XZ(position - start) / SectorSize;
    // With 10 sectors of 100 metres a side and the grid centred on the origin, x 120 and z -230
    // lie (620, 270) from the start: coordinates (6, 2), sector 26.
    return SectorByCoords(coords.x, coords.y);
}

int SectorManager::SectorByCoords(int x, int z) const {
    const bool isInside = x >= 0 && x < SectorLineCount && z >= 0 && z < SectorLineCount;
    return isInside ? x + z * SectorLineCount : kOutside;
}

Vec3 SectorManager::GetSectorCenter(int sector) const {
    return StartPoint() + FromXZ(Vec2(GetSectorCoords(sector)) + 0.5f) * SectorSize;
}

Sectors SectorManager::GetAroundSectors(int sector) const {
    if (sector < 0 || sector >= SectorCount()) return {};
    const Int2 centre = GetSectorCoords(sector);
    Sectors block;
    for (const int dx : {-1, 0, 1}) {
        for (const int dz : {-1, 0, 1}) {
            const int neighbour = SectorByCoords(centre.x + dx, centre.y + dz);
            // At the grid's edge the block shrinks: a corner sector has 3 neighbours, an inner one
            // 8.
            if (neighbour != kOutside && neighbour != sector) block.push_back(neighbour);
        }
    }
    block.push_back(sector);
    return block;
}

float SectorManager::DistanceInSectors(int a, int b) const {
    return Length(Vec2(GetSectorCoords(b) - GetSectorCoords(a)));
}

bool SectorManager::IsInActiveSector(Vec3 position) const {
    const int sector = GetSector(position);
    if (sector == viewerSector || Contains(activeSectors, sector)) return true;
    // The block follows a viewer who has been carried off only at its next evaluation: what stands around him
    // meanwhile, a car set down beside him, is not out of range.
    if (sector == kOutside || !dynamicWorldCenter) return false;
    // Worked out by hand because GetSector would log an error for a viewer off the grid.
    const Vec3 viewer = dynamicWorldCenter->Position() - StartPoint();
    const Int2 here = XZ(viewer) / SectorSize, there = GetSectorCoords(sector);
    const bool onGrid = viewer.x >= 0 && viewer.z >= 0 && here.x < SectorLineCount && here.y < SectorLineCount;
    return onGrid && std::abs(here.x - there.x) <= 1 && std::abs(here.y - there.y) <= 1;
}

Sectors SectorManager::GetAllActiveSectors() const {
    Sectors sectors;
    GetAllActiveSectorsNonAlloc(sectors);
    return sectors;
}

void SectorManager::GetAllActiveSectorsNonAlloc(Sectors& sectors) const {
    sectors.insert(sectors.end(), activeSectors.begin(), activeSectors.end());
    sectors.push_back(viewerSector);
}

Vec3 SectorManager::DynamicWorldCenter() {
    if (!dynamicWorldCenter) {
        dynamicWorldCenter = Scenes::FindWithTag(Camera::kMainTag);
        // A newly found camera starts with no distance travelled; an older position would show up
        // as a burst of speed.
        dynamicWorldCenterOld = dynamicWorldCenter->Position();
    }
    return dynamicWorldCenter->Position();
}

void SectorManager::OnCreate() {
    if (!RegisterInstance()) return;
    viewerSector = GetSector(DynamicWorldCenter());
    activeSectors = GetAroundSectors(viewerSector);
    if (!IsDebug) return;
    AddOnActivateListener(this, [this](const Sectors& sectors) { debugActiveSectors = sectors; });
    AddOnDeactivateListener(this, [this](const Sectors& sectors) { debugDeactiveSectors = sectors; });
}

void SectorManager::OnPhysicsStep() {
    if (IsInstance()) sectorUpdateProc.ProceedOnFixedUpdate();
}

void SectorManager::OnDebugDraw() {
    if (!IsDebug) return;
    const auto outline = [this](int sector, float share, Color color) {
        DebugLines::Box(GetSectorCenter(sector), Vec3{1, 0, 1} * (SectorSize * share), kNoRotation, color);
    };
    for (int sector = 0; sector < SectorCount(); ++sector) outline(sector, 1, Colors::Grey);
    for (const int sector : activeSectors) outline(sector, 0.9f, Colors::White);
    for (const int sector : debugActiveSectors) outline(sector, 0.8f, Colors::Green);
    for (const int sector : debugDeactiveSectors) outline(sector, 0.8f, Colors::Red);
}

void SectorManager::SectorStatusUpdate() {
    const Vec3 viewer = DynamicWorldCenter();
    MeasureVelocity(viewer);
    // At 20 metres a second the period falls from 2 seconds to 2 / (20 * 0.2 + 1) = 0.4.
    sectorUpdateProc.SetUpdateTime(SectorUpdateTime /
                                   (Length(dynamicCenterVelocity) * SectorUpdateTimeSpeedFactor + 1));
    // A change of speed alone leaves the block as it is: the look-ahead is added or dropped only
    // on a change of sector.
    if (const int centre = GetSector(viewer); centre != viewerSector) MoveBlockTo(centre);
    dynamicWorldCenterOld = DynamicWorldCenter();
}

void SectorManager::MeasureVelocity(Vec3 viewer) {
    dynamicCenterVelocity = Horizontal(viewer - dynamicWorldCenterOld) / sectorUpdateProc.DeltaTime();
    if (Length(dynamicCenterVelocity) < VelocityEpsilon) dynamicCenterVelocity = kZero;
}

Sectors SectorManager::BlockAround(int centre) const {
    Sectors block = GetAroundSectors(centre);
    if (centre == kOutside || !IsExtraSectors()) return block;
    // From (5, 5) heading along x, the block around (6, 5) adds (7, 4), (7, 5) and (7, 6). If the
    // step ahead leaves the grid, nothing is added.
    for (const int sector : Without(GetAroundSectors(SectorAhead(centre)), block)) block.push_back(sector);
    return block;
}

int SectorManager::SectorAhead(int centre) const {
    const Vec3 direction = Normalized(dynamicCenterVelocity);
    const Int2 coords = GetSectorCoords(centre);
    return SectorByCoords(coords.x + StepAlong(direction.x), coords.y + StepAlong(direction.z));
}

void SectorManager::MoveBlockTo(int centre) {
    Sectors block = BlockAround(centre);
    // Both differences are taken against the old block, so it is replaced only after the events.
    // Going from (5, 5) to (6, 5) without look-ahead wakes three sectors in column 7 and drops
    // three in column 4.
    activateSectors(Without(block, activeSectors));
    deactivateSectors(Without(activeSectors, block));
    activeSectors = std::move(block);
    viewerSector = centre;
}

}  // namespace Game
