#pragma once

#include "engine/animation/state_behaviour.h"
#include "engine/audio/audio_clip.h"
#include "game/core/audio/type_of_sound.h"
#include "game/game.h"

namespace Game {

/// Plays a clip at the animator when its state begins.
class PlaySoundOnAnimation : public StateBehaviour {
public:
    explicit PlaySoundOnAnimation(AudioClip sound) : sound(std::move(sound)) {}

    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;

private:
    AudioClip sound;
};

/// Plays a sound of a type at the animator when its state begins.
class PlaySoundTypeOnAnimation : public StateBehaviour {
public:
    explicit PlaySoundTypeOnAnimation(TypeOfSound soundType) : soundType(soundType) {}

    void OnStateEnter(Animator& animator, const StateInfo& state, int layer) override;

private:
    TypeOfSound soundType;
};

}  // namespace Game
