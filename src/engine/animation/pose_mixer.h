#pragma once

#include "engine/animation/layer_player.h"

namespace Engine {

/// The objects that a graph animates under one root. Blends the layers' clips and writes the result to them.
/// What no playing clip poses returns to how it was when it was bound; a channel without a clip is left alone.
class PoseMixer {
public:
    /// Objects that `previous` had bound keep their rest pose, whatever pose they are in now.
    PoseMixer(const AnimatorGraph& graph, Object& root, const PoseMixer* previous);

    void Apply(std::span<const LayerPlayer> layers);

private:
    struct Pose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    };
    /// Weighted sums of samples.
    struct Sum {
        Pose Value{.Rotation = {0, 0, 0, 0}};
        float PositionWeight = 0;
        float RotationWeight = 0;
        float ScaleWeight = 0;
    };
    struct Target {
        Ref<Object> Bone;
        Pose Rest;
        Pose Result;
        Sum Layer;
    };
    struct Channel {
        Ref<Object> Owner;
        float Sum = 0;
        float Weight = 0;
    };

    /// False when the layer plays nothing.
    bool SampleLayer(const LayerPlayer& layer, float layerWeight);
    void SampleClip(const AnimatorGraph::BoundClip& bound, float phase, float weight);
    void KeepFacing(const AnimatorGraph::MaskRoot& root);
    static void Overlay(Target& target);
    void Write();

    const AnimatorGraph* graph;
    std::vector<Target> targets;
    std::vector<Channel> channels;
};

}  // namespace Engine
