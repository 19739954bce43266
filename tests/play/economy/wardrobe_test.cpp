/*
 * Dresses the hero, his ragdoll and the shop's dummy, and checks what each model shows and which
 * bonuses the hero gains. Items are bought or equipped by id through ShopManager, and the result
 * is read from the StuffHelper of the model in question: clothes are meshes on slot renderers,
 * accessories are children of placeholders. Pieces that cover the same place displace each other,
 * which the outfit and cape tests rely on. Money, and in two tests the level, is set before
 * buying.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/cloth.h"
#include "engine/render/renderer.h"
#include "engine/storage/storage.h"
#include "engine/ui/image.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/characters/character_selection.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/stats_manager.h"
#include "play/economy/open_shop.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kVest = 610, kTideCape = 612, kCap = 701, kShades = 702, kNightTop = 603, kWardenOutfit = 802;

// The lookup is dereferenced at once, so the id must be known to the items manager.
GameItem& Item(int id) { return *ItemsManager::Instance()->GetItem(id); }

/// Whether the model shows the vest over its suit and the cap on its head.
void ExpectDressed(const StuffHelper& model, const std::string& whose) {
    const SlotRenderer& parts = model.SlotRenderers;
    EXPECT_TRUE(parts.ExternalBodyRenderer->IsEnabled()) << whose;
    // An enabled renderer could still be showing another garment, so its mesh is compared with the
    // item's own.
    EXPECT_EQ(parts.ExternalBodyRenderer->Shape, dynamic_cast<GameItemClothes&>(Item(kVest)).SkinMesh) << whose;
    EXPECT_TRUE(parts.BodyRenderer->IsEnabled()) << whose << ": the suit stays under the vest";
    // Hats and glasses hang as objects under a placeholder. Exactly one child also shows that no
    // second copy was added.
    EXPECT_EQ(model.HatPlaceholder->Children().size(), 1u) << whose;
    EXPECT_EQ(model.GlassPlaceholder->Children().size(), 1u) << whose;
}

TEST(Wardrobe, ClothesAndAHatDressTheHeroAndHisRagdollAndAddTheirBonuses) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    Player& hero = game.Hero();
    const StuffHelper& worn = *PlayerManager::Instance()->DefaultStuffHelper;
    EXPECT_FALSE(worn.SlotRenderers.ExternalBodyRenderer->IsEnabled()) << "nothing over the suit at first";
    const float armour = hero.stats.GetPlayerStat(StatsList::BulletsDefence);
    const float health = hero.Health.Max;

    PlayerInfoManager::SetMoney(5000);
    for (const int id : {kVest, kCap, kShades}) ShopManager::Instance()->Buy(Item(id));
    // The three items together must cost more than 1200: of 5000, less than 3800 may remain.
    EXPECT_LT(PlayerInfoManager::Money(), 5000 - 1200);
    game.Wait(500ms);
    ExpectDressed(worn, "hero");
    // The bonuses are measured from the figures read before the purchases, so the hero's starting
    // stats can change without touching the test.
    EXPECT_FLOAT_EQ(hero.stats.GetPlayerStat(StatsList::BulletsDefence), armour + 0.05f);
    EXPECT_FLOAT_EQ(hero.Health.Max, health + 30);
    game.Screenshot("wardrobe-hero");

    // The ragdoll has a StuffHelper of its own, so clothes on the hero do not prove that the
    // ragdoll wears them too.
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(1500ms);
    game.Screenshot("wardrobe-ragdoll");
    ExpectDressed(*PlayerManager::Instance()->DefaultRagdollStuffHelper, "ragdoll");

    // Taken off, the vest leaves the suit bare again and its bonus goes.
    game.WaitUntil([&] { return !hero.CurrentRagdoll(); }, 12s);
    ShopManager::Instance()->Equip(&Item(kVest), false);
    EXPECT_FALSE(worn.SlotRenderers.ExternalBodyRenderer->IsEnabled());
    EXPECT_FLOAT_EQ(hero.stats.GetPlayerStat(StatsList::BulletsDefence), armour);
}

TEST(Wardrobe, TheChosenCharactersOutfitGoesOnWhenTheChoiceChangesAndThenYieldsToTheShop) {
    // The choice is stored in the step that runs before the city loads, so the outfit is already
    // worn at the first check.
    GameDriver game = GameDriver::InCity({}, [] { Storage::SetInt(CharacterSelection::kSelectedKey, 1); });
    // The manager is looked up at each call, so the same lambda serves after the relaunch.
    const auto wears = [](int id) { return StuffManager::Instance()->AlredyEquiped(Item(id)); };
    EXPECT_TRUE(wears(kWardenOutfit));
    PlayerInfoManager::SetLevel(2);
    PlayerInfoManager::SetMoney(1000);
    ShopManager::Instance()->Buy(Item(kNightTop));
    EXPECT_TRUE(wears(kNightTop));
    EXPECT_FALSE(wears(kWardenOutfit)) << "both cover the body";

    game.Relaunch();
    game.Wait(1s);
    // The stored character is still the same here. His outfit goes on when the choice changes and
    // not at each start, so the bought top must stay.
    EXPECT_TRUE(wears(kNightTop));
    EXPECT_FALSE(wears(kWardenOutfit));
}

TEST(Wardrobe, TheShopDressesTheDummyInEachPieceAndEachAccessory) {
    GameDriver game = GameDriver::InCity();
    OpenShopByKey(game);
    const StuffHelper& dummy = *PreviewManager::Instance()->PreviewDummy->GetInChildren<StuffHelper>();
    // Holds the textures seen so far; insert reports false for a repeat, which fails the check
    // when two pieces share a picture.
    std::set<TexturePtr> pictures;
    for (const int id : {601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 701,
                         702, 703, 704, 705, 706, 707, 708, 709, 710, 711, 802, 803}) {
        SCOPED_TRACE(id);
        Ref<ShopItem> entry;
        Ref<ShopCategory> category;
        ASSERT_TRUE(ShopManager::Instance()->GetShopItem(id, entry, category));
        game.Click("Categories/" + category->Host().Name());
        game.RunFrames();
        // The longer lists scroll: the entry is picked as its click would.
        ShopManager::Instance()->SelectItem(*entry);
        game.Wait(1500ms);
        const auto& skin = dynamic_cast<const GameItemSkin&>(Item(id));
        // The slot is dereferenced unchecked, so each id in the list must be a skin with a primary
        // slot.
        const SkinSlot slot = *skin.PrimarySlot();
        // A slot with a placeholder is an accessory's. One child means that the piece is on and
        // that whatever was tried there before it is gone. For the other slots the placeholder is
        // null, and the renderer's mesh is compared.
        if (const Ref<Object> point = dummy.GetPlaceholder(slot)) {
            EXPECT_EQ(point->Children().size(), 1u);
        } else {
            EXPECT_EQ(dummy.SlotRenderers.GetRenderer(slot)->Shape,
                      dynamic_cast<const GameItemClothes&>(skin).SkinMesh);
        }
        game.Screenshot(fmt::format("wardrobe-shop-{}", id));
        // Each piece has a picture of its own in the list, not one for its kind.
        if (id < 800) {
            // The sprite can hold something other than a picture, in which case get_if gives null
            // and the assertion stops the test before the texture is read.
            const auto* picture = std::get_if<Ui::Picture>(&entry->Icon->Sprite);
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(pictures.insert(picture->Texture).second);
        }
    }
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

/// How far behind its pin the middle of the cape's hem hangs.
float HemBehind(const Cloth& cape) {
    const std::span<const Vec3> points = cape.Points();
    // The points run row by row with the hem last. With 5 columns and 30 points the index is 30 -
    // 2 - 1 = 27, the middle of the last row, 25 to 29. The minus turns a hem lying towards
    // negative z into a positive distance.
    return -points[points.size() - cape.Columns() / 2 - 1].z;
}

TEST(Wardrobe, ACapeTakesTheVestsPlaceHangsFromItsClaspAndTrailsInARun) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    const StuffHelper& worn = *PlayerManager::Instance()->DefaultStuffHelper;
    // The pin carries the cape's cloth, and its active state is what shows or hides the cape.
    const Ref<Object> pin = worn.SlotRenderers.cape->Host();
    EXPECT_FALSE(pin->IsActive()) << "no cape until one is worn";

    PlayerInfoManager::SetLevel(2);
    PlayerInfoManager::SetMoney(5000);
    // The vest is put on first, so that the cape has a piece to displace.
    ShopManager::Instance()->Buy(Item(kVest));
    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 2s);
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    ASSERT_TRUE(ShopManager::Instance()->GetShopItem(kTideCape, entry, category));
    game.Click("Categories/" + category->Host().Name());
    game.RunFrames();
    ShopManager::Instance()->SelectItem(*entry);
    game.Wait(1500ms);
    const StuffHelper& dummy = *PreviewManager::Instance()->PreviewDummy->GetInChildren<StuffHelper>();
    EXPECT_TRUE(dummy.SlotRenderers.cape->Host().IsActive()) << "the dummy tries it on";
    game.Screenshot("cape-shop");
    game.Click("BuyPanel/Buy");
    EXPECT_TRUE(StuffManager::Instance()->AlredyEquiped(Item(kTideCape)));
    EXPECT_FALSE(StuffManager::Instance()->AlredyEquiped(Item(kVest))) << "both go over the suit";
    game.Click("ShopScreen/Close");
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 2s);
    game.Wait(1s);

    ASSERT_TRUE(pin->IsActive());
    EXPECT_EQ(worn.SlotRenderers.ExternalBodyRenderer->Shape, dynamic_cast<GameItemClothes&>(Item(kTideCape)).SkinMesh);
    const Cloth& cape = *pin->Get<Cloth>();
    // Taken after he has stood for a second with the shop closed, so the cloth has had time to
    // settle before the run is compared with it.
    const float atRest = HemBehind(cape);
    game.Screenshot("cape-standing");
    game.Hold({Key::W, Key::LeftShift}, 1500ms);
    game.Screenshot("cape-running");
    EXPECT_GT(HemBehind(cape), atRest + 0.1f) << "the hem streams out behind";

    Player& hero = game.Hero();
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(1500ms);
    game.Screenshot("cape-ragdoll");
    EXPECT_TRUE(PlayerManager::Instance()->DefaultRagdollStuffHelper->SlotRenderers.cape->Host().IsActive())
        << "he falls in it";
    // He must be back on his feet before the cape comes off, since the pin checked below belongs
    // to his standing model and not to the ragdoll.
    game.WaitUntil([&] { return !hero.CurrentRagdoll(); }, 12s);

    // Taken off, the cape goes with its clasp.
    ShopManager::Instance()->Equip(&Item(kTideCape), false);
    game.RunFrames();
    EXPECT_FALSE(pin->IsActive());
}

}  // namespace
}  // namespace Testing
