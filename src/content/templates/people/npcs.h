#pragma once

#include "content/content.h"

namespace Content {

/// Everyone the city puts on its streets, by role.
enum class NpcKind {
    Clerk,
    Jogger,
    Grandad,
    Student,
    Builder,
    Tourist,
    PoliceOfficer,
    BrickyardsTough,
    RustsideTough,
    HostileRobot,
    Skater,
    HoverRider,
    GyroRider,
    Cyclist,
};

/// A pooled NPC, with a quiet and a smart controller, a ragdoll and a set of weapons.
Template NpcTemplate(NpcKind kind);
/// What that template builds, for a template that adds to such an NPC.
void BuildNpc(Object& root, NpcKind kind);

}  // namespace Content
