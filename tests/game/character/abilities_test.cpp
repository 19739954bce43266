/*
 * Checks the slots that hold a player's abilities, how they are saved and loaded, and the volume
 * that moves an intruder out of a building. The slot tests stock two abilities and a skin in a
 * catalogue, act through the ability manager and compare the identifiers in the current loadout,
 * where 0 marks an empty slot. The relocation tests build a trigger and a hero in the same place
 * and look where he is after a few physics steps.
 */
#include "engine/physics/physics.h"
#include "game/character/abilities/player_ability_manager.h"
#include "game/character/dont_go_trow_building.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/items_manager.h"
#include "support/stock_test.h"

namespace Testing {
namespace {

using namespace Game;
using namespace PlayerAbilityManager;
using ::testing::ElementsAre;

struct Lamp : GameItemAbility {
    void Switch(bool on) override { IsOn = on; }
    bool IsOn = false;
};

class AbilitySlots : public StockTest {
protected:
    // Returns a reference into the loadout, so a test can overwrite the stored list as well as
    // read it.
    static std::vector<int>& StoredPassives() { return PlayerStoreProfile::CurrentLoadout().PasiveSuperpowers; }

    ItemsManager& catalogue = Spawn<ItemsManager>();
    Lamp& first = Stock<Lamp>(1);
    Lamp& second = Stock<Lamp>(2);
    GameItemSkin& cape = Stock<GameItemSkin>(3);
};

TEST_F(AbilitySlots, AnAbilityPushesTheFormerOutOfItsSlotAndIsSaved) {
    AddAbility(first, 2);
    AddAbility(second, 2);
    EXPECT_FALSE(first.IsOn || IsAbilityAdded(first));
    EXPECT_TRUE(second.IsOn && IsAbilityAdded(second));
    // The loadout is loaded again before the comparison, so the list checked is the saved one and
    // not what was left in memory.
    ASSERT_TRUE(PlayerStoreProfile::LoadLoadout());
    EXPECT_THAT(StoredPassives(), ElementsAre(0, 0, 2, 0, 0));
}

TEST_F(AbilitySlots, LoadingSkipsWhatIsUnknownNoAbilityOrBeyondTheSlots) {
    // Here 99 is in no catalogue, 3 is a skin and the ability 2 sits at index 5, past the five
    // slots. Only the 1 at index 2 survives, and saving writes zeros for the rest.
    StoredPassives() = {99, cape.ID, first.ID, 0, 0, second.ID};
    LoadAbilities();
    EnableEbilities();
    SaveAbilities();
    EXPECT_TRUE(first.IsOn);
    EXPECT_FALSE(second.IsOn);
    EXPECT_THAT(StoredPassives(), ElementsAre(0, 0, 1, 0, 0));
}

TEST_F(AbilitySlots, ASharedSkinComesOffWithTheLastAbilityThatNeedsIt) {
    first.RelatedSkins = second.RelatedSkins = {cape};
    AddAbility(first, 0);
    AddAbility(second, 1);
    // The second ability still needs the cape. Once the first is removed, the second is the last
    // to need it and may release it.
    EXPECT_FALSE(SkinCanBeRemoved(cape, first));
    RemoveAbility(first);
    EXPECT_TRUE(SkinCanBeRemoved(cape, second));
}

class Relocation : public SceneTest {
protected:
    Vec3 WhereAnIntruderEndsUp() {
        Build([](Object& root) {
            root.Add<BoxCollider>(Vec3(4)).SetTrigger(true);
            root.Add<DontGoTrowBuilding>();
            // This layer keeps the volume's own box out of raycasts.
            root.SetLayer(Layer::IgnoreRaycast);
        });
        const Object& hero = Build([](Object& root) {
            root.SetTag("Player");
            root.Add<SphereCollider>();
            // A kinematic body ignores gravity, so any change of position comes from the
            // relocation.
            root.Add<Rigidbody>().SetKinematic(true);
        });
        RunSteps(3);
        return hero.Position();
    }
};

TEST_F(Relocation, PutsTheHeroOnTheGroundOutsideTheBuilding) {
    Build([](Object& root) {
        root.SetLayer(Layer::Terrain);
        root.Add<BoxCollider>(Vec3{100, 2, 100}, Vec3{0, -4, 0});
    });
    Build([](Object& tower) { tower.Add<BoxCollider>(Vec3{24, 60, 24}); });
    const Vec3 place = WhereAnIntruderEndsUp();
    // The ground box is 2 high and centred at -4, so its top is at -3 and the hero is placed one
    // unit above it.
    EXPECT_NEAR(place.y, -2, 0.05f);
    // The tower is 24 wide and reaches 12 to each side, so one coordinate beyond 12 puts him
    // outside.
    EXPECT_GT(std::max(std::abs(place.x), std::abs(place.z)), 12);
}

TEST_F(Relocation, LeavesHimWhereThereIsNoGroundAtAll) { EXPECT_EQ(WhereAnIntruderEndsUp(), kZero); }

}  // namespace
}  // namespace Testing
