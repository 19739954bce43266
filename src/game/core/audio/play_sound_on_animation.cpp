/*
 * On entering an animation state, passes the animator's position to the point sound manager, along
 * with either a fixed clip or a type from which the manager draws a clip.
 */
#include "game/core/audio/play_sound_on_animation.h"

#include "engine/animation/animator.h"
#include "game/core/audio/point_sound_manager.h"

namespace Game {

void PlaySoundOnAnimation::OnStateEnter(Animator& animator, const StateInfo& state, int layer) {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(animator.Position(), sound);
}

void PlaySoundTypeOnAnimation::OnStateEnter(Animator& animator, const StateInfo& state, int layer) {
    PointSoundManager::Instance()->PlaySoundAtPoint(animator.Position(), soundType);
}

}  // namespace Game
