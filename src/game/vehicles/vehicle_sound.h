#pragma once

#include "engine/audio/audio_clip.h"
#include "game/game.h"

namespace Game {

class VehicleSound : public Component {
public:
    AudioClip GearShiftSound;
    std::vector<AudioClip> EngineSounds;  ///< By gear; the last serves all higher ones.
};

}  // namespace Game
