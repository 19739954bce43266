/*
 * Plays a door's clips as the hero enters and leaves its trigger. The side noted on entry also
 * picks the closing clip, so the two match even if he walks through and leaves on the other side.
 */
#include "game/core/behaviours/open_door.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collider.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

bool IsHero(const Collider& collider) { return collider.Host().HasTag("Player"); }

}  // namespace

void OpenDoor::OnTriggerEnter(Collider& other) {
    if (!IsHero(other)) return;
    // The dot product is negative when he stands against the door's right axis, that is, on its
    // left.
    isPlayerOnLeftSide = Dot(other.Position() - door->Position(), door->Host().Right()) < 0;
    door->Play(isPlayerOnLeftSide ? "OpenDoorBack" : "OpenDoor");
}

void OpenDoor::OnTriggerExit(Collider& other) {
    if (!IsHero(other)) return;
    door->Play(isPlayerOnLeftSide ? "CloseBackDoor" : "CloseDoor");
    const Ref<UIGame> screen = UIGame::Instance();
    // Leaving this one door also shows the parent of the fly button.
    if (door->Host().Name() == "main door" && screen && screen->flyBtn)
        screen->flyBtn->Host().Parent()->SetActive(true);
}

}  // namespace Game
