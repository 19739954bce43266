/*
 * Checks the shop's preview room, where a dummy tries on clothes, a camera glides between
 * viewpoints and a stand turns with the player's swipe. The fixture builds the places as bare
 * objects and gives the room tables from position names to them. Tests stock an item, wrap it in a
 * shop entry and show it, then read the preview loadout, the current model or the camera. What the
 * player really wears is kept apart from what the dummy shows.
 */
#include "game/economy/preview/preview_manager.h"

#include "engine/input/named_input.h"
#include "engine/render/camera.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/preview/preview_parts.h"
#include "game/economy/shop/shop_element.h"
#include "support/stock_test.h"

namespace Testing {
namespace {

using namespace Game;
using enum SkinSlot;

class PreviewRoom : public StockTest {
protected:
    ShopItem& Entry(GameItem& item) {
        return Spawn<ShopItem>([&](ShopItem& entry) { entry.GameItem = item; });
    }
    // Reads the dummy's loadout, not the player's; 0 means that the slot is empty.
    int Shown(SkinSlot slot) const { return room.GetPreviewLoadout().Skin.at(Loadout::KeyFromSkinSlot(slot)); }

    ItemsManager& catalogue = Spawn<ItemsManager>();
    StuffManager& stuff = Spawn<StuffManager>();
    Object& counter = Build([](Object&) {}, {3, 1, 0});
    Object& stand = Build([](Object&) {});
    Object& far = Build([](Object&) {}, {0, 2, -4});
    Object& near = Build([](Object&) {}, {0, 1.5f, -1});
    Template box = Template::Define("Preview Box", [](Object&) {});
    // Members are initialised in the order they are declared, so the places and the box must stay
    // above the room, whose callback already uses the places.
    PreviewManager& room = Spawn<PreviewManager>([this](PreviewManager& made) {
        // The camera begins at the far viewpoint, so showing an item that is viewed from the near
        // one makes it travel.
        made.PreviewCamera = made.Host().AddChild("Camera", far.Position()).Add<Camera>();
        made.PreviewDummy = made.Host().AddChild("Dummy");
        made.PreviewDummy->Add<PreviewStuffHelper>();
        made.CamPositionsToTransforms = {{PreviewCameraPositions::Weaponry, near},
                                         {PreviewCameraPositions::Wardrobe, far}};
        made.DummyPositionsToTransforms = {{PreviewDummyPositions::Weaponry, stand},
                                           {PreviewDummyPositions::Wardrobe, stand}};
        made.ItemPositionsToTransforms = {{PreviewItemPositions::Сounter, counter}};
        made.Host().Add<PreviewRotator>().RotatableTransforms = {stand};
    });
};

TEST_F(PreviewRoom, TryingOnClearsEveryPartOfWhatItPushesOutOnTheDummyOnly) {
    GameItemClothes& suit = Stock<GameItemClothes>(12, ItemsTypes::Clothes, {Body, Arms, Forearms});
    // The suit is really worn and fills three slots with its one id, 12.
    stuff.EquipSkin(suit, true);
    GameItemClothes& jacket = Stock<GameItemClothes>(13, ItemsTypes::Clothes, {Body});
    jacket.PreviewVariables.DummyPosition = PreviewDummyPositions::Wardrobe;

    room.ShowItem(Entry(jacket), false);
    EXPECT_EQ(Shown(Body), 13);
    // The jacket needs only the body, but a suit cannot be worn in part, so its other two slots
    // are emptied as well.
    EXPECT_EQ(Shown(Arms), 0);
    EXPECT_EQ(Shown(Forearms), 0);
    const auto& worn = PlayerStoreProfile::CurrentLoadout().Skin;
    EXPECT_EQ(worn.at("BodyID"), 12);
    EXPECT_EQ(worn.at("ForearmsID"), 12);

    // A power wears what belongs to it, and shows its own model too.
    GameItemAccessory& mask = Stock<GameItemAccessory>(14, ItemsTypes::Accessory, {Mask});
    GameItemAbility& power = Stock<GameItemAbility>(15, ItemsTypes::Ability);
    power.RelatedSkins = {mask, jacket};
    power.PreviewVariables.PreviewModel = box;
    power.PreviewVariables.ItemPosition = PreviewItemPositions::Сounter;
    room.ShowItem(Entry(power), false);
    EXPECT_EQ(Shown(Mask), 14);
    EXPECT_EQ(Shown(Body), 13);
    ASSERT_TRUE(room.CurrentPreviewObject());
    EXPECT_TRUE(room.CurrentPreviewObject()->IsWithin(counter));
}

TEST_F(PreviewRoom, TheCameraGlidesOnceToAViewpointAndTheSameItemRemakesOnlyItsModel) {
    GameItem& ammo = Stock<GameItem>(20, ItemsTypes::PatronContainer);
    ammo.PreviewVariables.PreviewModel = box;
    ammo.PreviewVariables.ItemPosition = PreviewItemPositions::Сounter;
    ShopItem& entry = Entry(ammo);
    room.ShowItem(entry, false);
    EXPECT_TRUE(room.IsMoving());
    // The limit of 600 frames makes a glide that never ends fail the next check instead of hanging
    // the test.
    for (int i = 0; i < 600 && room.IsMoving(); ++i) RunFrames();
    EXPECT_FALSE(room.IsMoving());
    EXPECT_LT(Distance(room.PreviewCamera->Host().Position(), near.Position()), 0.02f);

    const Ref<Object> first = room.CurrentPreviewObject();
    room.ShowItem(entry, false);
    // The camera already stands at this viewpoint and has nowhere to go.
    EXPECT_FALSE(room.IsMoving());
    RunFrames();
    // The old model has to be gone after a frame, and a newly made one stands in its place.
    EXPECT_FALSE(first);
    EXPECT_TRUE(room.CurrentPreviewObject());

    // Without a viewpoint of its kind the camera stays, and the room says why.
    ammo.PreviewVariables.CameraPosition = PreviewCameraPositions::Garage;
    room.ShowItem(entry, false);
    EXPECT_FALSE(room.IsMoving());
    // The message says that no transform is set for the chosen position.
    EXPECT_EQ(log.TakeErrors("Для выбранной позиции не задан соответствующий трансформ!"), 1);
}

TEST_F(PreviewRoom, ASwipeSpinsTheStandAndTheSpinEasesBackToIdle) {
    // Taken before any frame has run, so the reset is measured against the untouched stand.
    const Quat start = stand.Rotation();
    RunFrames();
    {
        // The axis lives only as long as this block, and leaving it ends the swipe.
        VirtualAxis swipe("Horizontal");
        swipe.Set(0.05f);
        RunFrames();
        // The spin runs against the sign of the swipe: 0.05 times -300 is -15.
        EXPECT_FLOAT_EQ(room.Get<PreviewRotator>()->rotationSpeed, -15);
    }
    RunFrames(101);
    // The speed has come back from -15 through zero to the idle 0.1, and the stand has been turned
    // well away in the meantime.
    EXPECT_NEAR(room.Get<PreviewRotator>()->rotationSpeed, 0.1f, 1e-3f);
    EXPECT_GT(Angle(stand.Rotation(), start), 30);
    room.ResetRotators();
    EXPECT_LT(Angle(stand.Rotation(), start), 0.01f);
}

}  // namespace
}  // namespace Testing
