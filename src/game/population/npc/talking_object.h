#pragma once

#include "engine/audio/audio_source.h"
#include "game/game.h"

namespace Game {

class BaseNPC;

/// An NPC's voice: a phrase for each occasion, with a pause after each so that he does not chatter.
class TalkingObject : public Component {
public:
    enum class PhraseType { Greeting, Alarm, RunOut, Attack };
    struct Phrase {
        PhraseType Type = PhraseType::Greeting;
        std::vector<AudioClip> Clips;
        float ChanceToProc = 1;  ///< Of being heard, 0 to 1.
    };

    static constexpr float SuccessfulPhraseCooldownCounter = 2;  ///< Clip lengths of silence after a phrase.

    std::vector<Phrase> Phrases;

    /// While he is calm.
    bool IsGreetingAvaible();
    void TalkPhraseOfType(PhraseType type);

private:
    void OnCreate() override;

    Ref<AudioSource> audioSource;
    Ref<BaseNPC> parentNPC;
    float nextAvaibleTalkTime = 0;
};

}  // namespace Game
