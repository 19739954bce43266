#pragma once

#include <filesystem>
#include <string>

#include "engine/device/calendar.h"
#include "game/game.h"

namespace Game {

/// For developers: photographs the mapped area from straight above, for the map's picture.
class SnapShotForMiniMap : public Component {
public:
    static constexpr auto kCameraTemplate = "SnapshotCamera";
    static constexpr auto kMissingWorldSpace = "Not find world space!";

    Int2 Resolution{1024, 1024};
    int MultiSampling = 1;
    /// Where the pictures go. The game leaves it empty and writes nothing: its map shows the picture it comes with.
    std::filesystem::path Folder;

    /// Throws without a `WorldSpaceForMiniMap` in the loaded scenes. Gives the file written, or an empty name.
    std::string CreateNewMinimapSnapshot(int width, int height);
    std::string CreateNewMinimapSnapshot() { return CreateNewMinimapSnapshot(Resolution.x, Resolution.y); }

    /// "MapSnapshot_{scene}_{width}x{height}_{local time}.png".
    static std::string FileName(const std::string& scene, Int2 size, Moment when);
};

}  // namespace Game
