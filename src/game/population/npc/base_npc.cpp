/*
 * Runs an NPC through exchangeable controllers, of which at most one is active. ChangeController
 * returns the old one to its pool, fetches the next and initialises it as a child of the NPC. Init
 * starts with the quiet controller, while alarms and attacks switch to the smart one and give it a
 * target. SlowUpdate sends the NPC back to the pool when he is no longer needed, and the humanoid
 * part passes root motion and inverse kinematics on to the controller in charge.
 */
#include "game/population/npc/base_npc.h"

#include <fmt/format.h>

#include "engine/physics/rigidbody.h"
#include "game/character/sensors/character_sensors.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_controller_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/pedestrians/pedestrian_humanoid_controller.h"
#include "game/population/smart/smart_humanoid_animation_controller.h"
#include "game/population/smart/smart_humanoid_controller.h"

namespace Game {
namespace {

std::string_view TypeName(BaseNPC::NPCControllerType type) {
    switch (type) {
        case BaseNPC::NPCControllerType::Simple: return "Simple";
        case BaseNPC::NPCControllerType::Smart: return "Smart";
        case BaseNPC::NPCControllerType::Pedestrian: return "Pedestrian";
        default: return "None";
    }
}

}  // namespace

void BaseNPC::OnCreate() {
    if (!WaterSensor) WaterSensor = GetInChildren<CharacterWaterSensor>(Inactive::Include);
    // Made while the city loads, not in the frame in which a shot or a blow first alarms him: the controller that he
    // turns to then would otherwise build its pool in the middle of play, and that shot would leave late.
    const Ref<PoolManager> pools = PoolManager::InstanceIfAny();
    for (const NPCControllerLink& link : Controllers) {
        if (pools && link.Controller) pools->InitPoolingPrefab(link.Controller);
    }
}

void BaseNPC::Init() {
    ChangeController(QuietControllerType);
    // Gives a fresh NPC some time before SlowUpdate may remove him for standing outside the active
    // sectors.
    toCheckSectorTimer = ToCheckSectorTime;
}

void BaseNPC::DeInit() { DropController(); }

// The field is emptied first, so the NPC no longer refers to the controller while it is shut down
// and returned. Calling this without a controller is harmless.
void BaseNPC::DropController() {
    if (const Ref<BaseControllerNPC> controller = std::exchange(currentNpcController, {})) {
        controller->DeInit();
        PoolManager::Instance()->ReturnToPool(controller);
    }
    currentControllerType = NPCControllerType::None;
}

Ref<BaseControllerNPC> BaseNPC::ChangeController(NPCControllerType type, Ref<BaseControllerNPC>& controller) {
    // Asking for the type already in charge keeps the running controller and its state; it is not
    // initialised again.
    if (type == currentControllerType && currentNpcController) return controller = currentNpcController;
    DropController();
    const auto link = std::ranges::find(Controllers, type, &NPCControllerLink::ControllerType);
    // A missing link and a link without a template are treated alike. The previous controller is
    // already gone by then, so after the exception the NPC has none.
    if (link == Controllers.end() || !link->Controller) {
        throw std::runtime_error(
            fmt::format("Controller type '{}' for NPC '{}' not assigned!", TypeName(type), Host().Name()));
    }
    const Ref<BaseControllerNPC> taken =
        PoolManager::Instance()->GetFromPool<BaseControllerNPC>(link->Controller, Position(), Rotation());
    taken->Host().SetParent(Host());
    // Controller and type are set before Init runs, so code called from there already finds the
    // new controller on the NPC.
    currentNpcController = taken;
    currentControllerType = type;
    taken->Init(*this);
    return controller = taken;
}

// Ignores a missing disturber and one whose faction is friendly to his own; anybody else becomes a
// personal target.
void BaseNPC::OnAlarm(Ref<HitEntity> disturber) {
    if (!disturber || !StatusNpc) return;
    if (FactionsManager::Instance()->GetRelations(disturber->Faction, StatusNpc->Faction) == Relations::Friendly)
        return;
    ChangeController(NPCControllerType::Smart);
    if (const Ref<SmartHumanoidController> smart = CurrentControllerAs<SmartHumanoidController>()) {
        smart->AddPersonalTarget(disturber);
        smart->InitBackToDummyLogic();
    }
}

// Unlike OnAlarm, this does not ask about relations, so he also turns on an attacker from a
// friendly faction.
void BaseNPC::AttackBack(Ref<HitEntity> attacker) {
    ChangeController(NPCControllerType::Smart);
    if (const Ref<SmartHumanoidController> smart = CurrentControllerAs<SmartHumanoidController>()) {
        smart->AddTarget(attacker, false);
        smart->InitBackToDummyLogic();
    }
}

void BaseNPC::TryTalk(TalkingObject::PhraseType type) {
    if (NPCPhrases) NPCPhrases->TalkPhraseOfType(type);
}

void BaseNPC::SlowUpdate() {
    // No sector check happens until the timer has run down; after that it is made on each slow
    // update.
    if (toCheckSectorTimer > 0) {
        toCheckSectorTimer -= slowUpdateProc.DeltaTime();
        return;
    }
    const Ref<SectorManager> sectors = SectorManager::InstanceIfAny();
    // Without a sector manager he counts as inside, and then only the player's being in the metro
    // removes him.
    const bool outside = sectors && !sectors->IsInActiveSector(Position());
    if (outside || PlayerInteractionsManager::IsPlayerInMetro()) PoolManager::Instance()->ReturnToPool(Host());
}

// Has an effect only while the smart controller is in charge. The NPC's own object is passed along
// with his status.
void HumanoidNPC::Smash() {
    if (const Ref<SmartHumanoidController> smart = CurrentControllerAs<SmartHumanoidController>())
        smart->AnimationController->Smash(StatusNpc, {Host()});
}

void HumanoidNPC::OnMessage(std::string_view name) {
    if (name == "Smash") Smash();
}

void HumanoidNPC::OnRootMotion() {
    // An initialised smart controller moves the body itself, so the quiet movement below must not
    // run as well.
    if (const Ref<SmartHumanoidController> smart = CurrentControllerAs<SmartHumanoidController>();
        smart && smart->AnimationController && smart->IsInited) {
        return smart->AnimationController->ApplyRootMotion();
    }
    // A quiet NPC walks where his clip takes him, and falls where nothing holds him up.
    if (!NPCAnimator || !NPCRigidbody || Time::Delta() == 0) return;
    Host().SetRotation(NPCAnimator->RootRotation());
    // Turns the clip's step into a speed: 0.03 metres in 0.02 seconds is 1.5 metres per second.
    // The height is left out, and the body's own vertical speed is kept so that gravity still
    // acts.
    const Vec3 walked = Horizontal(NPCAnimator->DeltaPosition()) / Time::Delta();
    NPCRigidbody->SetVelocity(walked + kUp * NPCRigidbody->Velocity().y);
}

void HumanoidNPC::OnInverseKinematics() {
    switch (CurrentControllerType()) {
        case NPCControllerType::Smart:
            // A controller that is not yet initialised is skipped, as in OnRootMotion.
            if (const Ref<SmartHumanoidController> smart = CurrentControllerAs<SmartHumanoidController>();
                smart && smart->AnimationController && smart->IsInited) {
                smart->AnimationController->InverseKinematics();
            }
            return;
        // A walker's or rider's limbs follow his ride, through the controller in charge.
        case NPCControllerType::Pedestrian:
            if (const Ref<PedestrianHumanoidController> pedestrian =
                    CurrentControllerAs<PedestrianHumanoidController>();
                pedestrian && NPCAnimator) {
                pedestrian->InverseKinematics(*NPCAnimator);
            }
            return;
        default: return;
    }
}

}  // namespace Game
