/*
 * Plays the change between robot and car in the running city, by key press and by direct calls,
 * and checks the enemies' robot cars as well. The fixture buys and equips the robot item, so its
 * tests begin with a hero who can transform. From there they follow the hero, his transformer and
 * the car he becomes through folding, driving, unfolding, death, drowning and loss of the item.
 * Hero and car share one health object while he is a car, so several checks hit the car and read
 * the hero. The last test has no hero's item in it and takes its cars from the pool.
 */
#include "content/templates/vehicles/robot.h"
#include "content/tables/characters/characters.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/power_up_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/vehicles/robot/drivable_car_for_transformer.h"
#include "game/vehicles/robot/transformer.h"
#include "game/vehicles/vehicle_status.h"
#include "support/adverts.h"
#include "support/game_driver.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Robot : public ::testing::Test {
protected:
    // Level and money come before the purchase and the purchase before equipping. The hero is
    // moved only then, and the final wait lets him settle before a test presses a key.
    Robot() {
        game.Wait(1s);
        PlayerInfoManager::SetLevel(5);
        PlayerInfoManager::SetMoney(10000);
        ShopManager::Instance()->Buy(RobotItem());
        ShopManager::Instance()->Equip(&RobotItem(), false);
        game.PlaceHero(street);
        game.Wait(1500ms);
    }

    // Looked up afresh on each call, so it follows whichever player the manager holds at that
    // moment.
    Player& Hero() const { return *PlayerManager::Instance()->Player; }
    static GameItemPlayerChanger& RobotItem() {
        return *ItemsManager::Instance()->GetItem(Content::kRobotItem).As<GameItemPlayerChanger>();
    }
    Transformer& Change() const { return *Hero().Transformer; }
    bool InCar() const { return PlayerInteractionsManager::HeroIsAboard(); }
    // Searches the whole scene and matches the start of the clip's name, so "Fail" also finds a
    // clip whose name goes on after that word.
    static bool IsHeard(std::string_view sound) {
        return std::ranges::any_of(Scenes::FindAll<AudioSource>(), [&](const Ref<AudioSource>& source) {
            return source->IsPlaying() && source->Clip().Name().starts_with(sound);
        });
    }

    GameDriver game = GameDriver::InCity({.Debug = true});
    const Vec3 street{0, 0, -150};
};

TEST_F(Robot, ActionFoldsHimIntoACarOfHisOwnHealthAndBackAgain) {
    ASSERT_TRUE(Hero().IsTransformer);
    EXPECT_TRUE(game.Shows("Walking/Transformation"));
    // Wounded first, so that a change which filled up or reset his health would show. The later
    // check allows 5 percent: from 1000, anything between 950 and 1050 passes.
    Hero().Health.Change(-200);
    const float health = Hero().Health.Current;

    game.Press(Key::T);
    EXPECT_TRUE(Change().transformating);
    EXPECT_TRUE(IsHeard("TransformationMain"));
    game.Wait(2s);
    game.Screenshot("robot-folding");
    // He is not yet aboard after two seconds. The car takes over only at the end of the folding,
    // within the next 2.5 seconds.
    EXPECT_FALSE(InCar());
    game.WaitUntil([&] { return InCar(); }, 2500ms);
    const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    ASSERT_TRUE(dynamic_cast<DrivableCarForTransformer*>(car.Get()));
    EXPECT_EQ(Change().currentForm, TransformerForm::Car);
    // Compares addresses, not values: the car must use the hero's own health object, not a copy
    // that happens to be equal.
    EXPECT_EQ(&car->GetVehicleStatus()->HealthStat(), &Hero().Health);
    EXPECT_NEAR(Hero().Health.Current, health, 0.05f * health) << "only what grew back";
    EXPECT_TRUE(game.Shows("Car/Transformation"));
    EXPECT_FALSE(game.Shows("Car/GetOutButton"));

    game.Hold(Key::W, 2s);
    game.Screenshot("robot-car-driving");
    EXPECT_GT(Distance(car->Position(), street), 5);
    // One health for both: the car's wounds are the robot's.
    const float before = Hero().Health.Current;
    car->GetVehicleStatus()->OnHit(DamageType::Bullet, nullptr, 100);
    EXPECT_FLOAT_EQ(Hero().Health.Current, before - 100);

    game.Wait(1s);
    game.Press(Key::T);
    // Unfolding works the other way round from folding: he is out of the car at once, and the
    // animation follows.
    EXPECT_FALSE(InCar());
    game.Wait(1800ms);
    game.Screenshot("robot-unfolding");
    game.WaitUntil([&] { return !Change().transformating; }, 2500ms);
    EXPECT_EQ(Change().currentForm, TransformerForm::Robot);
    EXPECT_TRUE(Change().robotModel->IsActiveSelf());
    EXPECT_FALSE(car->Host().IsActive()) << "back in its pool";
    // The pooled car must let go of the hero's health, or its next user would still be wounding
    // him.
    EXPECT_NE(&car->GetVehicleStatus()->HealthStat(), &Hero().Health);
    game.Wait(500ms);
    game.Screenshot("robot-unfolded");
    const Vec3 standing = Hero().Position();
    game.Hold(Key::W, 1s);
    EXPECT_GT(Distance(Hero().Position(), standing), 1);
}

TEST_F(Robot, WhereTheCarWouldNotFitHeStaysARobot) {
    Object& wall = Object::Create("Wall");
    wall.SetPosition(Hero().Position() + Hero().Host().Forward() * 1.8f + kUp);
    wall.SetLayer(Layer::SimpleStaticObject);
    wall.Add<BoxCollider>(Vec3{3, 2, 0.4f});
    game.Press(Key::T);
    // A refusal shows at once: no change begins, and the failure sound plays instead of the
    // transformation's.
    EXPECT_FALSE(Change().transformating);
    EXPECT_TRUE(IsHeard("Fail"));
    EXPECT_FALSE(IsHeard("TransformationMain"));
    game.Wait(2s);
    EXPECT_EQ(Change().currentForm, TransformerForm::Robot);
    wall.Destroy();
    game.RunFrames(2);
    // Only once a second may he try.
    game.Press(Key::T);
    EXPECT_TRUE(Change().transformating);
    // A second press during the folding must not cancel it, so he still has to end up in the car.
    game.Press(Key::T);
    game.WaitUntil([&] { return InCar(); }, 5s);
}

TEST_F(Robot, ReplacedInTheCarHeIsARobotAgainFirst) {
    game.Press(Key::T);
    game.WaitUntil([&] { return InCar(); }, 5s);
    // The item is taken away while he is aboard, so leaving the car has to happen as part of the
    // deactivation.
    RobotItem().Deactivate();
    game.RunFrames(2);
    EXPECT_FALSE(InCar());
    EXPECT_FALSE(PlayerManager::Instance()->Player->IsTransformer);
    EXPECT_TRUE(PlayerManager::Instance()->Player->Host().IsActive());
}

TEST_F(Robot, PutBackAtOnceHeIsWhollyARobot) {
    game.Press(Key::T);
    game.WaitUntil([&] { return InCar(); }, 5s);
    // Kept before the reset, so the car can still be checked whatever the transformer refers to
    // afterwards.
    const Ref<Object> car = Change().car;
    game.Hold(Key::W, 1s);
    const Vec3 parked = car->Position();
    // The reset has no animation. The checks below run without a frame in between, so models,
    // animator, rigidbody and position must be right when the call returns.
    Change().ResetToRobotForm();
    EXPECT_FALSE(InCar());
    EXPECT_FALSE(car->IsActive());
    EXPECT_LT(Distance(Hero().Position(), parked), 0.5f);
    EXPECT_TRUE(Change().robotModel->IsActiveSelf());
    EXPECT_FALSE(Change().transformationModel->IsActiveSelf());
    EXPECT_TRUE(Hero().Get<Animator>()->IsEnabled());
    EXPECT_FALSE(Hero().MainRigidbody()->IsKinematic());
    EXPECT_FALSE(Change().transformating);
    game.Wait(1500ms);
    const Vec3 standing = Hero().Position();
    game.Hold(Key::W, 1s);
    EXPECT_GT(Distance(Hero().Position(), standing), 1);
}

TEST_F(Robot, WreckedAsACarHeDiesAndComesBackARobot) {
    OpenAdverts(game);
    game.Press(Key::T);
    game.WaitUntil([&] { return InCar(); }, 5s);
    const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    // Far more damage than he has health. It is dealt to the car, and the shared health makes it
    // the hero's death.
    car->GetVehicleStatus()->OnHit(DamageType::Explosion, nullptr, 100000);
    game.RunFrames(3);
    EXPECT_FALSE(InCar());
    EXPECT_FALSE(car->Host().IsActive());
    EXPECT_LE(Hero().Health.Current, 0);
    Hero().Revive();
    WatchAdvert(game);
    ShutAdverts();
    game.RunFrames(3);
    EXPECT_EQ(Change().currentForm, TransformerForm::Robot);
    EXPECT_TRUE(Change().robotModel->IsActiveSelf());
    EXPECT_FALSE(Hero().MainRigidbody()->IsKinematic());
}

TEST_F(Robot, DeepDownAsACarHeDrowns) {
    game.Press(Key::T);
    game.WaitUntil([&] { return InCar(); }, 5s);
    const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    // A kinematic body is not moved by gravity or other forces, so the car stays at the depth
    // where it is put.
    car->MainRigidbody()->SetKinematic(true);
    car->Host().SetPosition({0, -16, -150});
    game.RunFrames(2);
    const float before = Hero().Health.Current;
    game.Wait(1s);
    // One second under water should cost about one DamagePerDrow, give or take 3.
    EXPECT_NEAR(before - Hero().Health.Current, DrivableCarForTransformer::DamagePerDrow, 3);
}

TEST_F(Robot, AfterALifeEndsTheSpaceHeNeedsIsStillACarsSize) {
    // Ends and restarts the transformer by hand, then asks for the space directly, without the
    // key. The wall is the one that stopped him in the earlier test.
    Change().DeInit();
    Change().Init(TransformerForm::Robot);
    Object& wall = Object::Create("Wall");
    wall.SetPosition(Hero().Position() + Hero().Host().Forward() * 1.8f + kUp);
    wall.SetLayer(Layer::SimpleStaticObject);
    wall.Add<BoxCollider>(Vec3{3, 2, 0.4f});
    game.RunFrames(2);
    EXPECT_FALSE(Change().EnoughSpaceForCar());
}

TEST(EnemyRobotCars, EachTakesAWholeCopyOfTheRobotsHealth) {
    GameDriver game = GameDriver::InCity();
    const Template model = Content::EnemyRobotCarTemplate();
    // Read before anything is hit, as the measure for both cars and, at the end, for the template
    // itself.
    const float robotHealth = Content::NpcRobotTemplate().Get<HitEntity>()->Health.Max;
    PoolManager& pools = *PoolManager::Instance();
    DrivableVehicle& first = *pools.GetFromPool<DrivableVehicle>(model, {0, 0.2f, -150});
    // Both cars are out of the pool together, so a health object shared between them would show
    // the first one's wound in the second.
    DrivableVehicle& second = *pools.GetFromPool<DrivableVehicle>(model, {6, 0.2f, -150});
    game.RunFrames(2);
    first.GetVehicleStatus()->OnHit(DamageType::Bullet, nullptr, 300);
    EXPECT_LT(first.GetVehicleStatus()->Health.Current, robotHealth);
    EXPECT_FLOAT_EQ(second.GetVehicleStatus()->Health.Current, robotHealth);
    EXPECT_FALSE(first.IsAbleToEnter()) << "an enemy's car is no one else's";

    pools.ReturnToPool(first);
    game.RunFrames(2);
    // Whichever car the pool hands out now must be whole, including the one just returned with 300
    // damage.
    DrivableVehicle& again = *pools.GetFromPool<DrivableVehicle>(model, {0, 0.2f, -150});
    EXPECT_FLOAT_EQ(again.GetVehicleStatus()->Health.Current, robotHealth);
    EXPECT_FLOAT_EQ(Content::NpcRobotTemplate().Get<HitEntity>()->Health.Max, robotHealth);
}

}  // namespace
}  // namespace Testing
