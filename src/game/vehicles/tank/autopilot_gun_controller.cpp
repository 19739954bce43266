/*
 * Aims and fires a tank's cannon at the player on behalf of its police crew. The autopilot's init
 * event leads through Setup to Init, which mounts the cannon, and its de-init event takes it down
 * again. In between, a physics step checks the crew, the relation and the target in turn, then
 * turns the turret and fires when the target is near and in front.
 */
#include "game/vehicles/tank/autopilot_gun_controller.h"

#include "engine/physics/joint.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/population/autopilot/autopilot.h"
#include "game/population/driver_status.h"
#include "game/population/dummy_driver.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/factions/relation_manager.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/tank/tank_controller.h"

namespace Game {

void AutoPilotGunController::OnCreate() {
    if (!m_AutoPilot) m_AutoPilot = Get<Autopilot>();
    if (!m_AutoPilot) return;
    m_AutoPilot->m_OnInit.Add(this, &AutoPilotGunController::Setup);
    m_AutoPilot->m_DeInit.Add(this, &AutoPilotGunController::DeInit);
}

void AutoPilotGunController::Setup() {
    if (!m_AutoPilot) return;
    const Ref<DrivableTank> tank = m_AutoPilot->Vehicle().As<DrivableTank>();
    if (!tank) return;
    const Ref<DummyDriver> crew = tank->DummyDriver;
    if (!crew || !crew->HaveDriver() || !crew->DriverStatus) return;
    Init(*tank, crew->DriverStatus);
}

void AutoPilotGunController::Init(DrivableTank& tank, Ref<HitEntity> shooter) {
    // A repeated init would otherwise mount a second launcher and lose hold of the first.
    if (isInit) return;
    if (!m_RelationManager) {
        if (const Ref<FactionsManager> factions = FactionsManager::InstanceIfAny())
            m_RelationManager = factions->m_RelationManager;
    }
    currTankController = tank.controller.As<TankController>();
    owner = shooter;
    cannon.Mount(tank, LauncherPrefab, shooter, MaximumAngularVelocity, Aim,
                 [this](Game::Weapon& weapon) { WeaponAttackEvent(weapon); });
    isInit = true;
}

bool AutoPilotGunController::Hostile() {
    // Without a relation manager the gun holds its fire, and a relation of exactly 0 counts as
    // peaceful too.
    if (!m_RelationManager) return false;
    return m_RelationManager->GetPlayerRelations(Faction::Police).RelationValue < 0;
}

bool AutoPilotGunController::TargetPosition(Vec3& target) const {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<Player> hero = players ? players->Player : nullptr;
    if (!hero) return false;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::InstanceIfAny();
    // In a vehicle the target is that vehicle's body, with no falling back on the hero's own if it
    // has none.
    if (interactions && interactions->inVehicle && interactions->LastDrivableVehicle) {
        const Ref<Rigidbody> body = interactions->LastDrivableVehicle->MainRigidbody();
        if (!body) return false;
        target = body->Position();
        return true;
    }
    if (hero->CurrentRagdoll()) return false;
    const Ref<Rigidbody> body = hero->MainRigidbody();
    if (!body) return false;
    target = body->Position();
    return true;
}

void AutoPilotGunController::OnPhysicsStep() {
    if (!isInit || !m_AutoPilot || m_AutoPilot->DriverExit || m_AutoPilot->DriverWasKilled) return;
    if (!Hostile()) return;
    Vec3 target;
    if (!TargetPosition(target)) return;
    if (cannon.rigidBody && cannon.MainGun) {
        const Vec3 local = cannon.rigidBody->Host().PointToLocal(target);
        // The sideways share of the direction: a local target at (3, 0, 4) gives 3 / 5 = 0.6. A
        // target at the turret's origin gives 0 instead of a division by zero.
        inputSteer = Length(local) > 0 ? local.x / Length(local) : 0;
        Aim.MoveBarrel(*cannon.rigidBody, *cannon.MainGun, target, Time::Delta());
    }
    if (!cannon.tankWeapon) return;
    const Vec3 toTarget = target - cannon.tankWeapon->Position();
    // The cone is measured from this object, while the shot leaves along the weapon's own forward.
    // A target 12 ahead and 3 aside is about 14 degrees off and 153 away squared, below 225, so
    // the gun fires.
    if (Angle(toTarget, Host().Forward()) < ShotAngle && SqrLength(toTarget) < ShotDistance * ShotDistance)
        cannon.tankWeapon->Attack(owner, cannon.tankWeapon->Forward());
}

void AutoPilotGunController::WeaponAttackEvent(Game::Weapon& weapon) { cannon.Fired(weapon, FirekickForce); }

void AutoPilotGunController::DeInit() {
    // Setup may have turned back before mounting anything, and then there is nothing to undo.
    if (!isInit) return;
    isInit = false;
    cannon.Dismount(Aim);
    currTankController = nullptr;
    owner = nullptr;
}

}  // namespace Game
