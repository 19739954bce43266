/*
 * Exercises the tool that photographs the city from above for the map. In a scene without a mapped
 * area it must throw. In the city it returns an empty path until a folder is set, after which it
 * writes a PNG and hands the map the new picture. The file is read back and decoded to check its
 * size and a few of its colours.
 */
#include <fstream>
#include <sstream>

#include "engine/render/picture_codec.h"
#include "game/ui/map/mini_map.h"
#include "game/ui/map/snap_shot_for_mini_map.h"
#include "support/game_driver.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

using MapSnapshotAlone = SceneTest;

TEST_F(MapSnapshotAlone, NeedsTheMappedArea) {
    SnapShotForMiniMap& tool = Spawn<SnapShotForMiniMap>();
    tool.Folder = ::testing::TempDir();
    try {
        tool.CreateNewMinimapSnapshot(64, 64);
        // Reached only if the call above did not throw.
        FAIL() << "Photographed a scene without a mapped area";
    } catch (const std::runtime_error& failure) {
        EXPECT_STREQ(failure.what(), "Not find world space!");
    }
}

TEST(MapSnapshot, PhotographsTheCityFromAboveAndTheMapShowsIt) {
    GameDriver game = GameDriver::InCity();
    MiniMap& map = *MiniMap::Instance();
    SnapShotForMiniMap& tool = map.Host().Add<SnapShotForMiniMap>();

    // In the game nothing is written and the map keeps its picture.
    const TexturePtr painted = map.MapTexture;
    EXPECT_EQ(tool.CreateNewMinimapSnapshot(128, 128), "");
    EXPECT_EQ(map.MapTexture, painted);

    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "map snapshots";
    // A folder left by an earlier run is removed, so the tool has to create it itself. Its name
    // contains a space on purpose of the path check.
    std::filesystem::remove_all(folder);
    // Apart from the picture's size, the folder is all that differs from the first call, and it
    // turns a call without effect into one that writes.
    tool.Folder = folder;
    // The sides differ so that swapped width and height would show in the file name and in the
    // decoded size.
    const std::filesystem::path file = tool.CreateNewMinimapSnapshot(128, 96);
    EXPECT_EQ(file.parent_path(), folder);
    EXPECT_THAT(file.filename().string(),
                ::testing::MatchesRegex(
                    R"(MapSnapshot_Environment_128x96_[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}-[0-9]{2}-[0-9]{2}\.png)"));

    std::ifstream stream(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    const TexturePtr picture = DecodePicture(bytes, "snapshot");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Size(), Int2(128, 96));
    // Sea at the corner, land in the middle: a picture of the island, not of an empty sky.
    const auto at = [&](int x, int y) {
        // Rows follow one another with four values per pixel: (64, 48) starts at (48 * 128 + 64) *
        // 4 = 24832.
        const std::size_t first = static_cast<std::size_t>(y * 128 + x) * 4;
        return Vec3(picture->Pixels()[first], picture->Pixels()[first + 1], picture->Pixels()[first + 2]);
    };
    const Vec3 corner = at(1, 1), middle = at(64, 48);
    // Sea is told by blue exceeding red by more than 40, and land by a colour more than 40 away
    // from the corner's.
    EXPECT_GT(corner.z, corner.x + 40) << "the corner is not sea";
    EXPECT_GT(Length(middle - corner), 40) << "the middle looks like the corner";

    EXPECT_EQ(map.MapTexture->Size(), Int2(128, 96));
    EXPECT_NE(map.MapTexture, painted);
    // The camera made for the photograph has one frame to disappear.
    game.RunFrames(1);
    EXPECT_FALSE(Scenes::FindObject("SnapshotCamera(Clone)"));
}

}  // namespace
}  // namespace Testing
