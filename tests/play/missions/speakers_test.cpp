#include "content/tables/quests/quest_kit.h"
#include "game/missions/story/quest_speakers.h"
#include "quest_play.h"

namespace Testing {
namespace {

QuestSpeakers& Speakers() { return *Scenes::FindAll<QuestSpeakers>().front(); }
Ref<Object> Speaker(std::string_view actor) { return Speakers().FigureOf(actor); }

/// Standing by the point, outside its ring, on his feet.
void ExpectStandingBy(std::string_view actor, Vec3 point) {
    const Ref<Object> figure = Speaker(actor);
    ASSERT_TRUE(figure) << actor << " is not there";
    const Vec3 at = figure->Position();
    EXPECT_LT(Distance(Vec3{at.x, 0, at.z}, Vec3{point.x, 0, point.z}), 5) << actor;
    EXPECT_GT(Distance(Vec3{at.x, 0, at.z}, Vec3{point.x, 0, point.z}), 1.5f) << actor << " stands in the ring";
    EXPECT_NEAR(at.y, point.y, 0.3f) << actor;
}

/// Whether he looks at the hero, within a few degrees.
bool Faces(const Object& figure, GameDriver& game) {
    Vec3 towards = game.Hero().Position() - figure.Position();
    towards.y = 0;
    const Vec3 forward{figure.Forward().x, 0, figure.Forward().z};
    return Dot(Normalized(forward), Normalized(towards)) > 0.97f;
}

TEST(QuestSpeakers, VellaWaitsAtTheMetroAndWinslowAtTheShopAndEachTurnsToTheHero) {
    GameDriver game = OpenWorld();
    game.Wait(500ms);
    // Her first words come by phone: nobody stands at the start.
    EXPECT_FALSE(Speaker("Vella"));
    StartQuest(game, "Tasko");
    Settle(game);
    game.Wait(300ms);
    const Vec3 metro = TargetOf("Tasko");
    ExpectStandingBy("Vella", metro);
    EXPECT_FALSE(Speaker("Winslow"));
    game.PlaceHero(metro + Vec3{-10, 0, -10}, 45);
    game.Wait(1s);
    game.Screenshot("speaker-vella-waits");

    ReachTarget(game, "Tasko");
    ASSERT_TRUE(Dialogs().IsShowing());
    EXPECT_EQ(Dialogs().ActorText->Value, "Vella");
    game.Wait(1s);
    // She stays for the talk, turned to him.
    const Ref<Object> vella = Speaker("Vella");
    ASSERT_TRUE(vella);
    EXPECT_TRUE(Faces(*vella, game));
    game.Screenshot("speaker-vella-talks");

    Settle(game);
    const Vec3 shop = TargetOf("Tasko");
    ExpectStandingBy("Winslow", shop);
    game.PlaceHero(shop + Vec3{-6, 0, -6}, 45);
    game.Wait(1s);
    game.Screenshot("speaker-winslow-waits");
    ReachTarget(game, "Tasko");
    game.Wait(1s);
    ASSERT_TRUE(Dialogs().IsShowing());
    EXPECT_EQ(Dialogs().ActorText->Value, "Winslow");
    ASSERT_TRUE(Speaker("Winslow"));
    EXPECT_TRUE(Faces(*Speaker("Winslow"), game));
    Settle(game);

    // Vella goes once he has left her behind; Winslow stays for the next job, which he gives at its start.
    EXPECT_FALSE(Speaker("Vella"));
    ASSERT_TRUE(IsAvailable("Buy item"));
    const Vec3 next = StartOf("Buy item")->Position();
    ExpectStandingBy("Winslow", next);
    game.PlaceHero(next + Vec3{0, 0, -7}, 0);
    game.Wait(1s);
    game.Screenshot("speaker-winslow-gives-the-next-job");
}

TEST(QuestSpeakers, TheSpeakerOfADialogIsItsFirstVoiceUnlessNarrationOrTheHero) {
    using Content::Quests::Talk;
    EXPECT_EQ(QuestSpeakers::SpeakerOf(Talk("a", {{"Pedro", "Hi."}, {"You", "Hi."}})), "Pedro");
    EXPECT_EQ(QuestSpeakers::SpeakerOf(Talk("b", {{"--", "The phone rings."}, {"Vella", "Hey."}})), "");
    EXPECT_EQ(QuestSpeakers::SpeakerOf(Talk("c", {{"You", "Hello?"}})), "");
    EXPECT_EQ(QuestSpeakers::SpeakerOf(""), "");
}

}  // namespace
}  // namespace Testing
