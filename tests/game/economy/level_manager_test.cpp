/*
 * Checks how a gain in experience turns into levels, a remainder and upgrade points, one row of
 * figures at a time on a cleared profile.
 */
#include "game/economy/stats/level_manager.h"

#include "game/core/profile/player_info_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using Info = PlayerInfoManager;
using Levels = SceneTest;

TEST_F(Levels, ExperienceCarriesOverAndOnlyTheGainGetsTheVipBonus) {
    constexpr struct {
        // Each level needs a tenth more than the last, fractions dropped: 1100, 1210, 1331, 1464.
        // A gain of 4000 pays the first three and leaves 359. At VIP level 1 a gain of 1000 counts
        // as 1200, which leaves 100.
        int gain, vipLevel, level, leftover, need;
    } kCases[] = {{1099, 0, 1, 1099, 1100}, {1100, 0, 2, 0, 1210}, {4000, 0, 4, 359, 1464}, {1000, 1, 2, 100, 1210}};

    Spawn<Info>();
    for (const auto& row : kCases) {
        SCOPED_TRACE(row.gain);
        Info::ClearPlayerInfo();
        Info::SetVipLevel(row.vipLevel);
        LevelManager& levels = Spawn<LevelManager>();
        int announced = 0;
        levels.OnLevelUpAction.Add(&levels, [&] { ++announced; });

        levels.AddExperience(row.gain, true);
        EXPECT_EQ(Info::Level(), row.level);
        EXPECT_EQ(Info::Experience(), row.leftover);
        EXPECT_EQ(levels.ExpForNextLevel, row.need);
        EXPECT_EQ(Info::UpgradePoints(), row.level - 1);
        EXPECT_EQ(announced, row.level - 1);
    }
}

}  // namespace
}  // namespace Testing
