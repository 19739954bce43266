/*
 * Blends the clips that the layers play into one pose per target and one value per channel, then
 * writes them to the scene. `Apply` starts from the rest poses and takes the layers in order: each
 * gathers its weighted samples in `Target::Layer`, which is laid over `Target::Result` and cleared
 * for the next layer. Channels skip that step; they sum over all layers and are divided by their
 * total weight in `Write`. The vectors run parallel to the graph's own, so its indices serve for
 * both.
 */
#include "engine/animation/pose_mixer.h"

#include <algorithm>

#include "engine/animation/sampling.h"
#include "engine/scene/component.h"

namespace Engine {

using Detail::SampleEvenly;

namespace {

/// Adds along the shorter arc.
void Accumulate(Quat& sum, Quat rotation, float weight) {
    // A quaternion and its negative are the same rotation, but with opposite signs they would
    // cancel out in a sum. With a sum of (0, 0, 0, 1), adding (0, 0, 0, -1) at weight 0.5 gives
    // 1.5 in the last part, not 0.5.
    sum += rotation * (glm::dot(sum, rotation) < 0 ? -weight : weight);
}

}  // namespace

PoseMixer::PoseMixer(const AnimatorGraph& graph, Object& root, const PoseMixer* previous) : graph(&graph) {
    for (const AnimatorGraph::Target& definition : graph.Targets) {
        Target& target = targets.emplace_back();
        target.Bone = FindAnimated(root, definition.Path);
        // The entry stays even without a bone, because the graph refers to targets by index.
        if (!target.Bone) continue;
        target.Rest = {target.Bone->LocalPosition(), target.Bone->LocalRotation(), target.Bone->LocalScale()};
        if (!previous) continue;
        // Matched by object, not by index, since the previous graph may list its targets
        // differently.
        const auto known =
            std::ranges::find(previous->targets, target.Bone.Id(), [](auto& old) { return old.Bone.Id(); });
        if (known != previous->targets.end()) target.Rest = known->Rest;
    }
    for (const AnimatorGraph::Channel& channel : graph.Channels) channels.push_back({FindAnimated(root, channel.Path)});
}

void PoseMixer::Apply(std::span<const LayerPlayer> layers) {
    for (Target& target : targets) target.Result = target.Rest;
    for (Channel& channel : channels) channel.Sum = channel.Weight = 0;
    float room = 1;
    for (const LayerPlayer& layer : layers) {
        // A layer gets what the layers before it leave over. If the first leaves 0.25, it still
        // weighs 1 itself, and the second weighs 0.25.
        const float weight = std::exchange(room, room * layer.RoomForOthers());
        if (weight <= 0 || !SampleLayer(layer, weight)) continue;
        // Must come before the overlay, which replaces the lower layers' result that this reads.
        for (const AnimatorGraph::MaskRoot& root : layer.Definition().FacingRoots) KeepFacing(root);
        for (const int index : layer.Definition().Targets) Overlay(targets[index]);
        // Clears every target, since a clip may also have sampled some that this layer does not
        // overlay.
        for (Target& target : targets) target.Layer = {};
    }
    Write();
}

bool PoseMixer::SampleLayer(const LayerPlayer& layer, float layerWeight) {
    bool sampled = false;
    for (const LayerPlayer::Playing& state : layer.States()) {
        for (const auto& [bound, weight] : state.Mix) {
            // Wrapped as a double, before the narrowing, so that long loops stay precise: 3.25
            // becomes 0.25. A clip that does not loop holds its last sample.
            const double phase = bound->Source->Loops ? state.Phase - std::floor(state.Phase) : state.Phase;
            SampleClip(*bound, Clamp01(static_cast<float>(phase)), weight * state.Weight * layerWeight);
            sampled = true;
        }
    }
    return sampled;
}

void PoseMixer::SampleClip(const AnimatorGraph::BoundClip& bound, float phase, float weight) {
    const AnimationClip& clip = *bound.Source;
    for (std::size_t i = 0; i < clip.Tracks.size(); ++i) {
        const AnimationClip::Track& track = clip.Tracks[i];
        Sum& sum = targets[bound.TargetOfTrack[i]].Layer;
        // Position, rotation and scale are weighed apart, so a part that a track lacks lets the
        // lower layers through.
        if (!track.Rotations.empty()) {
            Accumulate(sum.Value.Rotation, SampleEvenly(track.Rotations, phase), weight);
            sum.RotationWeight += weight;
        }
        if (!track.Positions.empty()) {
            sum.Value.Position += SampleEvenly(track.Positions, phase) * weight;
            sum.PositionWeight += weight;
        }
        if (!track.Scales.empty()) {
            sum.Value.Scale += SampleEvenly(track.Scales, phase) * weight;
            sum.ScaleWeight += weight;
        }
    }
    for (std::size_t i = 0; i < clip.Channels.size(); ++i) {
        Channel& channel = channels[bound.ChannelOfChannel[i]];
        channel.Sum += SampleEvenly(clip.Channels[i].Values, phase) * weight;
        channel.Weight += weight;
    }
}

// Turns the bone so that it faces as this layer's clips mean it to, although its ancestors may
// follow the lower layers. The ancestors must be listed from the outermost inwards. If they turn
// 30 degrees below but 10 here, about one axis, a bone at 5 becomes -15, and both ways add up to
// 15.
void PoseMixer::KeepFacing(const AnimatorGraph::MaskRoot& root) {
    Quat parentBelow = kNoRotation;
    Quat parentHere = kNoRotation;
    for (const int index : root.Ancestors) {
        const Target& ancestor = targets[index];
        parentBelow *= Normalized(ancestor.Result.Rotation);
        parentHere *=
            ancestor.Layer.RotationWeight > 0 ? Normalized(ancestor.Layer.Value.Rotation) : ancestor.Rest.Rotation;
    }
    Quat& rotation = targets[root.Bone].Layer.Value.Rotation;
    rotation = Inverse(parentBelow) * parentHere * rotation;
}

void PoseMixer::Overlay(Target& target) {
    Sum& layer = target.Layer;
    Pose& result = target.Result;
    // The layer's sum is weighted already, so only the result below is scaled. A sample of 8 at
    // weight 0.25 over a 4 gives 2 + 3 = 5; at weight 0 the result stays as it was.
    result.Position = layer.Value.Position + result.Position * (1 - layer.PositionWeight);
    result.Scale = layer.Value.Scale + result.Scale * (1 - layer.ScaleWeight);
    Accumulate(layer.Value.Rotation, result.Rotation, 1 - layer.RotationWeight);
    result.Rotation = layer.Value.Rotation;
}

void PoseMixer::Write() {
    for (std::size_t i = 0; i < targets.size(); ++i) {
        Object* bone = targets[i].Bone.Get();
        if (!bone) continue;
        const AnimatorGraph::Target& animated = graph->Targets[i];
        const Pose& pose = targets[i].Result;
        // A part that the graph does not animate is read back from the bone, so changes made
        // elsewhere survive.
        if (animated.Moves || animated.Rotates) {
            bone->SetLocalPose(animated.Moves ? pose.Position : bone->LocalPosition(),
                               animated.Rotates ? pose.Rotation : bone->LocalRotation());
        }
        if (animated.Scales) bone->SetLocalScale(pose.Scale);
    }
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const Channel& channel = channels[i];
        // Gives the average over the clips that have the channel: 10 at weight 0.5 and 4 at 0.25
        // sum to 6, and 6 / 0.75 is 8.
        if (channel.Owner && channel.Weight > 0)
            graph->Channels[i].Property.Write(*channel.Owner, channel.Sum / channel.Weight);
    }
}

}  // namespace Engine
