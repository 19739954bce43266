/*
 * Checks two kinds of display against the values behind them. The counters of the game screen are
 * read straight after a change, with no frame run in between, and the health bar over a character
 * is watched while it is hurt, brought up to the camera, moved back and healed.
 */
#include "content/templates/people/npcs.h"
#include "engine/render/effects/world_text.h"
#include "engine/ui/text.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/ui/displays/world_stat_bar.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

// The object and its text component are used unchecked, so the path must name an existing object
// that carries a text.
std::string TextOf(std::string_view path) { return Scenes::FindObject(path)->Get<Ui::Text>()->Value; }

TEST(Displays, CountersShowEveryChangeAtOnceAlsoWhileHidden) {
    GameDriver game = GameDriver::InCity();
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    counters->SetInfoValue(PlayerInfoType::Money, 1234);
    EXPECT_EQ(TextOf("Canvas/Game/Purse/Money/Amount"), "1,234");

    const Ref<Object> screen = Scenes::FindObject("Canvas/Game");
    // The gems change while the screen is inactive, and the label is read right after it is
    // switched on again. No frame runs in between that could refresh it late.
    screen->SetActive(false);
    counters->ChangeInfoValue(PlayerInfoType::Gems, 7);
    const int gems = PlayerInfoManager::Gems();
    screen->SetActive(true);
    EXPECT_EQ(TextOf("Canvas/Game/Purse/Gems/Amount"), std::to_string(gems));

    const int need = LevelManager::Instance()->ExpForNextLevel;
    // 25 points more than the level needs must raise the level and carry 25 over. The second
    // number is read after the gain, since the next level may need a different amount.
    LevelManager::Instance()->AddExperience(need + 25);
    EXPECT_EQ(TextOf("Canvas/Game/Status/Bars/Experience/Value"),
              fmt::format("25/{}", LevelManager::Instance()->ExpForNextLevel));
    EXPECT_EQ(TextOf("Canvas/Game/Status/Level/Number"), std::to_string(PlayerInfoManager::Level()));
    game.RunFrames(2);
    game.Screenshot("displays-counters");
}

class HealthBars : public HeroScene {};

TEST_F(HealthBars, AHurtCharacterShowsItsShareOverItsHeadAndAHealthyOneNone) {
    Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Clerk),
                                                       hero.Position() + Vec3{0, 0, 4}, Yaw(180));
    game.Wait(300ms);
    // Inactive objects are included because the text over an unhurt character is switched off and
    // would not be found otherwise.
    const Ref<WorldStatBar> bar = npc.GetInChildren<WorldStatBar>(Inactive::Include);
    ASSERT_TRUE(bar);
    const Ref<WorldText> text = bar->GetInChildren<WorldText>(Inactive::Include);
    EXPECT_FALSE(text->Host().IsActive());

    BaseStatusNPC& status = *npc.Get<BaseStatusNPC>();
    // With a Max of 100 this takes 66.7 away and leaves 33.3, which the bar shows as 33.
    status.Health.Change(-status.Health.Max * 2 / 3);
    game.Wait(200ms);
    EXPECT_TRUE(text->Host().IsActive());
    EXPECT_EQ(text->Text, "33/100");
    game.Screenshot("displays-health-bar");

    // Right before the camera it would fill the view.
    const Vec3 stood = npc.Position();
    // The bar's local position is taken off so that the bar, not the character's origin, comes to
    // stand one unit ahead of the camera.
    npc.SetPosition(camera.Host().Position() + camera.Host().Forward() - bar->Host().LocalPosition());
    game.RunFrames(2);
    EXPECT_FALSE(text->Host().IsActive());
    npc.SetPosition(stood);
    game.RunFrames(2);
    EXPECT_TRUE(text->Host().IsActive());

    // Max is more than the two thirds lost, so health is full again and the text has to go.
    status.Health.Change(status.Health.Max);
    game.Wait(200ms);
    EXPECT_FALSE(text->Host().IsActive());
}

}  // namespace
}  // namespace Testing
