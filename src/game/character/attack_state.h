/*
 * Names the attack states and weapon kinds of a character and bundles them into one value that
 * describes a single step.
 */
#pragma once

namespace Game {

// The numbers choose states in the people's animator graphs.

enum class RangedAttackState { None = -1, Idle, Shoot, Recharge, ShootInFriendly };
// Counts up from Pistol at 0 to FireEyes at 9. A kind inserted in between would shift all later
// numbers and so choose other animator states.
enum class RangedWeaponType {
    None = -1,
    Pistol,
    Revolver,
    Shotgun,
    SemiRiffle,
    AssaultRifle,
    Launcher,
    Lasergun,
    RocketLauncher,
    Minigun,
    FireEyes
};
enum class MeleeWeaponType { Hand, Knife, DoubleHand, BattleAxe };

// Idle is -1 here, not 0 as for ranged attacks, and PunchLeft1 is 0. Each group with a number of
// its own can grow at its end without moving the next: StabRight3 is 22, and the next group starts
// at 30.
enum class MeleeAttackState {
    None = -2,
    Idle,
    PunchLeft1,
    PunchLeft2,
    PunchLeft3,
    PunchRight1,
    PunchRight2,
    PunchRight3,
    PunchRight4,
    StabRight1 = 20,
    StabRight2,
    StabRight3,
    DoubleArmHit1 = 30,
    DoubleArmHit2,
    DoubleArmHit3,
    BattleAxeHit1 = 40,
    BattleAxeHit2,
    LowKickLeft1 = 100,
    LowKickRight1,
    HighKickLeft1,
    HighKickRight1,
    HighKickRight2,
    HighKick360Right1,
    GroundSmash = 125,
};

/// What someone is doing with his weapon in this step.
struct AttackState {
    // The qualified type name is needed because the member has the same name.
    Game::MeleeAttackState MeleeAttackState = MeleeAttackState::None;
    Game::RangedAttackState RangedAttackState = RangedAttackState::None;
    Game::RangedWeaponType RangedWeaponType = RangedWeaponType::None;
    Game::MeleeWeaponType MeleeWeaponType = MeleeWeaponType::Hand;
    bool Aim = false;
    bool CanAttack = false;
};

}  // namespace Game
