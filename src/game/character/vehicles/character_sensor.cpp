/*
 * Searches the sphere around the hero at each physics step, with a separate mask for people,
 * vehicles and the metro. People are greeted from here, while vehicles and the metro are handed to
 * their managers.
 */
#include "game/character/vehicles/character_sensor.h"

#include "engine/physics/physics.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/metro/metro_manager.h"

namespace Game {

void CharacterSensor::OnPhysicsStep() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    // Without the manager nothing runs, greetings included.
    if (!interactions) return;
    GreetNewcomers();
    for (const Ref<Collider>& other : Physics::OverlapSphere(Position(), Radius, Mask)) {
        // The collider may sit on a child part, so the vehicle is sought among its parents. One
        // with several colliders is reported once for each.
        const Ref<DrivableVehicle> vehicle = other->Host().GetInParents<DrivableVehicle>();
        if (!vehicle) continue;
        interactions->Player()->MoveToCar ? interactions->AddObstacle(*vehicle)
                                          : interactions->NewNearestVehicle(*vehicle);
    }
    // In flight the metro is not looked for.
    if (!MetroManager::InstanceExists() || interactions->Player()->IsFlying()) return;
    for (const Ref<Collider>& other : Physics::OverlapSphere(Position(), Radius, MetroMask)) {
        const Ref<Metro> metro = other->Host().GetInParents<Metro>();
        if (!metro) continue;
        MetroManager::Instance()->CurrentMetro = metro;
        if (interactions->GetInMetroButton) interactions->GetInMetroButton->SetActive(true);
    }
}

void CharacterSensor::GreetNewcomers() {
    std::vector<Ref<TalkingObject>> near;
    for (const Ref<Collider>& other : Physics::OverlapSphere(Position(), Radius, PeopleMask)) {
        Ref<TalkingObject> voice = other->Host().GetInParents<TalkingObject>();
        if (!voice) {
            if (const Ref<BaseNPC> npc = other->Host().GetInParents<BaseNPC>()) voice = npc->NPCPhrases;
        }
        // A body can have several colliders; its voice is handled once a step.
        if (!voice || std::ranges::count(near, voice)) continue;
        near.push_back(voice);
        // `inReach` still holds the last step's voices, so only a newcomer speaks. One who can't
        // greet on arrival is listed all the same and stays silent until he has left and come
        // back.
        if (!std::ranges::count(inReach, voice) && voice->IsGreetingAvaible())
            voice->TalkPhraseOfType(TalkingObject::PhraseType::Greeting);
    }
    // Replacing the whole list forgets whoever has left.
    inReach = std::move(near);
}

}  // namespace Game
