/*
 * Loads, shows and closes adverts through Local() and checks what the game hears and in which
 * order. The advert handlers and the Listener component write to one shared list, so pauses and
 * advert events can be compared as a single sequence. An answer needs a frame to arrive, and a
 * shown card stays open until CloseCard takes it away. The tests therefore run frames after each
 * load, show and close before they look at the list.
 */
#include "engine/online/adverts_local.h"

#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Engine::Adverts;

/// Writes down what the game hears while an advert covers it.
class Listener : public Component {
public:
    // Points to the fixture's list, which the fixture owns. OnApplicationPause writes through it,
    // so it is set while the component is being spawned.
    std::vector<std::string>* Heard = nullptr;
    // Stands still while a card covers the game, which is how the test tells that frames are
    // withheld.
    int Frames = 0;
    int DelayedCalls = 0;

    void Later() { ++DelayedCalls; }

private:
    void OnFrame() override { ++Frames; }
    void OnApplicationPause(bool paused) override { Heard->push_back(paused ? "pause" : "resume"); }
};

class LocalAdvertsTest : public SceneTest {
protected:
    // Gives the advert a handler for each event, so that an unexpected one shows up in the list as
    // well. A test may put its own handler in place of one of these afterwards.
    std::shared_ptr<FullScreenAdvert> Advert(Format format) {
        auto advert = Local().CreateAdvert(format, "unit");
        advert->Loaded = [this] { heard.push_back("loaded"); };
        advert->FailedToLoad = [this](const std::string& error) { heard.push_back("failed " + error); };
        advert->Opening = [this] { heard.push_back("opening"); };
        advert->Impression = [this] { heard.push_back("impression"); };
        advert->Paid = [this](const PaidValue& value) { heard.push_back(fmt::format("paid {}", value.Micros)); };
        advert->EarnedReward = [this] { heard.push_back("earned"); };
        advert->Closed = [this] { heard.push_back("closed"); };
        advert->FailedToShow = [this](const std::string& error) { heard.push_back("failed to show " + error); };
        return advert;
    }

    // Clears the list after the load, so that a test's expected events begin with the show.
    std::shared_ptr<FullScreenAdvert> Loaded(Format format) {
        auto advert = Advert(format);
        advert->Load();
        RunFrames();
        heard.clear();
        return advert;
    }

    std::vector<std::string> heard;
};

TEST_F(LocalAdvertsTest, AnswersComeInALaterFrameAlsoAtTimeScaleZero) {
    // Game time stands still at this scale, so an answer timed by it would never come.
    Time::SetScale(0);
    auto advert = Advert(Format::Interstitial);
    advert->Load();
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_FALSE(advert->IsLoaded());
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre("loaded"));
    EXPECT_TRUE(advert->IsLoaded());
}

TEST_F(LocalAdvertsTest, AShowSuspendsTheGameAndReportsAfterTheResume) {
    Listener& game = Spawn<Listener>([this](Listener& listener) { listener.Heard = &heard; });
    RunFrames();
    // The delay is longer than the one frame that Loaded runs. The call is still pending when the
    // card opens, has to wait through all the seconds of the show, and falls due after the resume.
    game.CallAfter(0.05f, &Listener::Later);
    auto advert = Loaded(Format::RewardedVideo);
    const int frames = game.Frames;
    const float gameTime = Time::Now();

    advert->Show();
    EXPECT_FALSE(advert->IsLoaded()) << "an advert is used once";
    RunSeconds(1);
    EXPECT_TRUE(Local().IsCardOpen());
    EXPECT_EQ(game.Frames, frames);
    EXPECT_EQ(game.DelayedCalls, 0);
    EXPECT_EQ(Time::Now(), gameTime);
    // The game is held without touching its time scale. A game that reads or sets the scale during
    // a show does not get in the way of the hold.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Local().CloseCard()) << "a rewarded card stays for its first seconds";

    // The card has been open for a second already, so a further full delay is certain to reach the
    // time at which it may be closed.
    RunSeconds(LocalAdverts::kRewardedCloseDelay);
    EXPECT_TRUE(Local().CloseCard());
    RunFrames(2);
    // The advert's own events wait until the game runs again. That is why "opening" follows
    // "resume", although the card opened long before.
    EXPECT_THAT(heard, testing::ElementsAre("pause", "resume", "opening", "paid 1500", "earned", "closed"));
    EXPECT_GT(game.Frames, frames);
    EXPECT_EQ(game.DelayedCalls, 1);
}

TEST_F(LocalAdvertsTest, EachFormatReportsItsOwnEvents) {
    const struct {
        Format Kind;
        std::vector<std::string> Events;
    } cases[] = {
        {Format::Interstitial, {"opening", "paid 1500", "closed"}},
        {Format::RewardedInterstitial, {"opening", "paid 1500", "closed"}},
        {Format::AppOpen, {"opening", "impression", "paid 1500", "closed"}},
    };
    for (const auto& format : cases) {
        auto advert = Loaded(format.Kind);
        advert->Show();
        // Waits for the longest delay whatever the format, so that one loop serves them all and
        // CloseCard must succeed.
        RunSeconds(LocalAdverts::kRewardedCloseDelay + 0.1f);
        EXPECT_TRUE(Local().CloseCard());
        RunFrames();
        EXPECT_EQ(heard, format.Events);
    }
}

TEST_F(LocalAdvertsTest, ScriptedFailuresAreUsedUp) {
    // The count of 1 is spent by the first load, and the second one on the same advert goes
    // through.
    Local().FailLoads("unit", "No ads meet eCPM floor", 1);
    auto advert = Advert(Format::AppOpen);
    advert->Load();
    RunFrames();
    advert->Load();
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre("failed No ads meet eCPM floor", "loaded"));

    Local().FailShows("", "busy", 1);
    heard.clear();
    advert->Show();
    // A failed show opens no card and reports neither "opening" nor "closed", so a game must go on
    // from the failure handler.
    RunFrames();
    EXPECT_FALSE(Local().IsCardOpen());
    EXPECT_THAT(heard, testing::ElementsAre("failed to show busy"));
}

TEST_F(LocalAdvertsTest, AHandlerMayDestroyTheAdvertThatCallsIt) {
    auto advert = Loaded(Format::Interstitial);
    // The assignment lets go of the test's own hold on the advert whose handler is running. The
    // caller has to keep that advert, and this lambda with it, alive until the handler returns,
    // since push_back still reads the captures.
    advert->Closed = [&] {
        advert->Destroy();
        advert = Local().CreateAdvert(Format::Interstitial, "unit");
        heard.push_back("replaced");
    };
    advert->Show();
    RunFrames();
    Local().CloseCard();
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre("opening", "paid 1500", "replaced"));
    // The replacement starts afresh and takes over nothing from the advert it follows.
    EXPECT_FALSE(advert->IsLoaded());
}

TEST_F(LocalAdvertsTest, SecondNetworkShowsWhatItLoadedAndCanBeScriptedToSkip) {
    std::vector<std::string> ends;
    const SecondNetworkListener listener{
        .Loaded = [&](const std::string& placement) { ends.push_back("loaded " + placement); },
        .ShowFailure = [&](const std::string& placement, const std::string&,
                           const std::string&) { ends.push_back("show failure " + placement); },
        .ShowComplete =
            [&](const std::string& placement, Completion state) {
                ends.push_back(state == Completion::Completed ? "completed" : "skipped");
            },
    };
    // Nothing has been loaded for this placement yet, so the show has to end in ShowFailure.
    Local().Show("video", Format::RewardedVideo, listener);
    RunFrames();
    Local().Load("video", listener);
    RunFrames();
    // One skip is scripted for two shows: the first ends as skipped, the second as completed.
    Local().SkipShows("video", 1);
    for (int show = 0; show < 2; ++show) {
        Local().Show("video", Format::RewardedVideo, listener);
        RunSeconds(LocalAdverts::kRewardedCloseDelay + 0.1f);
        Local().CloseCard();
        RunFrames();
        // A load serves a single show, so the placement is loaded again after each. With the load
        // before the loop that makes three "loaded video" entries.
        Local().Load("video", listener);
        RunFrames();
    }
    EXPECT_THAT(ends, testing::ElementsAre("show failure video", "loaded video", "skipped", "loaded video", "completed",
                                           "loaded video"));
}

}  // namespace
}  // namespace Testing
