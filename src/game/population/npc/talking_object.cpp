/*
 * Plays a random clip for an occasion when a chance roll allows it, and keeps the NPC silent until
 * a cooldown has run out.
 */
#include "game/population/npc/talking_object.h"

#include "game/population/npc/base_npc.h"

namespace Game {

void TalkingObject::OnCreate() { audioSource = Get<AudioSource>(); }

bool TalkingObject::IsGreetingAvaible() {
    if (!parentNPC) parentNPC = GetInParents<BaseNPC>();
    return parentNPC && parentNPC->CurrentControllerType() == BaseNPC::NPCControllerType::Simple;
}

void TalkingObject::TalkPhraseOfType(PhraseType type) {
    if (Time::Now() < nextAvaibleTalkTime) return;
    const auto phrase = std::ranges::find(Phrases, type, &Phrase::Type);
    if (phrase == Phrases.end() || phrase->Clips.empty()) return;
    const AudioClip& clip = Dice().Pick(phrase->Clips);
    if (!clip) return;
    float wait = clip.Length();
    // A failed roll costs a wait too: a 3 s clip blocks talk for 3 s unheard and for 6 s heard.
    // The second test keeps a chance of 0 mute even on a roll of exactly 0.
    if (Dice().Range(0.0f, 1.0f) <= phrase->ChanceToProc && phrase->ChanceToProc > 0) {
        if (audioSource) audioSource->PlayOneShot(clip);
        wait *= SuccessfulPhraseCooldownCounter;
    }
    nextAvaibleTalkTime = Time::Now() + wait;
}

}  // namespace Game
