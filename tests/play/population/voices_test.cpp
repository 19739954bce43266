/*
 * Checks what people say, and when. The fixture puts characters from the pool near the hero, and
 * the tests reach their voices through `NPCPhrases`: one reads the clips for each occasion, the
 * other fires a shot and waits for the audio sources to play.
 */
#include "content/templates/people/npcs.h"
#include "engine/audio/audio_source.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/population/npc/base_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;
using Phrase = TalkingObject::PhraseType;

class Voices : public HeroScene {
protected:
    Voices() { StandAt(street); }

    BaseNPC& Put(NpcKind kind, Vec3 offset) {
        Object& npc =
            PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), hero.Position() + offset, Yaw(180));
        return *npc.Get<BaseNPC>();
    }
    // The result of the search is dereferenced unchecked, so the character must have a phrase of
    // the type asked for.
    static const TalkingObject::Phrase& PhraseOf(const BaseNPC& npc, Phrase type) {
        return *std::ranges::find(npc.NPCPhrases->Phrases, type, &TalkingObject::Phrase::Type);
    }
};

TEST_F(Voices, EveryoneHasSomethingToSayForEveryOccasionInHisOwnVoice) {
    const NpcKind kinds[] = {NpcKind::Clerk, NpcKind::Tourist, NpcKind::Builder, NpcKind::PoliceOfficer,
                             NpcKind::HostileRobot};
    std::set<std::string> greetings;
    for (const NpcKind kind : kinds) {
        const BaseNPC& npc = Put(kind, {0, 0, 30});
        ASSERT_TRUE(npc.NPCPhrases);
        for (const Phrase type : {Phrase::Greeting, Phrase::Alarm, Phrase::RunOut, Phrase::Attack}) {
            const auto& clips = PhraseOf(npc, type).Clips;
            ASSERT_GE(clips.size(), 4u);
            // The clip itself is tested first, so the length of an empty one is never asked for.
            EXPECT_TRUE(std::ranges::all_of(clips, [](const AudioClip& clip) { return clip && clip.Length() > 0.3f; }));
        }
        // The name of the first greeting clip stands for the voice. Five kinds must give four
        // names, so exactly two of them share one.
        greetings.insert(PhraseOf(npc, Phrase::Greeting).Clips.front().Name());
    }
    // A man, a woman, a rough voice and a machine.
    EXPECT_EQ(greetings.size(), 4u);
}

TEST_F(Voices, APasserByWhoRunsFromAShotCriesOutAndTheOfficerShouts) {
    BaseNPC& tourist = Put(NpcKind::Tourist, {-3, 0, 7});
    BaseNPC& officer = Put(NpcKind::PoliceOfficer, {4, 0, 6});
    const Ref<AudioSource> voice = tourist.NPCPhrases->Host().Get<AudioSource>();
    const Ref<AudioSource> officersVoice = officer.NPCPhrases->Host().Get<AudioSource>();
    ASSERT_TRUE(voice && officersVoice);
    WeaponController& weapons = *hero.Get<WeaponController>();
    // The cast to a reference throws if item 108 is not a weapon. The slot given here must be the
    // one chosen on the next line.
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(108)), 2, false);
    weapons.ChooseSlot(2);
    game.Wait(500ms);
    game.KeyDown(Key::MouseRight);
    game.Wait(600ms);
    // The aim goes 40 up over 30 ahead, about 53 degrees, well above both people: the shot is
    // there to frighten and not to hit.
    LookAt(hero.Position() + Vec3{0, 40, 30});
    game.Press(Key::MouseLeft);

    bool cried = false;
    game.WaitUntil(
        [&] {
            // The controller is fetched anew on each poll and may be absent or of another type.
            // Running and crying must hold at the same moment, not one after the other.
            const auto brain = tourist.CurrentControllerAs<SmartHumanoidController>();
            cried = brain && brain->CurrentActionState() == ActionState::RunOut && voice->IsPlaying();
            return cried;
        },
        3s);
    EXPECT_TRUE(cried);
    // The officer shouts at him now and then, not at every step.
    game.WaitUntil([&] { return officersVoice->IsPlaying(); }, 5s);
    game.KeyUp(Key::MouseRight);
    LookAt(tourist.Position() + kUp);
    game.Screenshot("tourist-cries-and-runs");
}

}  // namespace
}  // namespace Testing
