/*
 * Pins down what references and events do when objects die or listeners change under them.
 */
#include "engine/base/event.h"

#include "support/scene_test.h"

namespace Testing {
namespace {

struct Ear : Tracked {
    void Hear(int value) { Heard += value; }
    int Heard = 0;
};

TEST(Ref, DiesWithItsTargetAlthoughTheSlotIsUsedAgain) {
    auto ear = std::make_unique<Ear>();
    const Ref<Ear> ref = *ear;
    ear.reset();
    // Made right after the death so that it may take over the freed slot; the old reference must
    // not come alive with it.
    const Ear successor;
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_THROW(*ref, DeadReference);
}

TEST(Event, ListenersMayChangeTheListFailOrDieWhileItRuns) {
    LogWatch log;
    Event<int> event;
    Ear leaver, removed, added, last;
    auto mortal = std::make_unique<Ear>();
    event.Add(&leaver, [&](int value) {
        // The closure goes on after removing itself, so the event must keep it alive until it
        // returns.
        event.RemoveAll(&leaver);
        event.Remove(&removed, &Ear::Hear);
        event.Add(&added, &Ear::Hear);
        mortal.reset();
        leaver.Hear(value);
        throw std::runtime_error("out of tune");
    });
    event.Add(&removed, &Ear::Hear);
    event.Add(mortal.get(), &Ear::Hear);
    event.Add(&last, &Ear::Hear);

    event(1);
    event(10);
    // The first call reaches leaver and last, the second added and last: a listener added during a
    // call waits for the next, and the exception stops nobody else.
    EXPECT_THAT((std::array{leaver.Heard, removed.Heard, added.Heard, last.Heard}), testing::ElementsAre(1, 0, 10, 11));
    EXPECT_EQ(log.TakeErrors("out of tune"), 1);
}

}  // namespace
}  // namespace Testing
