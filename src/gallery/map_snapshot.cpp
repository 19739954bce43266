#include "gallery/map_snapshot.h"

#include <ctime>

#include "content/scenes/persistent_managers.h"
#include "engine/device/calendar.h"
#include "engine/device/hardware.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "game/core/profile/base_profile.h"
#include "game/core/quality/quality_manager.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/map/snap_shot_for_mini_map.h"

namespace Gallery {
namespace {

using namespace Game;

/// Long enough for the city's slices to have loaded and its streets to have filled.
constexpr int kLoadingFrames = 120;

}  // namespace

std::filesystem::path WriteMapSnapshot(const std::filesystem::path& folder, int size) {
    SimulatedHardware hardware;
    // The picture is named by the wall clock's local time.
    hardware.RunStart = std::chrono::floor<FileTicks>(std::chrono::system_clock::now());
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    hardware.Zone = std::chrono::seconds{local.tm_gmtoff};
    Application application;
    // The finest look, and today's gift already had, so that no panel waits on the player.
    QualityManager::ChangeQuality(QualityLvls::High, false);
    BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())),
                            DailyBonusesManager::bonusReceivingTimeKey);
    Scenes::Define("Gallery", Content::AddPersistentManagers);
    Scenes::Load("Gallery");
    application.Tick();
    Scenes::Load("Environment");
    for (int frame = 0; frame < kLoadingFrames || Scenes::IsLoading(); ++frame) application.Tick();

    const Ref<MiniMap> map = MiniMap::Instance();
    if (!map) throw std::runtime_error("The city has no map");
    SnapShotForMiniMap& tool = map->Host().Add<SnapShotForMiniMap>();
    tool.Folder = folder;
    return tool.CreateNewMinimapSnapshot(size, size);
}

}  // namespace Gallery
