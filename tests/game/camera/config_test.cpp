/*
 * Checks how a camera configuration takes in an override and eases between its sets when the mode
 * changes. The override comes as text in ResourceAsset or as a file at DefaultConfigPath, and the
 * file wins. The tests put either in place before the component loads, then judge by the values it
 * reports and the messages it logs.
 */
#include <fstream>

#include "engine/device/device.h"
#include "game/camera/config/game_configs.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class CameraConfigTest : public SceneTest {
protected:
    Config& WithOverride(std::string text) {
        return Spawn<ThirdPersonConfigBIG>([text](Config& config) { config.ResourceAsset = text; });
    }
};

TEST_F(CameraConfigTest, AChangeEasesFromWhereverTheValuesAre) {
    Config& config = WithOverride("");
    EXPECT_FALSE(config.SetCameraMode("Dino"));
    ASSERT_TRUE(config.SetCameraMode("Aim"));
    app->Tick(0.0625f);
    app->Tick(0.0625f);
    // Two ticks make 0.125 s and cover 12.5 of the 20 degrees from 60 down to 40, as a linear ease
    // of 0.2 s does.
    EXPECT_FLOAT_EQ(config.GetFloat("FOV"), 47.5f);

    config.SetCameraMode("Default");
    RunFrames();
    // The way back starts at 47.5, where the first ease was broken off; a start from Aim's 40
    // would still be far below 48.4.
    EXPECT_NEAR(config.GetFloat("FOV"), 48.4f, 0.1f);
    RunSeconds(0.3f);
    EXPECT_EQ(config.GetFloat("FOV"), 60);
}

TEST_F(CameraConfigTest, AnOverrideAddsSetsAndItsBadEntriesAreSkipped) {
    Config& config =
        WithOverride(R"({"Default": {"FOV": ["Range", 1], "Spring": ["Colour", 1], "Distance": ["Range", 7, 0, 9]},
        "Close": {"Distance": ["Range", 1, 0, 9], "Lens": ["Selection", 2, "a", "b"]}, "Transitions": {"Aim": 0}})");
    // FOV lacks its bounds, Spring names an unknown kind and Lens picks index 2 of two options.
    // The entries around them still count, as both values of Distance show.
    EXPECT_EQ(log.TakeErrors("Skipped"), 3);
    EXPECT_EQ(config.GetFloat("FOV"), 60);
    EXPECT_EQ(config.GetFloat("Distance"), 7);

    config.SetCameraMode("Close");
    RunSeconds(0.3f);
    EXPECT_EQ(config.GetFloat("Distance"), 1);
    Time::SetScale(0);
    // The override sets the transition into Aim to 0, so the change is complete at once even with
    // the clock stopped.
    config.SetCameraMode("Aim");
    RunFrames();
    EXPECT_EQ(config.GetFloat("FOV"), 40);

    EXPECT_EQ(WithOverride(R"({"Default": {"FO)").GetFloat("FOV"), 60);
    EXPECT_EQ(log.TakeErrors("Ignored the override"), 1);
}

TEST_F(CameraConfigTest, AnOverrideThatChangesASettingsKindOrIsNoObjectIsRefusedWithAWarning) {
    Config& config = WithOverride(R"({"Default": {"Distance": ["Bool", true]}, "Aim": {"FOV": ["Vector2", 1, 2]},
        "Close": [1, 2]})");
    EXPECT_EQ(log.Count("Skipped Distance of Default"), 1);
    EXPECT_EQ(log.Count("Skipped FOV of Aim"), 1);
    EXPECT_EQ(log.Count("Ignored Close"), 1);
    EXPECT_GT(config.GetFloat("Distance"), 0);
    ASSERT_TRUE(config.SetCameraMode("Aim"));
    RunSeconds(0.3f);
    EXPECT_EQ(config.GetFloat("FOV"), 40);

    // Count leaves the messages in the log, so the expected number grows by one with each root.
    int refused = 0;
    for (const char* root : {"[1, 2]", "7", R"("Default")"}) {
        EXPECT_EQ(WithOverride(root).GetFloat("FOV"), 60) << root;
        EXPECT_EQ(log.Count("its root is not an object"), ++refused) << root;
    }
}

TEST_F(CameraConfigTest, ASavedFileIsReadBackInPlaceOfTheResource) {
    Config& edited = Spawn<CollisionConfig>();
    edited.SetSelection("Transformer", "CollisionAlgorithm", "Volumetric");
    edited.SetVector2("Default", "ConeRadius", {2, 3});
    edited.Transitions["Transformer"] = 1.5f;
    edited.SaveTheFile();
    // SaveTheFile writes to the data folder but loading looks at DefaultConfigPath, so the file is
    // moved there, and a rename does not create missing folders.
    std::filesystem::create_directories(edited.DefaultConfigPath().parent_path());
    std::filesystem::rename(Device::DataFolder() / "CollisionConfig.txt", edited.DefaultConfigPath());

    const Config& loaded = Spawn<CollisionConfig>([](Config& config) { config.ResourceAsset = "broken"; });
    EXPECT_EQ(loaded.GetSelection("Transformer", "CollisionAlgorithm"), "Volumetric");
    EXPECT_EQ(loaded.GetVector2("ConeRadius"), Vec2(2, 3));
    EXPECT_EQ(loaded.Transitions, edited.Transitions);
}

TEST_F(CameraConfigTest, AFileFarLargerThanAnyCamerasSettingsIsLeftUnread) {
    const std::filesystem::path path = Spawn<CollisionConfig>().DefaultConfigPath();
    std::filesystem::create_directories(path.parent_path());
    // The text is valid JSON padded with 2 MiB of spaces, so its size is the only ground for
    // refusal. The temporary stream closes at the end of this statement, before the next component
    // looks for the file.
    std::ofstream(path) << R"({"Default": {"ConeRadius": ["Vector2", 2, 3]}, "Padding": ")" << std::string(2 << 20, ' ')
                        << R"("})";
    const Config& loaded = Spawn<CollisionConfig>();
    EXPECT_EQ(log.Count("Ignored the override of CollisionConfig"), 1);
    EXPECT_NE(loaded.GetVector2("ConeRadius"), Vec2(2, 3));
}

}  // namespace
}  // namespace Testing
