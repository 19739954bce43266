#pragma once

#include "content/art/vehicles/mechs/mech_styles.h"
#include "engine/animation/graph_builder.h"

namespace Content {

/// The joints' rotations that put a foot on its mark, each local to the joint above.
struct LegPose {
    Quat Thigh, Shin, Foot;
};

/// Hip and foot in the pelvis's axes; the thigh and the shin hang along their own -y, and the foot stays level.
LegPose SolveLeg(Vec3 hip, Vec3 foot, float thigh, float shin, Vec3 kneeHint);

/// Where the legs' joints are found from the animator's object.
std::string MechJointPath(int leg, std::string_view joint);
inline constexpr auto kMechPelvisPath = "Model/Pelvis";
inline constexpr auto kMechTorsoPath = "Model/Pelvis/Torso";

/// The walker's animator: it sits, stands up, walks and turns by "Forward" and "Turn", takes quarter and half turns,
/// braces to shoot and sits down again. Its root motion carries the body, with the feet planted as it goes.
Graph MechGraph(const MechStyle& style);

/// Each clip of the graph, for the gallery.
std::vector<Clip> MechClips(const MechStyle& style);

}  // namespace Content
