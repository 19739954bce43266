/*
 * Moves a phase through the current clip each frame, poses the object there and sends the events
 * passed on the way.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

namespace Engine {

bool ClipPlayer::Play(std::string_view name) {
    if (IsPlaying(name)) return true;
    const auto found = std::ranges::find(Clips, name, &AnimationClip::Name);
    if (found == Clips.end()) return false;
    current = *found;
    // Played backwards, a clip starts from its end.
    phase = Speed < 0 ? 1 : 0;
    return true;
}

void ClipPlayer::OnEnable() {
    Animated::OnEnable();
    if (PlaysAutomatically && !Clips.empty()) Play(Clips.front()->Name);
}

void ClipPlayer::Animate(float seconds) {
    if (!current) return;
    const double next = phase + seconds * Speed / current->Length;
    std::vector<std::string> events;
    current->CollectEvents(phase, next, events);
    current->ApplyTo(Host(), static_cast<float>(next));
    phase = next;
    // Stopping comes before the messages, so a receiver can call `Play` without its new clip being
    // stopped here.
    if (!current->Loops && (next > 1 || next < 0)) Stop();
    for (const std::string& message : events) Host().SendMessage(message);
}

}  // namespace Engine
