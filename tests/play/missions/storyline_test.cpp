/*
 * Plays the story quests in the open world and checks what surrounds them: dialogs, marks and the
 * direction arrow, the quest list, the completion panel, the shop, the advert break, the music and
 * the camera. Tests that begin later in the story hand OpenWorld a hook that calls Done, which
 * writes the finished quests to the profile, and go on with StartQuest, ReachTarget or
 * DriveToTarget. Checks of a dialog or a fresh countdown stand before the call to Settle, because
 * the scene has moved on after it. Much of the state sits in singletons, so balances are read
 * before a step and compared after it.
 */
#include "content/tables/quests/storyline.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/camera_manager.h"
#include "game/camera/collision/transparency_manager.h"
#include "game/core/audio/background_music.h"
#include "game/core/audio/radio_manager.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/gameplay_utils.h"
#include "game/economy/shop/shop_element.h"
#include "game/missions/quests/qwest_timer_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/search/search_processing.h"
#include "game/services/triggers/ads_triggers.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/marks/ui_highlights_manager.h"
#include "game/ui/marks/ui_mark_manager.h"
#include "game/ui/marks/ui_mark_view.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "quest_play.h"

namespace Testing {
namespace {

int ShownStartMarks() {
    int shown = 0;
    // A mark counts when it is switched on itself and its MarkForMiniMap draws. The component is
    // asked for only on marks that are switched on, and those must have one, as the result is used
    // unchecked.
    for (const Ref<Object>& mark : Hub().MapMarksListTransform->Children())
        shown += mark->IsActiveSelf() && mark->Get<MarkForMiniMap>()->IsDrawing();
    return shown;
}

/// The texts of the completion panel's lines, and how many pictures it shows.
std::vector<std::string> PanelLines(int& pictures) {
    // Lines come back in the order of the panel's children, so a test can compare the whole list,
    // and an extra reward line would fail it. The picture count starts from zero whatever the
    // caller passed in. A line with both a text and an image adds to both results, and an image
    // without a sprite is not counted.
    std::vector<std::string> lines;
    pictures = 0;
    for (const Ref<Object>& line : QwestCompletePanel::Instance()->ContentContainer->Children()) {
        if (!line->IsActive()) continue;
        if (const Ref<Ui::Text> text = line->Get<Ui::Text>()) lines.push_back(text->Value);
        if (const Ref<Ui::Image> image = line->Get<Ui::Image>(); image && image->Sprite) ++pictures;
    }
    return lines;
}

TEST(Storyline, AFreshPlayerFindsOneStartAndItsDialogTypesLineByLine) {
    GameDriver game = OpenWorld();
    game.Wait(500ms);
    EXPECT_EQ(ShownStartMarks(), 1);
    EXPECT_TRUE(IsAvailable("Tasko"));
    game.Screenshot("story-start-point");
    game.Press(Key::M);
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("Canvas/FullMap"));
    game.Screenshot("story-start-on-the-map");
    game.Press(Key::Escape);
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("Canvas/Game"));

    StartQuest(game, "Tasko");
    ASSERT_TRUE(Dialogs().IsShowing());
    game.Wait(200ms);
    // Caught after 200 ms, while the line is still being typed. The first tap completes the line
    // instead of moving on, and the size check proves that the text really was unfinished here;
    // the second tap brings the next line.
    const std::string partial = Dialogs().DialogText->Value;
    game.Screenshot("story-dialog-typing");
    game.Click("Dialog/Tap");
    game.RunFrames(2);
    EXPECT_GT(Dialogs().DialogText->Value.size(), partial.size());
    EXPECT_EQ(Dialogs().DialogText->Value, "Your phone buzzes. It is Vella.");
    // Narration: no speaker label above the line.
    EXPECT_FALSE(Dialogs().ActorText->Host().IsActive());
    game.Click("Dialog/Tap");
    game.Wait(200ms);
    EXPECT_EQ(Dialogs().ActorText->Value, "Vella");
    EXPECT_TRUE(Dialogs().ActorText->Host().IsActive());
    game.Screenshot("story-dialog-next-line");
    // The log shows the quest's title, while the hub finds the same quest under the name "Tasko".
    // The two must not be mixed up when a test is added.
    EXPECT_TRUE(LogShows(game, "'Get to Work' starting."));
    Settle(game);
    EXPECT_TRUE(game.Shows("Game"));
}

// Whichever way he looks, the mark of the first goal points where the arrow over his head does, also when the controls
// fill the border on that side.
TEST(Storyline, TheFirstGoalsMarkPointsItsWayWhereverHeLooks) {
    GameDriver game = OpenWorld();
    StartQuest(game, "Tasko");
    Settle(game);
    const Vec3 goal = TargetOf("Tasko");
    // Kept once and used for each heading, so that nothing but the direction changes between the
    // twelve rounds, from 0 to 330 degrees.
    const Vec3 stand = game.Hero().Position();
    UIMarkManager& marks = *UIMarkManager::Instance();
    const Object& view = marks.m_StaticMark.mark->Host();
    for (int heading = 0; heading < 360; heading += 30) {
        game.PlaceHero(stand, static_cast<float>(heading));
        // Gives the camera and the mark time to come to rest after the turn; measured earlier, the
        // mark could still be on its way.
        game.Wait(1500ms);
        const Camera& camera = *Camera::Main();
        const Rect screen = camera.PixelRect();
        const Vec3 pinned = UIMarkManager::Place(camera, goal + marks.m_StaticMark.offset, goal);
        // Place answers in fractions of the screen, with 0.5 as the middle, so the offset is
        // scaled to pixels before its direction is taken. At 1280 by 720 an offset of (0.5, 0.5)
        // becomes (640, 360), which is about 29 degrees and not 45.
        const Vec2 towards = Normalized(Vec2{pinned.x - 0.5f, pinned.y - 0.5f} * screen.Size());
        const Vec2 shown = Normalized(Vec2(view.Position()) - screen.Center());
        // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives
        // NaN, hence the clamp. A dot product of 0.5 means the mark is 60 degrees off.
        const float turn = std::acos(std::clamp(Dot(towards, shown), -1.0f, 1.0f)) * kRadToDeg;
        EXPECT_LE(turn, 2 * UIMarkManager::kMostTurn + 1) << "looking " << heading;
        if (turn > 2 * UIMarkManager::kMostTurn + 1) game.Screenshot(fmt::format("storyline-mark-astray-{}", heading));
    }
}

TEST(Storyline, TheQuestKeyOpensTheListAlsoWithoutAQuestWhichSaysSo) {
    GameDriver game = OpenWorld();
    game.Wait(500ms);
    game.Press(Key::J);
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("QuestList"));
    // Record0 is the line that stands in the list when no quest is active. Quests appear from
    // Record1 on, and Record0 is then hidden.
    EXPECT_TRUE(game.Shows("QuestList/Card/Records/Record0"));
    EXPECT_FALSE(game.Shows("QuestList/Card/Records/Record1"));
    game.Screenshot("story-quest-list-empty");
    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_FALSE(game.Shows("QuestList"));
    EXPECT_TRUE(game.Shows("Canvas/Game"));
}

TEST(Storyline, GetToWorkLeadsToTwoPointsAndPausesOnTheCompletionPanel) {
    GameDriver game = OpenWorld();
    StartQuest(game, "Tasko");
    Settle(game);
    // The mark on the screen, the map's ring and the 3D arrow all lead to the first point.
    const Vec3 first = TargetOf("Tasko");
    EXPECT_LT(Distance(first, Content::PlaceNamed("Metro Downtown").Position), 5);
    EXPECT_LT(Distance(Hub().MMMark->Host().Position(), first), 0.1f);
    const Ref<Object> arrow = Scenes::FindObject("GameEventManager/DirectionArrow");
    ASSERT_TRUE(arrow);
    // The goal now lies 45 degrees off his heading. An arrow that merely pointed where he looks
    // would reach a dot product of about 0.71 and fail the check below, which allows about 18
    // degrees.
    game.PlaceHero(first + Vec3{-12, 0, -12}, 0);
    game.Wait(1s);
    EXPECT_TRUE(arrow->IsActive());
    // Heights are dropped from both directions, because the arrow hangs above his head and only
    // its compass direction matters here.
    const Vec3 toTarget = Normalized(Vec3{first.x, 0, first.z} - Vec3{arrow->Position().x, 0, arrow->Position().z});
    EXPECT_GT(Dot(Normalized(Vec3{arrow->Forward().x, 0, arrow->Forward().z}), toTarget), 0.95f);
    game.Screenshot("story-direction-arrow");

    ReachTarget(game, "Tasko");
    Settle(game);
    EXPECT_LT(Distance(TargetOf("Tasko"), Content::PlaceNamed("Shop").Position), 5);
    ReachTarget(game, "Tasko");
    EXPECT_FALSE(IsActive("Tasko"));
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("MissionComplete"));
    EXPECT_TRUE(GameplayUtils::OnPause());
    int pictures = 0;
    EXPECT_EQ(PanelLines(pictures), std::vector<std::string>{"+1100 EXP!"});
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(QwestCompletePanel::Instance()->HeaderText->Value, "Mission complete");
    game.Screenshot("story-mission-complete");

    // The end dialog came with the panel; skipping it leaves the game paused behind the panel.
    ASSERT_TRUE(Dialogs().IsShowing());
    Dialogs().ExitFromDialog();
    game.RunFrames(3);
    EXPECT_TRUE(GameplayUtils::OnPause());
    game.Click("MissionComplete/Card/Close");
    game.RunFrames(3);
    EXPECT_FALSE(GameplayUtils::OnPause());
    EXPECT_FALSE(game.Shows("MissionComplete"));
    EXPECT_TRUE(IsAvailable("Buy item"));
}

// The break that the advert timer offers now and then waits while a quest speaks to him or shows what it gave him:
// its card would stand over their words and buttons.
TEST(Storyline, TheBreakOfferWaitsWhileAQuestSpeaksOrShowsItsReward) {
    GameDriver game = OpenWorld();
    AdsTimer& timer = *Scenes::Find<AdsTimer>();
    // Asks for the offer directly instead of waiting for the timer to come round. The answer is
    // read before the offer is hidden again, and hiding it keeps one call from being mistaken for
    // the next.
    const auto offered = [&] {
        timer.CallAd();
        game.RunFrames(2);
        const bool shown = game.Shows("AdsCaller/Offer");
        timer.adsCaller->SetActive(false);
        return shown;
    };
    EXPECT_TRUE(offered()) << "in the open street it comes";
    StartQuest(game, "Tasko");
    ASSERT_TRUE(Dialogs().IsShowing());
    EXPECT_FALSE(offered()) << "over the quest's first words";
    Settle(game);
    ReachTarget(game, "Tasko");
    Settle(game);
    ReachTarget(game, "Tasko");
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("MissionComplete"));
    EXPECT_FALSE(offered()) << "over the end dialog and the reward";
    // Ending the dialog first leaves the reward panel alone on the screen, so the next call shows
    // that the panel holds the offer back by itself.
    Dialogs().ExitFromDialog();
    game.RunFrames(3);
    EXPECT_FALSE(offered()) << "over the reward";
    game.Screenshot("story-reward-without-a-break");
    game.Click("MissionComplete/Card/Close");
    game.RunFrames(3);
    EXPECT_TRUE(offered()) << "once all is answered";
}

/// The arrow hangs over his head, where a wall behind him pulls the camera in: there it vanishes rather than fill the
/// view, and it is back once the camera stands off again.
TEST(Storyline, TheQuestArrowVanishesWhenTheCameraIsPulledInToIt) {
    GameDriver game = OpenWorld();
    StartQuest(game, "Tasko");
    Settle(game);
    const Ref<Object> arrow = Scenes::FindObject("GameEventManager/DirectionArrow");
    const Camera& camera = *CameraManager::Instance()->SorelCamera;
    // Takes the highest alpha among the arrow's parts, so a value near zero means that no part is
    // still visible. With no parts at all it gives 0, which is why the check for a full 1 comes
    // first.
    const auto opacity = [&] {
        float most = 0;
        for (const Ref<MeshRenderer>& part : arrow->GetAllInChildren<MeshRenderer>())
            most = std::max(most, part->SharedMaterial()->GetColor().a);
        return most;
    };
    const Vec3 street{0, 0, -150};
    game.PlaceHero(street, 0);
    // Cuts the camera to its new place and lets it settle, so that the opacity of 1 is measured
    // from its ordinary distance, before the wall is there.
    CameraManager::Instance()->CutToTarget();
    game.Wait(1500ms);
    ASSERT_TRUE(arrow->IsActive());
    EXPECT_EQ(opacity(), 1);

    // The wall stands 1.2 units behind him, on the side where the camera follows, and gets a
    // collider so that the camera has to come in.
    Object& wall = Scenes::Current().Add("Wall", street + kBack * 1.2f + kUp * 3.0f);
    wall.Add<BoxCollider>(Vec3{8, 6, 0.4f});
    // Looking down on him, past the arrow.
    game.MoveMouseBy({0, -250});
    game.Wait(1s);
    const Vec3 eye = camera.Position();
    Bounds drawn;
    for (const Ref<Renderer>& part : arrow->GetAllInChildren<Renderer>()) drawn.Include(part->WorldBounds());
    // Makes sure that the camera really has come within 1.5 units of the arrow's bounds; otherwise
    // the opacity below would say nothing about the case meant here. An eye inside the bounds has
    // distance 0 and passes.
    ASSERT_LT(Distance(drawn.ClosestPoint(eye), eye), 1.5f);
    EXPECT_LT(opacity(), 0.05f);
    game.Screenshot("story-arrow-camera-against-a-wall");

    // Seen from above it stands over his head and only fades; behind him again, it is whole.
    wall.Destroy();
    game.Wait(1500ms);
    EXPECT_NEAR(opacity(), TransparencyManager::Instance()->TransparencyMax, 0.02f);
    // Undoes the earlier mouse movement by the same amount, which brings the camera back behind
    // him.
    game.MoveMouseBy({0, 250});
    game.Wait(1500ms);
    EXPECT_EQ(opacity(), 1);
}

/// The vehicles that the "get in" marks of the present search point at, nearest first.
std::vector<Ref<DrivableVehicle>> MarkedCars() {
    // A missing host, a missing component or a search for another kind of object all end in an
    // empty list, so the caller must check the size before it indexes. The cast is needed because
    // the processing holds its search through a base type. Marks whose target is gone or is no
    // vehicle are left out, and the order of the marks is kept.
    std::vector<Ref<DrivableVehicle>> cars;
    const Ref<Object> host = Scenes::FindObject("SearchProcessing_StealAVehicleTask");
    const Ref<SearchProcessing> processing = host ? host->Get<SearchProcessing>() : nullptr;
    const auto* search =
        processing ? dynamic_cast<const SearchProcess<DrivableVehicle>*>(processing->process.get()) : nullptr;
    if (!search) return cars;
    for (const MarkContainer& mark : search->Marks()) {
        const Ref<Object> target = UIMarkManager::Instance()->DinamicMarkTarget(mark);
        if (const Ref<DrivableVehicle> car = target ? target->Get<DrivableVehicle>() : nullptr) cars.push_back(car);
    }
    return cars;
}

// Hands over a complete status map in which the named quests are done and others do not appear.
// Tests call it from the OpenWorld hook, so the status is there before they look for a start
// point.
void Done(std::initializer_list<const char*> names) {
    OrderedMap<std::string, bool> status;
    for (const char* name : names) status[name] = true;
    QwestProfile::SetQwestStatus(status);
}

TEST(Storyline, BuyAmmoGivesMoneyLeadsThroughTheShopAndPaysForThePurchase) {
    GameDriver game = OpenWorld([] { Done({"Tasko"}); });
    const int money = PlayerInfoManager::Money();
    StartQuest(game, "Buy item");
    Settle(game);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 500);
    EXPECT_EQ(UIHighlightsManager::Instance()->m_TargetShopItem->GameItem->ID, Content::StoryItems::Ammunition);

    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 3s);
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    // Fills in both the entry and its category, whose host names make up the paths clicked below.
    // The assertion has to stop the test on failure, since both would then be used while null.
    ASSERT_TRUE(ShopManager::Instance()->GetShopItem(Content::StoryItems::Ammunition, entry, category));
    game.Click("Categories/" + category->Host().Name());
    game.RunFrames();
    game.Click(fmt::format("Lists/{}/Viewport/Content/{}", category->Host().Name(), entry->Host().Name()));
    game.Wait(1500ms);
    game.Screenshot("story-shop-ammo");
    const int beforeBuying = PlayerInfoManager::Money();
    const int experience = PlayerInfoManager::Experience();
    game.Click("BuyPanel/Buy");
    game.RunFrames(3);
    EXPECT_FALSE(IsActive("Buy item"));
    // The 500 given at the start is already part of beforeBuying, so this measures the reward of
    // 4000 less the price. The exact price is left open as long as it is under 500: at 300 the
    // balance rises by 3700, which is above the limit of 3500.
    EXPECT_GT(PlayerInfoManager::Money(), beforeBuying + 4000 - 500);
    EXPECT_NE(PlayerInfoManager::Experience(), experience);
    game.Click("ShopScreen/Close");
    game.WaitUntil([] { return !ShopManager::IsOpen(); }, 3s);
    game.Wait(300ms);
    int pictures = 0;
    EXPECT_EQ(PanelLines(pictures), (std::vector<std::string>{"+4000 $!", "+1210 EXP!"}));
    Settle(game);
    EXPECT_TRUE(IsAvailable("Transfer"));
}

TEST(Storyline, GettingOutOnTheWayToCarlosSendsTransferBackToGettingACar) {
    GameDriver game = OpenWorld([] { Done({"Tasko", "Buy item"}); });
    StartQuest(game, "Transfer");
    Settle(game);
    ReachTarget(game, "Transfer");
    Settle(game);
    EXPECT_EQ(TaskOf("Transfer")->TaskText, "Get a car");
    // The two cars nearest to him carry the marks that say "get in".
    game.Wait(500ms);
    const std::vector<Ref<DrivableVehicle>> marked = MarkedCars();
    // Must stop the test when the count is off, since both entries are indexed next. Two cars at
    // the same distance pass in either order.
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_LE(Distance(marked[0]->Position(), game.Hero().Position()),
              Distance(marked[1]->Position(), game.Hero().Position()));
    game.Screenshot("story-get-a-car");
    GetInto(game, CarBeside(game, Content::CarKind::Taxi));
    Settle(game);
    EXPECT_EQ(TaskOf("Transfer")->TaskText, "Drive to Winslow");
    DriveToTarget(game, "Transfer");
    Settle(game);
    EXPECT_EQ(TaskOf("Transfer")->TaskText, "Drive to Carlos");
    game.Screenshot("story-transfer-carlos");
    // Leaving the car does not end the quest. It falls back to the task of getting a car, and the
    // check that it is still active tells this apart from a failure.
    GetOut(game);
    Settle(game);
    EXPECT_EQ(TaskOf("Transfer")->TaskText, "Get a car");
    EXPECT_TRUE(IsActive("Transfer"));
}

TEST(Storyline, TheIllicitTrialCountsDownWithItsMusicAndGainsTimeAsItGoes) {
    GameDriver game = OpenWorld([] {
        Done({"Tasko", "Buy item", "Transfer"});
        // So that the game's own music plays when the race's is over.
        PerformanceDetecting::MarkDetected();
    });
    const int gems = PlayerInfoManager::Gems();
    StartQuest(game, "Street racing");
    QwestTimerManager& timer = *QwestTimerManager::Instance();
    EXPECT_TRUE(timer.IsCounting());
    // Read before Settle, while hardly any of the 30 s has passed; the tolerance is just a tenth
    // of a second.
    EXPECT_NEAR(timer.RemainingTime(), 30, 0.1f);
    const BackgroundMusic& music = *BackgroundMusic::Instance();
    EXPECT_EQ(music.GetAudioSource()->Clip().Name(), music.TimeQuestClip.Name());
    Settle(game);
    // The first four characters match anything from 20 to 29 seconds, so the time that Settle
    // takes need not be known exactly.
    EXPECT_EQ(Scenes::FindObject("QuestTimer/Time")->Get<Ui::Text>()->Value.substr(0, 4), "00:2");
    GetInto(game, CarBeside(game, Content::CarKind::Taxi));
    EXPECT_TRUE(LogShows(game, "+90 seconds"));
    // The race keeps its own music: the taxi's radio stays off until it is over.
    const RadioManager& radio = *RadioManager::Instance();
    EXPECT_FALSE(radio.IsOnAir());
    const float gained = timer.RemainingTime();
    // The countdown began at 30, so more than 90 is possible only with the bonus: with 22 s left,
    // it comes to 112.
    EXPECT_GT(gained, 90);
    game.Screenshot("story-race-timer");
    // Drives from target to target until the quest is over, whatever the number of stretches. The
    // pictures in other sizes are taken after the first stretch alone; the continue still runs the
    // loop's step, so first is false from the second round on.
    for (bool first = true; IsActive("Street racing"); first = false) {
        DriveToTarget(game, "Street racing");
        Settle(game);
        if (!first) continue;
        // The quest's line and its countdown keep clear of the rest on a squarer screen and on a wider one.
        for (const Int2& size : {Int2{1024, 768}, Int2{2520, 1080}}) {
            game.Resize(size);
            game.RunFrames(3);
            game.Screenshot(fmt::format("story-race-timer-{}x{}", size.x, size.y));
        }
        // Back to 1280 by 720, so that the remaining stretches are not played in the last size
        // tried.
        game.Resize({1280, 720});
    }
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 100);
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Street racing"));
    EXPECT_FALSE(timer.IsCounting());
    // The radio, silent during the race, comes on once the quest has ended, and the background
    // music's clip changes back to the gameplay one.
    EXPECT_TRUE(radio.IsOnAir());
    EXPECT_EQ(music.GetAudioSource()->Clip().Name(), music.gameplayBGSound.Name());
}

TEST(Storyline, TimeRunningOutOrCancellingInTheListFailsTheQuestAndItWaitsAgain) {
    GameDriver game = OpenWorld([] { Done({"Tasko", "Buy item", "Transfer"}); });
    StartQuest(game, "Street racing");
    Settle(game);
    // Wandering off, he forgets about it.
    game.PlaceHero(Content::PlaceNamed("Taxi Rank").Position + Vec3{0, 0, -20}, 0);
    // The countdown starts at 30 s, so 35 s is enough for it to run out. He waits well away from
    // the start point, which would otherwise be right under him when it returns.
    game.WaitUntil([] { return !IsActive("Street racing"); }, 35s);
    EXPECT_TRUE(LogShows(game, "'Ilicit Trial' failed!"));
    EXPECT_TRUE(StartOf("Street racing"));
    EXPECT_FALSE(Hub().TimeQwestActive());
    game.Wait(1s);
    game.Screenshot("story-race-failed");

    StartQuest(game, "Street racing");
    Settle(game);
    game.PlaceHero(Content::PlaceNamed("Taxi Rank").Position + Vec3{0, 0, -20}, 0);
    game.Wait(500ms);
    game.Press(Key::J);
    game.WaitUntil([&] { return game.Shows("QuestList"); }, 2s);
    EXPECT_TRUE(game.Shows("QuestList/Card/Records/Record1"));
    EXPECT_FALSE(game.Shows("QuestList/Card/Records/Record0"));
    game.Screenshot("story-quest-list");
    // The second way to fail: giving the quest up by hand while time is left. The countdown must
    // stop with it, Record0 must come back to the list, and the start point must stand again.
    game.Click("QuestList/Card/Records/Record1/Cancel");
    game.RunFrames(2);
    EXPECT_FALSE(IsActive("Street racing"));
    EXPECT_FALSE(QwestTimerManager::Instance()->IsCounting());
    EXPECT_TRUE(game.Shows("QuestList/Card/Records/Record0"));
    EXPECT_TRUE(StartOf("Street racing"));
}

TEST(Storyline, AQuestGivenUpOnItsOwnStartPointWaitsUntilHeStepsOutAndBackIn) {
    GameDriver game = OpenWorld([] { Done({"Tasko", "Buy item", "Transfer"}); });
    const Vec3 start = StartOf("Street racing")->Position();
    StartQuest(game, "Street racing");
    Settle(game);
    // He stands on the very spot where the start point comes back after the cancel. The two
    // seconds of waiting below give it time to take him, which it must not do while he has not
    // left.
    game.PlaceHero(start, 0);
    game.Press(Key::J);
    game.WaitUntil([&] { return game.Shows("QuestList"); }, 2s);
    game.Click("QuestList/Card/Records/Record1/Cancel");
    game.Press(Key::Escape);
    game.Wait(2s);
    EXPECT_FALSE(IsActive("Street racing"));

    // Steps 20 units away and waits half a second, so that his leaving is noticed before
    // StartQuest brings him in again.
    game.PlaceHero(start + Vec3{0, 0, -20}, 0);
    game.Wait(500ms);
    StartQuest(game, "Street racing");
    EXPECT_TRUE(IsActive("Street racing"));
}

}  // namespace
}  // namespace Testing
