#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Engine {
class AudioSource;
namespace Ui {
class Image;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Game {

/// The car radio. A station behaves like a live broadcast: come back to it soon, and its song has moved on.
class RadioManager : public Component, public Singleton<RadioManager> {
public:
    /// Seconds; no song is joined closer to its end than this.
    static constexpr float ClipOffset = 1.5f;
    /// Letting go of it after a push either way changes the station.
    static constexpr auto kStationAxis = "Radio";

    struct RadioStation {
        std::string Name;
        Ui::Sprite LogoSprite;
        std::vector<AudioClip> AudioClips;
        int CurrentClipIndex = 0;
        bool StationEnabled = false;  ///< Has been tuned before.
        float LastTime = 0;           ///< Game time when it was last left.
        float LastClipTime = 0;       ///< Seconds into its song at that moment.
    };

    Ref<Object> RadioPanel;
    Ref<Ui::Image> RadioLogoImage;
    Ref<Ui::Text> RadioNameText;
    std::vector<RadioStation> Stations;
    Ref<AudioSource> audioSource;
    bool BlockRadio = false;

    /// On a random station, unless blocked.
    void EnableRadio();
    void DisableRadio();
    void NextStation() { TurnDial(1); }
    void PrevStation() { TurnDial(-1); }
    /// Switched on, and a song is playing.
    bool IsOnAir() const;

    void EnableStation();
    void DisableStation();
    /// Another song of the station, from its start.
    void NextClip();
    /// Plays the station's song from `timeOffset` seconds, or from anywhere when that is 0.
    void TurnClipFromPlace(float timeOffset, bool isStop);
    /// From [start, end) but not `exclusion`; 0 when there is no choice.
    static int GetRandomIndex(int start, int end, int exclusion);

private:
    void OnCreate() override { RegisterInstance(); }
    void OnPhysicsStep() override;
    void OnFrame() override;

    RadioStation& Station() { return Stations.at(currentRadioIndex); }
    const AudioClip& CurrentClip() { return Station().AudioClips.at(Station().CurrentClipIndex); }
    void TurnDial(int stations);
    void ShowStation();
    void ChooseAnotherClip();

    int currentRadioIndex = 0;
    bool isPlay = false;
    float prevRadioInput = 0;
};

}  // namespace Game
