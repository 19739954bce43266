/*
 * Rolls a list of text lines from a start mark upwards and fades each one out on the way, starting
 * over after a pause at the end of the list. Creation works out how long a line lives and adds the
 * music names once, so switching the object off and on does not add them again. While enabled,
 * each frame first decides whether a new line is due, then moves and fades the lines in the queue,
 * which is kept oldest first.
 */
#include "game/ui/menus/credits_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/text.h"
#include "game/core/audio/background_music.h"
#include "game/core/audio/radio_manager.h"

namespace Game {
namespace {

constexpr float kFaintestAlpha = 0.1f;

}  // namespace

void CreditsManager::OnCreate() {
    // This adds at least three lines, so CreateNextLine has something to read even when no credits
    // were set.
    AddMusicNames();
    const float distance = Distance(StartTextPosition->Position(), EndTextPosition->Position());
    // Pixels a frame over seconds a frame gives pixels a second: 600 pixels at a speed of 2 take
    // 300 nominal frames.
    textLifeTime = distance / (ScrollSpeed / Time::kNominalFrame);
}

void CreditsManager::AddMusicNames() {
    const Ref<BackgroundMusic> music = BackgroundMusic::Instance();
    const AudioClip playing = music ? music->GetAudioSource()->Clip() : AudioClip{};
    const auto addOthers = [&](const std::vector<AudioClip>& clips) {
        for (const AudioClip& clip : clips) {
            // The clip now playing heads the list already, so it is left out here.
            if (clip != playing) CreditsLines.push_back(clip.Name());
        }
    };

    CreditsLines.insert(CreditsLines.end(), {" ", "Used music:"});
    if (playing) CreditsLines.push_back(playing.Name());
    if (music) addOthers(music->Clips);
    if (RadioManagerPrefub) {
        for (const auto& station : RadioManagerPrefub.Get<RadioManager>()->Stations) addOthers(station.AudioClips);
    }
    CreditsLines.push_back(" ");
}

void CreditsManager::OnEnable() {
    currentLineIndex = 0;
    waitTimer = 0;
    CreateNextLine();
}

void CreditsManager::OnDisable() {
    for (const Line& line : std::exchange(lines, {})) {
        if (line.Text) line.Text->Host().Destroy();
    }
}

void CreditsManager::OnFrame() {
    // During the pause after the last line no line is made, but those on screen roll on.
    if (waitTimer > 0) {
        waitTimer -= Time::Delta();
    } else if (HasRoomForLine()) {
        CreateNextLine();
    }
    RollLines();
}

bool CreditsManager::HasRoomForLine() const {
    if (!lastInitedText) return true;
    // The newest line must have moved by more than the height of the sample, or the next would
    // overlap it.
    const float travelled = Distance(lastInitedText->Frame().AnchoredPosition(), StartTextPosition->AnchoredPosition());
    return travelled > TextSample.Get<Ui::Rectangle>()->Size().y;
}

void CreditsManager::CreateNextLine() {
    lastInitedText = TextSample.Instantiate(*CreditsPanel).Get<Ui::Text>();
    lastInitedText->Host().SetLocalScale(kOne);
    lastInitedText->Frame().SetAnchoredPosition(StartTextPosition->AnchoredPosition());
    lastInitedText->Value = CreditsLines.at(currentLineIndex);
    lines.push_back({lastInitedText, Time::Now()});

    if (++currentLineIndex < std::ssize(CreditsLines)) return;
    // Back to the first line, which waits until the pause is over.
    currentLineIndex = 0;
    waitTimer = WaitTimeAfterFinishedLines;
}

void CreditsManager::RollLines() {
    for (const Line& line : lines) {
        line.Text->Host().Move(kUp * ScrollSpeed);
        line.Text->Color.a = 1 - (Time::Now() - line.CreatedAt) / textLifeTime;
    }
    // Lines fade in the order they were made, so only the front one can be due. With a limit of
    // 0.1 it goes after nine tenths of its life time.
    if (lines.empty() || lines.front().Text->Color.a >= kFaintestAlpha) return;
    lines.front().Text->Host().Destroy();
    lines.pop_front();
}

}  // namespace Game
