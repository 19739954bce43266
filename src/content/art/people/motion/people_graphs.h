#pragma once

#include "engine/animation/graph_builder.h"

namespace Content {

/// The game's code on the states of someone who fights and drives. Any may be empty.
struct FighterBehaviours {
    Engine::BehaviourMaker Shooting;   ///< Fires the weapon; on every shooting state.
    Engine::BehaviourMaker Striking;   ///< Starts the blow; on every melee state.
    Engine::BehaviourMaker ThrownOut;  ///< On being dragged from a seat.
};

/// Standing, running, strafing, falling, all weapons and all seats: the whole graph of a gangster or a police officer.
/// Its layers are "Body", where the ground state is "Grounded", and "Arms". Add to it before building if need be.
/// Without `ground` it moves as the hero does on the ground.
Engine::GraphBuilder FighterGraph(std::string name, const FighterBehaviours& behaviours, Engine::Motion ground = {});

/// A smart NPC's: root-motion walk at a "Forward" of 0.5, run at 1 and sprint at 2.5.
Engine::Graph SmartGraph(const FighterBehaviours& behaviours);
/// A calm NPC's: he stands, and walks while "Walk" is set ("BiCycle" sits him on a bicycle).
Engine::Graph QuietGraph();

/// A fighter who also crouches, jumps, glides, flies, swims, climbs, ropes, rides and uses the powers.
///
/// It suits a capsule of radius `kClimbWallDistance`, a root motion multiplier of 1, climb smoothing factors near 9
/// (low) and 12 (medium), and a look-at body weight of 1 while aiming, which is what tilts the gun.
Engine::GraphBuilder HeroGraph(const FighterBehaviours& behaviours);

/// For a waking ragdoll: bools "GetUpFromBack" and "GetUpFromChest".
Engine::Graph WakeUpGraph();
inline constexpr float kGetUpSeconds = 1.8f;

}  // namespace Content
