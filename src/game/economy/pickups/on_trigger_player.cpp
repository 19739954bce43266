#include "game/economy/pickups/on_trigger_player.h"

#include <utility>

#include "engine/physics/collider.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/character/props/character_props_controller.h"
#include "game/core/session/global_contants.h"
#include "game/services/offers/show_pick_up_ad.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

/// A zone's kind, with the offer panel's mark and the request flag that go with it.
struct Offer {
    bool OnTriggerPlayer::*zone;
    bool ShowPickUpAd::*mark;
    bool GlobalRecord::*flag;
};

constexpr Offer kOffers[] = {
    {&OnTriggerPlayer::isCash, &ShowPickUpAd::isCash, &GlobalRecord::cashPickUp},
    {&OnTriggerPlayer::isGems, &ShowPickUpAd::isDiamond, &GlobalRecord::gemsPickUp},
    {&OnTriggerPlayer::isGun, &ShowPickUpAd::isGun, &GlobalRecord::gunPickUp},
    {&OnTriggerPlayer::isDragon, &ShowPickUpAd::isDragon, &GlobalRecord::dragonPickUp},
    {&OnTriggerPlayer::isDinosaur, &ShowPickUpAd::isDinosaur, &GlobalRecord::dinosaurPickUp},
    {&OnTriggerPlayer::isHorse, &ShowPickUpAd::isHorse, &GlobalRecord::horsePickUp},
};

Ref<ShowPickUpAd> Panel() {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    return screen ? screen->pickUpPanel : nullptr;
}

/// A horse is not offered to a hero who rides a board or wears the wings.
bool MayMountHorse() {
    if (CharacterPropsController::HasProp()) return false;
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<AnimationController> animation = players ? players->AnimationController : nullptr;
    return !(animation && animation->JetWing && animation->JetWing->IsActive());
}

}  // namespace

void OnTriggerPlayer::OnTriggerEnter(Collider& other) {
    const Ref<ShowPickUpAd> panel = Panel();
    // He comes in with several colliders: the offer is made for the first and withdrawn after the last.
    if (!other.Host().HasTag("Player") || !panel || visitors++ > 0) return;
    for (const Offer& offer : kOffers) {
        if (!(this->*offer.zone)) continue;
        if (offer.zone == &OnTriggerPlayer::isHorse && !MayMountHorse()) continue;
        panel->DisableAll();
        (*panel).*offer.mark = true;
        (*GlobalContants).*offer.flag = true;
        // Shown again, so that the panel sets itself up for this kind.
        panel->Host().SetActive(false);
        panel->Host().SetActive(true);
    }
}

void OnTriggerPlayer::OnTriggerExit(Collider& other) {
    if (!other.Host().HasTag("Player") || visitors == 0 || --visitors > 0) return;
    Withdraw();
}

void OnTriggerPlayer::OnDisable() {
    // A zone that goes, as they all do while he rides a mount, sends no exit: he counts as gone, and coming back
    // into it offers it anew.
    if (std::exchange(visitors, 0) > 0) Withdraw();
}

void OnTriggerPlayer::Withdraw() {
    const Ref<ShowPickUpAd> panel = Panel();
    if (!panel) return;
    // Another zone that he has walked into since has the panel now, and keeps it.
    bool showsOurs = false;
    for (const Offer& offer : kOffers) {
        if (!(this->*offer.zone) || !((*panel).*offer.mark)) continue;
        showsOurs = true;
        (*panel).*offer.mark = false;
        (*GlobalContants).*offer.flag = false;
    }
    if (showsOurs) panel->Host().SetActive(false);
}

}  // namespace Game
