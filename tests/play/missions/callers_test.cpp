/*
 * Follows the phone calls that bring side quests between the story's quests. CallController rings
 * after its delay, but holds back during a quest or while an offer card is shown. The stored
 * CallerIndex moves on when a call is accepted, not when it is rejected, times out or is cut short
 * by a quest. Accepting places the next caller quest and closes the story's start points until
 * that quest is done. The waits are mostly built from the controller's own delay, so they follow
 * its setting.
 */
#include "engine/storage/storage.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/story/call_controller.h"
#include "quest_play.h"

namespace Testing {
namespace {

bool Ringing(GameDriver& game) { return game.Shows("CallerPanel"); }

/// Calls come between the story's quests: these begin once its first is done.
GameDriver StoryBegun(std::function<void()> beforeLoad = {}) {
    // The first quest is saved as done before the city loads, so calls are allowed from the start.
    // The caller's own step runs after that, and an empty function is skipped.
    return OpenWorld([beforeLoad] {
        QwestProfile::SetQwestStatus({{"Tasko", true}});
        if (beforeLoad) beforeLoad();
    });
}

TEST(Calls, NoneRingsBeforeTheStorysFirstQuestIsDoneNorWhileAQuestIsUnderWay) {
    GameDriver game = OpenWorld();
    CallController& phone = *CallController::Instance();
    // A new player walks about before he finds the story's first quest.
    game.PlaceHero(Content::PlaceNamed("Beach").Position, 0);
    // Waiting ten seconds beyond the delay makes silence mean that the call is held back and not
    // merely late.
    EXPECT_FALSE(game.Eventually([&] { return Ringing(game); }, Duration(phone.delay + 10)));
    StartQuest(game, "Tasko");
    Settle(game);
    EXPECT_FALSE(game.Eventually([&] { return Ringing(game); }, Duration(phone.delay + 10)));
    // Each pass clears one task, so the loop does not depend on how many the quest has.
    while (IsActive("Tasko")) {
        ReachTarget(game, "Tasko");
        Settle(game);
    }
    // Between quests the caller waits his while again, and rings.
    game.Wait(Duration(phone.delay / 2));
    EXPECT_FALSE(Ringing(game));
    // Half the delay has already passed, so waiting up to a full one leaves half a delay to spare.
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay));
    game.Screenshot("calls-after-the-first-quest");
    // Walking into the next quest while it rings: the phone stops, and the caller tries after that quest.
    StartQuest(game, "Buy item");
    game.RunFrames(2);
    EXPECT_FALSE(Ringing(game));
    // A call that was cut short keeps its turn: the same caller quest is still next.
    EXPECT_EQ(Storage::GetInt("CallerIndex"), 0);
}

TEST(Calls, ThePhoneRingsAgainAfterARejectionAndAnAcceptedCallPlacesJaksonsQuest) {
    GameDriver game = StoryBegun();
    CallController& phone = *CallController::Instance();
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay + 5));
    game.Screenshot("calls-ringing");
    game.Touch("CallerPanel/Reject");
    game.RunFrames(2);
    EXPECT_FALSE(Ringing(game));
    EXPECT_EQ(Storage::GetInt("CallerIndex"), 0);
    // Away from where the supply crate comes down, which would stop the game.
    game.PlaceHero(Content::PlaceNamed("Beach").Position, 0);
    game.Wait(Duration(phone.delay / 2));
    EXPECT_FALSE(Ringing(game));
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay));

    game.Touch("CallerPanel/Accept");
    game.RunFrames(2);
    EXPECT_FALSE(Ringing(game));
    EXPECT_EQ(Storage::GetInt("CallerIndex"), 1);
    EXPECT_TRUE(IsAvailable("CallerLevel (1)"));
    EXPECT_TRUE(StartOf("CallerLevel (1)"));
    // The storyline waits meanwhile: its start point cannot be walked into.
    EXPECT_FALSE(Hub().QwestStartPointObjectsParent->IsActiveSelf());
    // Walks him at the story's next start point for two seconds. With the parent of the start
    // points inactive, this must begin nothing.
    game.PlaceHero(StartOf("Buy item")->Position() - kForward * 5.0f, 0);
    game.Hold(Key::W, 2s);
    EXPECT_FALSE(IsActive("Buy item"));

    StartQuest(game, "CallerLevel (1)");
    Settle(game);
    // The call took him to the pier.
    EXPECT_LT(Distance(game.Hero().Position(), Content::PlaceNamed("Pleasure Pier").Position), 8);
    // The parcel run is made twice before the report. Each text is checked before its target is
    // reached, so a wrong order fails at the step where it occurs.
    for (const char* task :
         {"Pick up a parcel", "Drop it at the kiosk", "Pick up a parcel", "Drop it at the kiosk", "Tell Jakson"}) {
        ASSERT_TRUE(IsActive("CallerLevel (1)"));
        EXPECT_EQ(TaskOf("CallerLevel (1)")->TaskText, task);
        ReachTarget(game, "CallerLevel (1)");
        Settle(game);
    }
    EXPECT_FALSE(IsActive("CallerLevel (1)"));
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("CallerLevel (1)"));
    EXPECT_TRUE(Hub().QwestStartPointObjectsParent->IsActiveSelf());
    EXPECT_TRUE(IsAvailable("Buy item"));

    // The next call brings the next caller quest.
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay + 5));
    game.Touch("CallerPanel/Accept");
    game.RunFrames(2);
    // The index after accepting equals the number of the quest just placed: 1 brought "CallerLevel
    // (1)", 2 brings "CallerLevel (2)".
    EXPECT_EQ(Storage::GetInt("CallerIndex"), 2);
    EXPECT_TRUE(IsAvailable("CallerLevel (2)"));
}

TEST(Calls, ACallLeftToRingStopsAfterAWhileAndTheCallerTriesAgainLater) {
    GameDriver game = StoryBegun();
    CallController& phone = *CallController::Instance();
    game.PlaceHero(Content::PlaceNamed("Beach").Position, 0);
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay + 5));
    // Two seconds before its limit the phone must still ring; the three seconds that follow go
    // about one second past it.
    game.Wait(Duration(phone.ringsFor - 2));
    EXPECT_TRUE(Ringing(game));
    game.Wait(3s);
    EXPECT_FALSE(Ringing(game));
    EXPECT_EQ(Storage::GetInt("CallerIndex"), 0);
    game.Wait(Duration(phone.delay / 2));
    EXPECT_FALSE(Ringing(game));
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay));
    game.Touch("CallerPanel/Accept");
    game.RunFrames(2);
    EXPECT_EQ(Storage::GetInt("CallerIndex"), 1);
}

TEST(Calls, AStreetOffersCardHoldsTheCallBackUntilHeWalksOn) {
    GameDriver game = StoryBegun();
    CallController& phone = *CallController::Instance();
    const Object& sign = *Scenes::FindObject("WeaponOffer");
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay + 5));
    // The offset is turned by the sign's rotation, so he lands on the same spot relative to the
    // sign whichever way it faces.
    game.PlaceHero(sign.Position() + sign.Rotation() * Vec3{0.8f, 0, -0.8f}, sign.EulerAngles().y);
    game.Wait(500ms);
    ASSERT_TRUE(game.Shows("PickUpOffer"));
    EXPECT_FALSE(Ringing(game));
    game.Screenshot("calls-held-by-an-offer");
    game.Hold(Key::S, 1500ms);
    ASSERT_FALSE(game.Shows("PickUpOffer"));
    // The call was held and not cancelled, so this wait is a fixed five seconds and not a new
    // delay.
    game.WaitUntil([&] { return Ringing(game); }, 5s);
}

TEST(Calls, AcceptingWhenNoCallerQuestIsLeftLeavesTheStoryOpen) {
    // From index 3 no caller quest is left. The call still moves the index to 4, but nothing is
    // placed, so the story's start points must stay open: no quest would come to reopen them.
    GameDriver game = StoryBegun([] { Storage::SetInt("CallerIndex", 3); });
    Hub().RecieveCall();
    EXPECT_EQ(Storage::GetInt("CallerIndex"), 4);
    EXPECT_TRUE(Hub().QwestStartPointObjectsParent->IsActiveSelf());
    EXPECT_EQ(std::ranges::count_if(Hub().availableQwests, [](const Ref<Qwest>& q) { return q->isCallerLevel; }), 0);
}

}  // namespace
}  // namespace Testing
