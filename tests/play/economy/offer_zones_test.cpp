/*
 * Checks the city's offer zones: where they stand, that they vanish while the hero rides a mount,
 * and that they offer again once he is on foot. The ride is bought twice with gems at the same
 * point, so the final balance also shows that two rides were charged.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "game/character/player/player.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/pickups/on_trigger_player.h"
#include "game/services/offers/show_pick_up_ad.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

Vec3 PointOf(std::string_view name) { return Scenes::FindObject(name)->Position(); }

TEST(OfferZones, TheZonesStandOnTheirPointsAndGoWhileHeRidesAMountThenOfferAgain) {
    GameDriver game = GameDriver::InCity();
    OpenAdverts(game);
    const Ref<Object> zones = Scenes::FindObject("PickObjects");
    ASSERT_TRUE(zones);
    std::vector<Vec3> placed;
    for (const Ref<OnTriggerPlayer>& zone : zones->GetAllInChildren<OnTriggerPlayer>()) {
        // The trigger's parent is what stands on the named point, so its position is compared and
        // not the trigger's own.
        placed.push_back(zone->Host().Parent()->Position());
    }
    ASSERT_EQ(placed.size(), 5u);
    for (const char* point : {"CashOffer", "GemsOffer", "HorseOffer", "DragonOffer", "DinosaurOffer"}) {
        SCOPED_TRACE(point);
        EXPECT_NE(std::ranges::find(placed, PointOf(point)), placed.end());
    }

    // Enough for both rides, as the last check subtracts two prices from it.
    PlayerInfoManager::SetGems(450);
    game.PlaceHero(PointOf("DinosaurOffer"));
    game.WaitUntil([&] { return game.Shows("PayGems"); }, 2s);
    game.Touch("PayGems");
    ASSERT_TRUE(game.Hero().isDinoActive);
    EXPECT_FALSE(zones->IsActive());
    EXPECT_FALSE(game.Shows("PickUpOffer"));
    game.Wait(1s);
    game.Screenshot("offer-zones-gone-under-a-mount");

    ASSERT_TRUE(game.Shows("GetOffDino"));
    game.Touch("GetOffDino");
    // The zones come back within a second of getting off, not necessarily at once.
    ASSERT_TRUE(game.Eventually([&] { return zones->IsActive(); }, 1s));
    EXPECT_FALSE(game.Hero().isDinoActive);
    // Takes him away from the zone first, so the return below is a new entry into it.
    game.PlaceHero(Content::PlaceNamed("Park").Position);
    game.Wait(500ms);
    EXPECT_FALSE(game.Shows("PickUpOffer"));
    // Back on foot he is offered the ride again where he took it.
    game.PlaceHero(PointOf("DinosaurOffer"));
    ASSERT_TRUE(game.Eventually([&] { return game.Shows("PayGems"); }, 2s));
    game.Screenshot("offer-zone-again");
    game.Touch("PayGems");
    EXPECT_TRUE(game.Hero().isDinoActive);
    EXPECT_EQ(PlayerInfoManager::Gems(), 450 - 2 * ShowPickUpAd::kPrice);
}

}  // namespace
}  // namespace Testing
