#pragma once

#include "content/content.h"

namespace Game {
class GameItemAbility;
}

namespace Content {

/// The items' IDs. Saved games hold them, so they never change.
enum AbilityId {
    kRope = 501,
    kFlight,
    kSuperKick,
    kWallClimb,
    kRopeInFlight,
    kCrashGuard,
    kBlastGuard,
    kSuperLanding,
    kShockWave
};

/// Adds the category of super powers to the catalogue, and returns those that a new player has.
/// `interface` is searched for the buttons that the powers show and hide.
std::vector<Ref<GameItemAbility>> AddAbilityItems(Object& catalogue, const Object& interface);

}  // namespace Content
