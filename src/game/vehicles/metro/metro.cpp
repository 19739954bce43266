/*
 * Starts a ride when the hero comes down a station's stairs and lets him out again, each time
 * through a cutscene. The trigger only asks MetroManager, which calls EnterInMetro on its current
 * station. Both ways make this station the current one. The manager's InMetro is cleared from the
 * cutscenes through ExitMetroCallback, and until then the manager takes no new entry.
 */
#include "game/vehicles/metro/metro.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/missions/cutscenes/cutscene_manager.h"
#include "game/ui/map/metro_mark_for_mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/metro/metro_manager.h"

namespace Game {

void Metro::OnStart() {
    if (!MetroMark) MetroMark = GetInChildren<MetroMarkForMiniMap>(Inactive::Include);
    MetroManager::Instance()->RegisterMetro(*this);
}

void Metro::OnTriggerEnter(Collider& other) {
    const Ref<Player> player = PlayerManager::Instance()->Player;
    if (!player || other.Host().GetInParents<Player>() != player) return;
    // MetroHight is negative: at a station whose origin is at height 10, the hero must be below 8,
    // so crossing the trigger higher up starts nothing.
    const bool onTheStairs = player->Position().y < Position().y + MetroHight;
    if (!player->IsFlying() && !PlayerInteractionsManager::HeroIsAboard() && onTheStairs)
        MetroManager::Instance()->GetInMetro();
}

void Metro::EnterInMetro(std::function<void()> callback) {
    MetroManager::Instance()->CurrentMetro = this;
    MainEnterCutsceneManager->Init(std::move(callback), [self = Ref(this)] {
        if (self) self->ExitMetroCallback();
    });
}

void Metro::ExitFromMetro() {
    MetroManager& manager = *MetroManager::Instance();
    manager.CurrentMetro = this;
    manager.TerminusMetro = nullptr;
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(*EnterPoint);
    const auto out = [self = Ref(this)] {
        if (self) self->ExitMetroCallback();
    };
    MainExitCutsceneManager->Init(out, out);
}

void Metro::ExitMetroCallback() { MetroManager::Instance()->InMetro = false; }

void Metro::RemoveObstructive() {
    m_ObstructiveRigids.clear();
    const Vec3 centre = Host().PointToWorld(DeathBox.Center());
    for (const Ref<Collider>& collider :
         Physics::OverlapBox(centre, DeathBox.Extents(), Rotation(), LayerMask::All())) {
        const Ref<Rigidbody> body = collider->Body();
        // A vehicle with several colliders is found once for each of them, so its body is listed
        // only once.
        if (body && std::ranges::count(m_ObstructiveRigids, body) == 0) m_ObstructiveRigids.push_back(body);
    }
    for (const Ref<Rigidbody>& body : std::exchange(m_ObstructiveRigids, {})) {
        // Destroying one vehicle may take another listed body with it, so each is checked again
        // here.
        if (!body) continue;
        if (const Ref<DrivableVehicle> vehicle = body->Get<DrivableVehicle>()) vehicle->DestroyVehicle();
    }
}

}  // namespace Game
