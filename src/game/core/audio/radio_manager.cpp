/*
 * Runs the car radio on one audio source that the stations share. A turn of the dial notes the
 * time and place at which the old station was left, moves the index, and lets the new station work
 * out how far its song would have got meanwhile. While the radio is on, the physics step follows a
 * finished song with another, and the frame step reads the dial. Stations must not be empty when
 * the radio is switched on or the dial turned.
 */
#include "game/core/audio/radio_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/input/named_input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/session/gameplay_utils.h"
#include "game/ui/screen/in_game_log_manager.h"

namespace Game {

void RadioManager::EnableRadio() {
    if (BlockRadio) return;
    RadioPanel->SetActive(true);
    isPlay = true;
    currentRadioIndex = Dice().Range(0, static_cast<int>(Stations.size()));
    EnableStation();
}

void RadioManager::DisableRadio() {
    if (!isPlay) return;
    RadioPanel->SetActive(false);
    isPlay = false;
    TurnClipFromPlace(0, true);
}

bool RadioManager::IsOnAir() const { return isPlay && !Stations.at(currentRadioIndex).AudioClips.empty(); }

void RadioManager::TurnDial(int stations) {
    // Has to come before the index moves, as it stamps whichever station is current.
    DisableStation();
    const int count = static_cast<int>(Stations.size());
    // Adding count keeps a step back from going negative: with 5 stations, from 0 by -1, (0 - 1 +
    // 5) % 5 gives 4.
    currentRadioIndex = (currentRadioIndex + stations + count) % count;
    EnableStation();
}

void RadioManager::EnableStation() {
    ShowStation();
    RadioStation& station = Station();
    // Returns before CurrentClip, whose at() would throw on an empty list.
    if (station.AudioClips.empty()) return TurnClipFromPlace(0, true);

    const float elapsed = Time::Now() - station.LastTime;
    // Take a 200 s song left at 150 s. After 40 s away, 41.5 < 50 holds and it resumes at 190;
    // after 49 s, 50.5 < 50 fails and another song is chosen.
    const bool isStillPlaying = elapsed + ClipOffset < CurrentClip().Length() - station.LastClipTime;
    // A station never tuned before has zeros for its times, which may pass the test above by
    // chance early in a game, so it changes its song regardless.
    if (!isStillPlaying || !station.StationEnabled) ChooseAnotherClip();
    TurnClipFromPlace(isStillPlaying ? elapsed + station.LastClipTime : 0, false);
    station.StationEnabled = true;
}

void RadioManager::ShowStation() {
    RadioLogoImage->Sprite = Station().LogoSprite;
    RadioNameText->Value = Station().Name;
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny()) {
        log->RegisterNewMessage(MessageType::RadioName, Station().Name);
    }
}

void RadioManager::DisableStation() {
    Station().LastTime = Time::Now();
    Station().LastClipTime = audioSource->PlayTime();
}

void RadioManager::NextClip() {
    if (Station().AudioClips.empty()) return;
    ChooseAnotherClip();
    audioSource->SetClip(CurrentClip());
    audioSource->SetPlayTime(0);
    audioSource->Play();
}

void RadioManager::ChooseAnotherClip() {
    RadioStation& station = Station();
    station.CurrentClipIndex = GetRandomIndex(0, static_cast<int>(station.AudioClips.size()), station.CurrentClipIndex);
}

void RadioManager::TurnClipFromPlace(float timeOffset, bool isStop) {
    if (isStop) return audioSource->Stop();
    const float latest = CurrentClip().Length() - ClipOffset;
    audioSource->SetClip(CurrentClip());
    // An offset beyond the last permitted place is pulled back to it: in a 100 s song, 120 becomes
    // 98.5.
    audioSource->SetPlayTime(timeOffset != 0 ? Clamp(timeOffset, 0, latest) : Dice().Range(0.0f, latest));
    if (!audioSource->IsPlaying()) audioSource->Play();
}

int RadioManager::GetRandomIndex(int start, int end, int exclusion) {
    if (end <= start + 1) return 0;
    // Starting from the exclusion forces at least one draw. The loop can end because the return
    // above leaves at least two values in the range.
    int index = exclusion;
    while (index == exclusion) index = Dice().Range(start, end);
    return index;
}

void RadioManager::OnPhysicsStep() {
    // On an empty station the source is silent too, but there NextClip returns at once.
    if (isPlay && !audioSource->IsPlaying()) NextClip();
}

void RadioManager::OnFrame() {
    if (!isPlay) return;
    // Its canvas lies over the game's, so over the pause panel too, where its dial would be in the way.
    RadioPanel->SetActive(!GameplayUtils::OnPause());
    const float input = NamedInput::Axis(kStationAxis);
    // The change waits for the return to 0, so a long press counts once: readings of 0, 1, 1, 0
    // move one station on, at the last of them.
    if (input == 0 && prevRadioInput > 0) NextStation();
    if (input == 0 && prevRadioInput < 0) PrevStation();
    prevRadioInput = input;
}

}  // namespace Game
