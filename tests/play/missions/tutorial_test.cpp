#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/screens/direction_arrow.h"
#include "game/missions/tutorial/tutorial_script.h"
#include "game/population/factions/factions_manager.h"
#include "game/services/triggers/ads_triggers.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/marks/ui_mark_manager.h"
#include "game/ui/marks/ui_mark_view.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/whole/by_hand.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr auto kGameLayer = "Tutorial Layer/Active Controls/";
constexpr auto kShopLayer = "Tutorial Shop Layer/Active Controls/";

tutorialScript& Script() { return *Scenes::FindAll<tutorialScript>().front(); }

/// Its hint covers none of what stays in sight under the overlay: in the shop, its bar, its list and the words of the
/// slot dialog.
void ExpectHintClearOfItsNeighbours(const Object& control) {
    const Ref<Object> pill = control.FindDeep("Pill");
    if (!pill || !pill->IsActive()) return;
    const Rect shown = pill->Get<Ui::Rectangle>()->ScreenRect();
    for (const char* path : {"Game/ShopButton", "WeaponsButton", "Game/Purse", "Game/Wanted", "Walking/LookPad/Guide",
                             "ShopScreen/Categories", "ShopScreen/Lists", "ShopScreen/Purse", "WeaponSlots/Header",
                             "WeaponSlots/Hint", "WeaponInfo/Piercing"}) {
        const Ref<Object> other = Scenes::FindObject(path);
        if (!other || !other->IsActive() || other->IsWithin(control)) continue;
        EXPECT_FALSE(shown.Overlaps(other->Get<Ui::Rectangle>()->ScreenRect())) << control.Name() << " over " << path;
    }
}

/// Uses the lifted control and waits for the script to take the next step.
void TouchLifted(GameDriver& game, const std::string& layer, Ref<Object> tutorialScript::*field,
                 std::string_view shot = {}) {
    game.WaitUntil([&] { return static_cast<bool>(Script().*field); }, 3s);
    const Ref<Object> control = Script().*field;
    const int step = Script().Step();
    // Touching it there shows that it stands above the overlay and still works.
    const std::string path = layer + control->Name();
    game.WaitUntil([&] { return game.Shows(path); }, 2s);
    // The hint takes a few frames to find a side where it covers nothing.
    game.RunFrames(12);
    if (!shot.empty()) game.Screenshot(shot);
    ExpectHintClearOfItsNeighbours(*control);
    game.Touch(path);
    // Boarding takes a moment.
    game.WaitUntil([&] { return Script().Step() > step; }, 8s);
    game.RunFrames(3);
}

void Defeat(GameDriver& game, const Ref<Object>& officer) {
    const int step = Script().Step();
    game.WaitUntil([&] { return officer->IsActive(); }, 2s);
    officer->GetInChildren<HitEntity>()->Die(PlayerManager::Instance()->Player.As<HitEntity>());
    game.WaitUntil([&] { return Script().Step() > step; }, 8s);
}

/// Shown on the screen with its distance, on the corner map, and pointed at by the arrow over his head.
void ExpectMarked(GameDriver& game, const Object& place) {
    game.RunFrames(3);
    const MarkContainer& mark = UIMarkManager::Instance()->m_StaticMark;
    EXPECT_EQ(mark.target.Get(), &place);
    EXPECT_TRUE(game.Shows(mark.mark->Host().Path()));
    const MarkForMiniMap& onMap = *GameEventManager::Instance()->MMMark;
    EXPECT_TRUE(onMap.IsDrawing());
    EXPECT_LT(Distance(Horizontal(onMap.Host().Position()), Horizontal(place.Position())), 0.5f);
    const auto arrows = Scenes::FindAll<DirectionArrow>();
    ASSERT_EQ(arrows.size(), 1u);
    ASSERT_TRUE(arrows.front()->Host().IsActive());
    const Vec3 way = Horizontal(place.Position() - arrows.front()->Position());
    EXPECT_LT(Angle(Horizontal(arrows.front()->Forward()), way), 10);
}

/// The hint on the control that the script lifted last, once it shows.
Ref<Object> ShownPill(GameDriver& game, Ref<Object> tutorialScript::*field) {
    Ref<Object> pill;
    game.Eventually(
        [&] {
            const Ref<Object> control = Script().*field;
            pill = control ? control->FindDeep("Pill") : nullptr;
            return pill && pill->IsActive();
        },
        2s);
    return pill && pill->IsActive() ? pill : nullptr;
}

void HoldUntilNextStep(GameDriver& game, Key key) {
    const int step = Script().Step();
    game.KeyDown(key);
    game.WaitUntil([&] { return Script().Step() > step; }, 3s);
    game.KeyUp(key);
    game.RunFrames(3);
}

/// From the first step to the lesson of the pistol: the walk, the shop and the weapon's choice.
void ReachTheShootingLesson(GameDriver& game) {
    tutorialScript& script = Script();
    EXPECT_EQ(script.Step(), 0);
    EXPECT_TRUE(game.Shows(std::string(kGameLayer) + "MoveStick"));
    // The first step rings no control, but says where to walk, and the place is marked as every later goal is: on
    // the screen, on the corner map and by the arrow beside him.
    const Ref<Object> stick = Scenes::FindObject(std::string(kGameLayer) + "MoveStick");
    ASSERT_TRUE(game.Eventually([&] { return stick->FindDeep("Pill") && stick->FindDeep("Pill")->IsActive(); }, 2s));
    EXPECT_EQ(stick->FindDeep("Pill")->Find("Text")->Get<Ui::Text>()->Value, "Walk to the marked point ahead");
    EXPECT_FALSE(stick->FindDeep("Ring")->IsActive());
    ExpectMarked(game, *Scenes::FindObject("CheckPoint"));
    game.Screenshot("tutorial-start");
    // The day's gift, as it opens on a new day, stands over the lesson, which waits behind it undimmed.
    DailyBonusesManager::Instance()->ShowBonusesPanel();
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("Tutorial Layer/Overlay"));
    game.Click("DailyBonus/Card/Buttons/Close");
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows("Tutorial Layer/Overlay"));
    EXPECT_TRUE(game.Shows(std::string(kGameLayer) + "MoveStick"));

    // Walked by keys into the check point.
    const Vec3 point = Scenes::FindObject("CheckPoint")->Position();
    game.PlaceHero(point - kForward * 12.0f, 0);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return script.Step() == 1; }, 6s);
    game.KeyUp(Key::W);
    EXPECT_FALSE(game.Shows("CheckPoint"));
    game.RunFrames(2);
    EXPECT_FALSE(UIMarkManager::Instance()->m_StaticMark.mark->Host().IsActiveSelf());
    EXPECT_FALSE(GameEventManager::Instance()->MMMark->IsDrawing());

    // The weapons' button will stand over the dimmed shop, and its row keep its room while it is away.
    const Ref<Object> weapons = script.chooseWeaponBtn;
    const Ref<Object> row = weapons->Parent();
    const int place = weapons->SiblingIndex();
    TouchLifted(game, kGameLayer, &tutorialScript::shopBtn, "tutorial-shop-button");
    EXPECT_EQ(script.shopBtn->Parent()->Name(), "Game");
    game.WaitUntil([&] { return game.Shows(std::string(kShopLayer) + weapons->Name()); }, 2s);
    game.RunFrames(12);
    EXPECT_TRUE(game.Shows("Tutorial Shop Layer/Overlay"));
    EXPECT_TRUE(row->Find(weapons->Name() + " Place"));
    game.Screenshot("tutorial-shop-weapons");
    // The rest of the shop is held off.
    const Ref<Object> close = Scenes::FindObject("ShopScreen/Close");
    EXPECT_FALSE(Ui::ObjectsAt(close->Get<Ui::Rectangle>()->ScreenRect().Center()).front()->IsWithin(*close));
    TouchLifted(game, kShopLayer, &tutorialScript::chooseWeaponBtn);
    EXPECT_EQ(weapons->Parent(), row);
    EXPECT_EQ(weapons->SiblingIndex(), place);
    EXPECT_FALSE(row->Find(weapons->Name() + " Place"));
    TouchLifted(game, kShopLayer, &tutorialScript::buyWeaponBtn, "tutorial-buy-pistol");
    TouchLifted(game, kShopLayer, &tutorialScript::weaponSlot, "tutorial-weapon-slot");
    TouchLifted(game, kShopLayer, &tutorialScript::clickBulletBtn, "tutorial-ammunition");
    TouchLifted(game, kShopLayer, &tutorialScript::buyBulletBtn);
    TouchLifted(game, kShopLayer, &tutorialScript::shopBackBtn, "tutorial-shop-back");
    EXPECT_FALSE(game.Shows("Tutorial Shop Layer/Overlay"));
    EXPECT_EQ(script.shopBackBtn->Parent()->Name(), "ShopScreen");
    TouchLifted(game, kGameLayer, &tutorialScript::selectWeaponBtn, "tutorial-choose-weapon");
    TouchLifted(game, kGameLayer, &tutorialScript::clickPistolBtn, "tutorial-pick-pistol");
    game.Wait(500ms);
    game.Screenshot("tutorial-shoot");
}

GameDriver InTutorial() {
    GameDriver game = GameDriver::InCity({}, [] { GlobalContants->loadTutorial = true; });
    game.Wait(1s);
    return game;
}

TEST(Tutorial, ItLeadsThroughTheShopAFightAndADriveAndEndsOnAPanelThatLeadsToTheMenu) {
    GameDriver game = InTutorial();
    tutorialScript& script = Script();
    ReachTheShootingLesson(game);

    for (const Ref<Object>& officer : {script.police1, script.police2, script.police3, script.police4})
        Defeat(game, officer);
    EXPECT_EQ(script.Step(), 14);
    // Targets of a lesson: no stars, and no police come for him.
    EXPECT_EQ(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), 0);
    game.Wait(1s);
    ExpectMarked(game, *script.carSpawner);
    game.Screenshot("tutorial-go-to-car");

    Ref<DrivableVehicle> parked;
    game.WaitUntil(
        [&] {
            for (const Ref<DrivableVehicle>& vehicle : Scenes::FindAll<DrivableVehicle>()) {
                if (Distance(vehicle->Position(), script.carSpawner->Position()) < 2) parked = vehicle;
            }
            return static_cast<bool>(parked);
        },
        3s);
    const Vec3 byTheDoor = parked->Position() + parked->Rotation() * Vec3{-2.5f, 0, 0};
    const float facingIt = parked->Host().EulerAngles().y + 90;
    game.PlaceHero(byTheDoor, facingIt);
    game.WaitUntil([&] { return script.Step() == 15; }, 5s);
    // He walks on past it before getting in: the way in goes with the car's reach, and he is sent back to the car
    // with its words, its mark and the stick, not left on a dimmed square with nothing to do.
    game.KeyDown(Key::A);
    game.WaitUntil([&] { return script.Step() == 14; }, 5s);
    game.KeyUp(Key::A);
    ASSERT_TRUE(ShownPill(game, &tutorialScript::joystick));
    EXPECT_EQ(script.joystick->FindDeep("Pill")->Find("Text")->Get<Ui::Text>()->Value, "Go near to car");
    EXPECT_TRUE(game.Shows(std::string(kGameLayer) + "MoveStick"));
    ExpectMarked(game, *script.carSpawner);
    game.Screenshot("tutorial-walked-past-the-car");
    // Whichever way he looks, the mark pinned to the border keeps off the stick that the lesson lifted. (Where the
    // car is in sight, the mark stands on it, whatever is drawn there.)
    const auto drawn = [](const Object& root) {
        std::vector<Rect> parts;
        for (const Ref<Ui::Graphic>& graphic : root.GetAllInChildren<Ui::Graphic>()) {
            if (graphic->Host().IsActive() && graphic->Color.a > 0.05f)
                parts.push_back(graphic->Get<Ui::Rectangle>()->ScreenRect());
        }
        return parts;
    };
    const Vec3 away = game.Hero().Position();
    const std::vector<Rect> stick = drawn(*Scenes::FindObject(std::string(kGameLayer) + "MoveStick"));
    const MarkContainer& goal = UIMarkManager::Instance()->m_StaticMark;
    const Object& mark = goal.mark->Host();
    int pinned = 0;
    for (int heading = 0; heading < 360; heading += 30) {
        game.PlaceHero(away, static_cast<float>(heading));
        game.Wait(1s);
        const Vec3 seen = Camera::Main()->WorldToViewport(script.carSpawner->Position() + goal.offset);
        if (seen.z >= 0 && UIMarkManager::m_RectView.Contains({seen.x, seen.y})) continue;
        ++pinned;
        const bool under = std::ranges::any_of(drawn(mark), [&](const Rect& part) {
            return std::ranges::any_of(stick, [&](const Rect& control) { return part.Overlaps(control); });
        });
        EXPECT_FALSE(under) << "looking " << heading;
        if (under) game.Screenshot(fmt::format("tutorial-mark-under-the-stick-{}", heading));
    }
    EXPECT_GE(pinned, 6);
    game.PlaceHero(byTheDoor, facingIt);
    game.WaitUntil([&] { return script.Step() == 15; }, 5s);
    TouchLifted(game, kGameLayer, &tutorialScript::getInCarBtn);
    game.WaitUntil([&] { return script.Step() == 17; }, 6s);
    // One hint at a time: the way out shows, but it is not asked for while the pedal is.
    ASSERT_TRUE(ShownPill(game, &tutorialScript::raceBtn));
    EXPECT_TRUE(game.Shows(script.getOutCarBtn->Path()));
    EXPECT_FALSE(script.getOutCarBtn->FindDeep("Pill") && script.getOutCarBtn->FindDeep("Pill")->IsActive());
    game.Screenshot("tutorial-drive");
    HoldUntilNextStep(game, Key::W);
    for (const auto& [key, field] :
         {std::pair{Key::A, &tutorialScript::turnLeftBtn}, {Key::D, &tutorialScript::turnRightBtn}}) {
        ASSERT_TRUE(ShownPill(game, field)) << (script.*field)->Name() << " shows no hint";
        // A driver brakes into the last turn: the brake held from then on is not yet the brake's step.
        if (key == Key::D) game.KeyDown(Key::S);
        HoldUntilNextStep(game, key);
    }
    game.Wait(1s);
    EXPECT_EQ(script.Step(), 21);
    const Ref<Object> brake = ShownPill(game, &tutorialScript::brakeBtn);
    ASSERT_TRUE(brake) << "the brake shows no hint";
    EXPECT_TRUE(game.Shows(brake->Path()));
    game.Screenshot("tutorial-brake");
    game.KeyUp(Key::S);
    game.RunFrames(2);
    HoldUntilNextStep(game, Key::S);
    EXPECT_EQ(script.Step(), 22);
    EXPECT_TRUE(ShownPill(game, &tutorialScript::getOutCarBtn));
    game.Wait(500ms);
    game.Press(Key::E);
    game.WaitUntil([&] { return script.Step() == 23; }, 3s);
    EXPECT_FALSE(game.Shows("CompleteTutorial"));
    game.Wait(2500ms);
    EXPECT_TRUE(game.Shows("CompleteTutorial"));
    EXPECT_FALSE(GlobalContants->loadTutorial);
    game.Screenshot("tutorial-complete");
    // The card takes the keys from him: the city stands still behind it, or whatever came by could knock him down
    // where he cannot answer, and the death screen rise under the card.
    EXPECT_EQ(Time::Scale(), 0);
    const Vec3 standing = game.Hero().Position();
    game.Wait(3s);
    EXPECT_LT(Distance(game.Hero().Position(), standing), 0.01f);
    EXPECT_TRUE(game.Shows("CompleteTutorial"));

    // A mouse player clicks it: the card has freed the cursor.
    game.Click("CompleteTutorial/Card/ToMenu");
    // The menu runs at once: nothing is left paused behind it.
    EXPECT_EQ(Time::Scale(), 1);
    game.WaitUntil([&] { return !Scenes::FindObject("Tutorial") && !PlayerManager::InstanceIfAny(); }, 10s);
    EXPECT_EQ(Time::Scale(), 1);
}

// The lesson's car stands where a newcomer can hold the pedal for a few seconds, swerve either way and back up without
// meeting a lamp, a bench, a table or the square's sculpture.
TEST(Tutorial, TheLessonsCarHasAClearWayAheadAndBehind) {
    constexpr float kAhead = 30, kBehind = 10;  ///< Metres.
    GameDriver game = InTutorial();
    const Object& spot = *Script().carSpawner;
    const auto firstSolid = [](Vec3 from, Vec3 way, float length) -> Ref<Object> {
        std::vector<RaycastHit> hits = Physics::SphereCastAll(from, 0.6f, way, length);
        Physics::SortNearestFirst(hits);
        for (const RaycastHit& hit : hits) {
            if (!hit.Collider->IsTrigger() && hit.Collider->Host().GetLayer() != Layer::Character) return hit.Owner;
        }
        return {};
    };
    for (const float across : {-4.0f, -2.0f, 0.0f, 2.0f, 4.0f}) {
        const Vec3 from = spot.PointToWorld({across, 0.5f, 0});
        for (const auto& [way, length] : {std::pair{spot.Forward(), kAhead}, {-spot.Forward(), kBehind}}) {
            const Ref<Object> blocking = firstSolid(from, way, length);
            EXPECT_FALSE(blocking) << blocking->Name() << " stands in the way, " << across << " m to the side";
        }
    }
}

// A hero who owns the pistol already (one lies on the square, and the lesson may be played again) finds no buy button
// for it: the lesson must go on to its rounds and end with that pistol in his hand, whether he carries it or took it
// off.
TEST(Tutorial, AHeroWhoOwnsThePistolAlreadyGoesOnToItsRounds) {
    constexpr int kPistol = 108;
    for (const bool carried : {true, false}) {
        SCOPED_TRACE(carried ? "carried" : "taken off");
        GameDriver game = InTutorial();
        tutorialScript& script = Script();
        auto& pistol = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistol));
        ShopManager::Instance()->Give(pistol, false);
        WeaponController& weapons = *game.Hero().Get<WeaponController>();
        if (carried) weapons.EquipWeapon(pistol, 2, false);

        game.PlaceHero(Scenes::FindObject("CheckPoint")->Position() - kForward * 3.0f, 0);
        game.Hold(Key::W, 1500ms);
        game.WaitUntil([&] { return script.Step() == 1; }, 6s);
        TouchLifted(game, kGameLayer, &tutorialScript::shopBtn);
        TouchLifted(game, kShopLayer, &tutorialScript::chooseWeaponBtn);
        EXPECT_EQ(script.Step(), 5) << "still waiting for a buy button";
        TouchLifted(game, kShopLayer, &tutorialScript::clickBulletBtn);
        TouchLifted(game, kShopLayer, &tutorialScript::buyBulletBtn);
        TouchLifted(game, kShopLayer, &tutorialScript::shopBackBtn);
        TouchLifted(game, kGameLayer, &tutorialScript::selectWeaponBtn);
        TouchLifted(game, kGameLayer, &tutorialScript::clickPistolBtn);
        game.Wait(500ms);
        EXPECT_EQ(script.Step(), 10);
        ASSERT_TRUE(weapons.CurrentWeapon());
        EXPECT_EQ(weapons.CurrentWeapon()->image, pistol.Weapon.Get<Weapon>()->image);
    }
}

// The lesson hands him enough for the pistol and its rounds; starting it again from the menu must not mint that sum
// once more into the money that he plays the city with.
TEST(Tutorial, ItTopsUpTheMoneyForTheLessonOnlyOnceHoweverOftenItIsStarted) {
    GameDriver game = GameDriver::InMenu();
    const int before = PlayerInfoManager::Money();
    const auto startTheLesson = [&] {
        game.Click("Tutorial");
        game.WaitUntil([] { return !Scenes::FindAll<tutorialScript>().empty(); }, 60s);
        game.WaitToShow("Canvas/Game", 60s);
        game.Wait(1s);
    };
    startTheLesson();
    const int lessonMoney = PlayerInfoManager::Money();
    EXPECT_GE(lessonMoney, 1000) << "enough for the pistol and a box of its rounds";
    EXPECT_GE(lessonMoney, before);
    for (int again = 0; again < 2; ++again) {
        game.Press(Key::Escape);
        game.WaitToShow("Pause");
        game.Click("MainMenu");
        game.Click("Yes");
        game.WaitToShow("Home", 60s);
        startTheLesson();
        EXPECT_EQ(PlayerInfoManager::Money(), lessonMoney);
    }
}

// The look pad stands above the overlay with the button: the mouse must still turn the view and pull the trigger.
TEST(Tutorial, TheMouseLooksAndShootsInThePistolLesson) {
    GameDriver game = InTutorial();
    ReachTheShootingLesson(game);
    ASSERT_EQ(Script().Step(), 10);
    const float heading = Heading(Camera::Main()->Forward());
    game.MoveMouseBy({300, 0}, 300ms);
    game.Wait(1s);
    EXPECT_GT(std::abs(DeltaAngle(heading, Heading(Camera::Main()->Forward()))), 10);

    const auto& gun = dynamic_cast<const RangedWeapon&>(*game.Hero().Get<WeaponController>()->CurrentWeapon());
    const int loaded = gun.AmmoInCartridgeCount();
    game.KeyDown(Key::MouseLeft);
    EXPECT_TRUE(game.Eventually([&] { return gun.AmmoInCartridgeCount() < loaded; }, 2s));
    game.KeyUp(Key::MouseLeft);
}

// The lesson's layer, with the look pad lifted over the whole screen, must not stand between him and a card that
// comes up over the game.
TEST(Tutorial, CardsOverTheGameCanBeClosedDuringTheLesson) {
    GameDriver game = InTutorial();
    ReachTheShootingLesson(game);
    Scenes::Find<AdsTimer>()->CallAd();
    game.RunFrames(2);
    game.Screenshot("tutorial-advert-break");
    // With the cursor freed, as the look pad's guide says.
    game.KeyDown(Key::LeftAlt);
    game.RunFrames(2);
    game.Click("AdsCaller/Offer/Card/Close");
    game.KeyUp(Key::LeftAlt);
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("AdsCaller/Offer"));

    game.Press(Key::M);
    game.WaitToShow("FullMap");
    game.Click("FullMap/CloseMap");
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("FullMap"));
    EXPECT_TRUE(game.Shows(std::string(kGameLayer) + "Attack"));
}

// Passers-by stand nearer than the officers: each throw must still go to the one he aims at.
TEST(Tutorial, EachThrowTakesTheOfficerThatHeAimsAt) {
    GameDriver game = InTutorial();
    ReachTheShootingLesson(game);
    tutorialScript& script = Script();
    Defeat(game, script.police1);
    const std::pair<Ref<Object>, Key> throws[] = {
        {script.police2, Key::Digit3}, {script.police3, Key::Digit4}, {script.police4, Key::Digit5}};
    for (const auto& [officer, key] : throws) {
        SCOPED_TRACE(officer->Name());
        const int step = script.Step();
        game.WaitUntil([&] { return officer->IsActive(); }, 2s);
        game.Wait(1s);
        for (int glance = 0; glance < 20; ++glance)
            Glance(game, officer->Position() + kUp - Camera::Main()->Position());
        game.Press(key);
        EXPECT_TRUE(game.Eventually([&] { return script.Step() > step; }, 5s));
    }
    game.Screenshot("tutorial-throws-done");
    EXPECT_EQ(script.Step(), 14);
    // The shot and the three throws booked no crime: no police answer them in the middle of the lesson, to stand in
    // for the officer that a step waits on or to knock him down.
    EXPECT_EQ(FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police), 0);
    game.Wait(10s);
    for (const Ref<HitEntity>& someone : Scenes::FindAll<HitEntity>()) {
        if (someone->Faction == Faction::Police && someone->Host().IsActive()) {
            EXPECT_TRUE(someone->Host().IsWithin(*Scenes::FindObject("Tutorial"))) << someone->Host().Path() << " came";
        }
    }
    EXPECT_FALSE(game.Hero().IsDead());
}

}  // namespace
}  // namespace Testing
