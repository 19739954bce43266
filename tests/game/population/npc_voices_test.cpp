/*
 * Checks when an NPC may speak again after a phrase, and how long a sensor holds him after
 * something blocked his way. Both depend on waiting times, so the tests step the clock to just
 * before and just after each limit. The voice tests judge by whether the audio source is playing,
 * the sensor test by CanMove().
 */
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/population/npc/talking_object.h"
#include "game/population/smart/npc_sensors.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using Phrase = TalkingObject::PhraseType;

// The fill function writes nothing, since the tests need a clip's length and not its sound.
AudioClip Silence(std::string name, float seconds) {
    return AudioClip(std::move(name), seconds, 1, [](std::span<float>) {});
}

class Voices : public SceneTest {
protected:
    void SetUp() override {
        Object& npc = Build([](Object& root) {
            root.Add<AudioSource>();
            // Covers one phrase that is always heard, one with a clip but a chance of 0, and one
            // without clips.
            root.Add<TalkingObject>().Phrases = {{Phrase::Greeting, {Silence("Hello", 2)}, 1},
                                                 {Phrase::Alarm, {Silence("Hey", 1)}, 0},
                                                 {Phrase::Attack, {}, 1}};
        });
        voice = npc.Get<TalkingObject>();
        source = npc.Get<AudioSource>();
    }
    /// Whether he is heard saying it now.
    bool Says(Phrase type) {
        // Stops what is still playing, so that IsPlaying() speaks for this call alone. The silence
        // between phrases therefore can't come from the source being busy.
        source->Stop();
        voice->TalkPhraseOfType(type);
        return source->IsPlaying();
    }

    Ref<TalkingObject> voice;
    Ref<AudioSource> source;
};

TEST_F(Voices, AnUnheardPhraseWaitsOneLengthAndAHeardOneTwo) {
    EXPECT_FALSE(Says(Phrase::Attack)) << "no clips";
    EXPECT_FALSE(Says(Phrase::RunOut)) << "no such phrase";
    EXPECT_FALSE(Says(Phrase::Alarm)) << "never heard at a chance of 0";
    RunSeconds(0.8f);
    // Refused at 0.8 s and heard at 1.2 s, so a refused try doesn't start the wait again.
    EXPECT_FALSE(Says(Phrase::Greeting)) << "still within the silent phrase's second";
    RunSeconds(0.4f);
    EXPECT_TRUE(Says(Phrase::Greeting));
    // The greeting began at 1.2 s and blocks until 5.2 s: the try at 4.9 s fails and the one at
    // 5.4 s is heard.
    RunSeconds(3.7f);
    EXPECT_FALSE(Says(Phrase::Greeting)) << "a 2 s phrase is followed by 4 s of silence";
    RunSeconds(0.5f);
    EXPECT_TRUE(Says(Phrase::Greeting));
}

TEST_F(Voices, SomethingInAQuietNpcsWayHoldsHimUntilASecondAfterItHasGone) {
    Object& eye = Build(
        [](Object& root) {
            root.Add<BoxCollider>(Vec3{1, 1, 1}).SetTrigger(true);
            // Kinematic, so the eye stays where it is put and nothing pushes it out of place.
            root.Add<Rigidbody>(1).SetKinematic(true);
            root.Add<DummyNPCSensor>();
        },
        {20, 0, 0});
    const Ref<DummyNPCSensor> sensor = eye.Get<DummyNPCSensor>();
    Object& ghost = Build(
        [](Object& root) {
            root.Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f}).SetTrigger(true);
        },
        {20, 0, 0});
    RunSeconds(0.5f);
    EXPECT_TRUE(sensor->CanMove()) << "another sensor is no obstacle";
    // The same size and place as the ghost but solid, which is the one difference that makes it an
    // obstacle.
    Object& crate = Build([](Object& root) { root.Add<BoxCollider>(Vec3{0.5f, 0.5f, 0.5f}); }, {20, 0, 0});
    RunSeconds(0.5f);
    EXPECT_FALSE(sensor->CanMove());
    crate.SetPosition({40, 0, 0});
    ghost.Destroy();
    RunSeconds(0.8f);
    // 0.8 s after the crate has gone he is still held; at 1.2 s he may go.
    EXPECT_FALSE(sensor->CanMove());
    RunSeconds(0.4f);
    EXPECT_TRUE(sensor->CanMove());
}

}  // namespace
}  // namespace Testing
