/*
 * Samples a clip at a phase, where 1 is one whole pass, and works out what happened between two
 * phases: how far the root moved and which events fell due. Looping clips accept phases beyond 0
 * to 1 and count whole passes; others are held to a single pass.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/sampling.h"
#include "engine/scene/component.h"

namespace Engine {

using Detail::SampleEvenly;

namespace {

// The inverse of a motion: followed by it through Then, the motion cancels to no offset and no
// turn.
RootMotion Undone(const RootMotion& motion) { return {Yaw(-motion.Yaw) * -motion.Offset, -motion.Yaw}; }

}  // namespace

RootMotion RootMotion::Then(const RootMotion& next) const {
    return {Offset + (Yaw == 0 ? next.Offset : Engine::Yaw(Yaw) * next.Offset), Yaw + next.Yaw};
}

// A looping clip turns -0.25 into 0.75 and 1 into 0, whereas one that doesn't loop stays on its
// last pose at 1.
float AnimationClip::Wrap(float phase) const { return Loops ? phase - std::floor(phase) : Clamp01(phase); }

RootMotion AnimationClip::RootMotionBetween(float fromPhase, float toPhase) const {
    if (RootPath.empty()) return {};
    // Goes back to the start of the pass, adds whole passes, then moves on to the target. From
    // 0.75 to 1.25 it undoes the path up to 0.75, adds the path's end once and then the path up to
    // 0.25.
    RootMotion motion = Undone(SampleEvenly(RootPath, Wrap(fromPhase)));
    const int passes = Loops ? FloorToInt(toPhase) - FloorToInt(fromPhase) : 0;
    for (int i = 0; i < std::abs(passes); ++i) {
        motion = motion.Then(passes > 0 ? RootPath.back() : Undone(RootPath.back()));
    }
    return motion.Then(SampleEvenly(RootPath, Wrap(toPhase)));
}

void AnimationClip::CollectEvents(double fromPhase, double toPhase, std::vector<std::string>& messages) const {
    if (Events.empty() || fromPhase == toPhase) return;
    const bool forwards = toPhase > fromPhase;
    const int step = forwards ? 1 : -1;
    // One pass ends where the next begins, so on that point the events of both are due; but nothing came before the
    // first.
    const bool isStarting = fromPhase == (forwards ? 0 : 1);
    // From 1.0 to 1.2 this starts at pass 0, so that an event at phase 1 of that pass is found as
    // well as one at phase 0 of pass 1.
    const int firstPass = Loops && !isStarting ? static_cast<int>(std::floor(fromPhase)) - (forwards ? 1 : 0) : 0;
    const int lastPass = Loops ? static_cast<int>(std::floor(toPhase)) : 0;
    for (int pass = firstPass; pass != lastPass + step; pass += step) {
        for (std::size_t i = 0; i < Events.size(); ++i) {
            const Marker& event = Events[forwards ? i : Events.size() - 1 - i];
            const double at = static_cast<double>(pass) + event.Phase;
            // The start counts and the end doesn't, so consecutive calls that share a boundary
            // don't report an event twice.
            const bool passed = forwards ? fromPhase <= at && at < toPhase : toPhase < at && at <= fromPhase;
            if (passed) messages.push_back(event.Message);
        }
    }
}

void AnimationClip::ApplyTo(Object& root, float phase) const {
    phase = Wrap(phase);
    for (const Track& track : Tracks) {
        const Ref<Object> target = FindAnimated(root, track.Path);
        if (!target) continue;
        // An empty list means that the track leaves this property as it is.
        if (!track.Positions.empty()) target->SetLocalPosition(SampleEvenly(track.Positions, phase));
        if (!track.Rotations.empty()) target->SetLocalRotation(SampleEvenly(track.Rotations, phase));
        if (!track.Scales.empty()) target->SetLocalScale(SampleEvenly(track.Scales, phase));
    }
    for (const Channel& channel : Channels) {
        if (const Ref<Object> target = FindAnimated(root, channel.Path)) {
            channel.Property.Write(*target, SampleEvenly(channel.Values, phase));
        }
    }
}

Ref<Object> FindAnimated(Object& root, std::string_view path) {
    if (path.empty()) return root;
    if (const Ref<Object> direct = root.Find(path)) return direct;
    // Otherwise the first name may lie at any depth, and the rest must follow directly: for
    // "Arm/Hand", Arm is searched for everywhere and Hand is then looked up from it.
    const std::size_t slash = path.find('/');
    const Ref<Object> first = root.FindDeep(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->Find(path.substr(slash + 1)) : first;
}

}  // namespace Engine
