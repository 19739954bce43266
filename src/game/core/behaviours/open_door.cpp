#include "game/core/behaviours/open_door.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"

namespace Game {
namespace {

bool IsHero(const Collider& collider) { return collider.Host().HasTag("Player"); }

}  // namespace

void OpenDoor::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    isPlayerOnLeftSide = Dot(other.Position() - door->Position(), door->Host().Right()) < 0;
    door->Play(isPlayerOnLeftSide ? "OpenDoorBack" : "OpenDoor");
}

void OpenDoor::OnTriggerExit(Collider& other) {
    if (!IsHero(other)) return;
    door->Play(isPlayerOnLeftSide ? "CloseBackDoor" : "CloseDoor");
    // TODO(ui): a door whose object is named "main door" switches on the parent of UIGame's flyBtn, if there is one.
}

}  // namespace Game
