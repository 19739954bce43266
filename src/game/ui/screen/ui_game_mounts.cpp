/*
 * Swaps the hero between walking and riding a dragon, a dino or a horse by showing and hiding
 * scene objects, setting his mount flag and changing his knock-down threshold. Each activation
 * hides his skin and selects the fists; the matching deactivation reverses the swap and shows
 * particles for 3 seconds. The dragon also presses the "Fly" control by itself and finishes
 * mounting 0.3 seconds later, so leaving it must cancel that delayed step. Death goes through the
 * same deactivations, chosen by the mount flags.
 */
#include "engine/scene/tween.h"
#include "engine/ui/controls/button.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/pads/button_handler.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/services/offers/show_pick_up_ad.h"
#include "game/services/online/tallyhubcall.h"
#include "game/ui/screen/ui_game.h"
#include "game/ui/weapons/ui_weapon_helper.h"

namespace Game {
namespace {

constexpr float kMountedKnockDown = 100, kKnockDown = 10;  ///< Metres a second of impact.
constexpr float kWingsDelay = 0.3f, kParticlesTime = 3;    ///< Seconds.
constexpr float kLeapHeight = 2.5f, kLeapTime = 0.4f;      ///< Metres up off the dragon's back, in seconds.

// Skips an unset reference, so a scene may lack some of these widgets.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Dereferences without a check: the player manager and its player must exist before any call here.
Player& Hero() { return *PlayerManager::Instance()->Player; }

/// As the player picks them on the weapon panel; a scene without one takes them up directly.
void SelectFists(const Ref<UIWeaponHelper>& fists) {
    if (fists && fists->Button) {
        fists->Button->Clicked();
    } else if (const auto weapons = PlayerManager::Instance()->WeaponController()) {
        weapons->ActivateFists();
    }
}

}  // namespace

// An impact of 40 metres a second exceeds the threshold of 10 on foot but stays under the mounted
// 100.
void UIGame::Mount(bool mounted) { Hero().OnCollisionKnockingTreshold = mounted ? kMountedKnockDown : kKnockDown; }

void UIGame::ActivateDragon() {
    if (flyBtnForDragon) flyBtnForDragon->SetDownState(ControlNames::FlyName);
    for (const Ref<Object>& hidden : {flyOffBtn, aimBtn, characterSkin}) Show(hidden, false);
    Show(dragon, true);
    Show(flameBtn, true);
    Mount(true);
    // ChooseWeaponPanel::CanOpen refuses while this flag is set, and OnPlayerDeath reads it to
    // pick the dismount.
    Hero().isDragonActive = true;
    Show(dragonJumpBtn, true);
    Show(pickObjectsParent, false);
    SelectFists(punchBtn);
    // The press of "Fly" from the first line is held until this call releases it.
    CallAfter(kWingsDelay, &UIGame::OffWings);
}

void UIGame::OffWings() {
    Show(wingsMachine, false);
    if (!flyBtnForDragon) return;
    // Let go of the first press, so that the second one counts as another.
    flyBtnForDragon->SetUpState(ControlNames::FlyName);
    // Still on the ground after the first press, he gets a second one: pressed at 0 seconds,
    // released and pressed again at 0.3, released at 0.6.
    if (onGroundControls && onGroundControls->IsActive()) {
        flyBtnForDragon->SetDownState(ControlNames::FlyName);
        CallAfter(kWingsDelay, [this] { flyBtnForDragon->SetUpState(ControlNames::FlyName); });
    }
}

void UIGame::DeactivateDragon() {
    // Left before it folded his wings away: the rest of the mounting must not come after, nor "Fly" stay held.
    if (HasPendingCalls(&UIGame::OffWings)) {
        CancelCalls(&UIGame::OffWings);
        if (flyBtnForDragon) flyBtnForDragon->SetUpState(ControlNames::FlyName);
    }
    // From here on the swap of ActivateDragon is reversed. The move state is left alone, since the
    // dragon, unlike the dino and the horse, never sets it.
    Show(flyOffBtn, true);
    Show(aimBtn, true);
    Show(flameBtn, false);
    Show(characterSkin, true);
    Show(dragonJumpBtn, false);
    Hero().isDragonActive = false;
    Show(pickObjectsParent, true);
    if (pickUpPanel) pickUpPanel->isDragon = false;
    Mount(false);
    Show(particleToDeactive, true);
    CallAfter(kParticlesTime, &UIGame::DeactiveParticles);
    Show(dragon, false);
}

void UIGame::JumpOffDragon() {
    // Must come first: it cancels a pending OffWings, which would otherwise hide the wings that
    // are shown again below.
    DeactivateDragon();
    Player& hero = Hero();
    // On the ground the plain dismount is enough; the wings and the lift are for the air. From a
    // height of 10 metres the lift ends at 12.5.
    if (!hero.IsFlying()) return;
    // His own wings take over from the dragon's.
    Show(wingsMachine, true);
    // A hovering flier is kinematic, so he is lifted rather than pushed.
    Tweens::MoveY(hero.Host(), hero.Position().y + kLeapHeight, kLeapTime).WithEase(Ease::OutQuad);
}

void UIGame::ActivateDino() {
    Show(characterSkin, false);
    Show(dino, true);
    Hero().isDinoActive = true;
    Show(dinoWithoutControls, false);
    Mount(true);
    // Goes together with isDinoActive; DeactivateDino has to reset both.
    Hero().SetMoveState(Player::MoveState::Dino);
    Show(pickObjectsParent, false);
    Show(dinoDeactivateBtn, true);
    SelectFists(punchBtn);
}

void UIGame::DeactivateDino() {
    Show(characterSkin, true);
    Show(dino, false);
    Hero().isDinoActive = false;
    Show(dinoWithoutControls, true);
    Mount(false);
    Hero().SetMoveState(Player::MoveState::Default);
    Show(pickObjectsParent, true);
    Show(particleToDeactive, true);
    if (pickUpPanel) pickUpPanel->isDinosaur = false;
    Show(dinoBiteBtn, false);
    CallAfter(kParticlesTime, &UIGame::DeactiveParticles);
    Show(dinoDeactivateBtn, false);
}

void UIGame::ActivateHorse() {
    Show(characterSkin, false);
    Show(horse, true);
    Hero().isHorseActive = true;
    // The horse shares this object with the dino: it is hidden during either ride and comes back
    // at the dismount.
    Show(dinoWithoutControls, false);
    Mount(true);
    Hero().SetMoveState(Player::MoveState::Horse);
    Show(pickObjectsParent, false);
    SelectFists(punchBtn);
    Show(horseDeactiveBtn, true);
}

void UIGame::DeactivateHorse() {
    Show(characterSkin, true);
    Show(horse, false);
    Hero().isHorseActive = false;
    Show(dinoWithoutControls, true);
    Mount(false);
    Hero().SetMoveState(Player::MoveState::Default);
    Show(pickObjectsParent, true);
    if (pickUpPanel) pickUpPanel->isHorse = false;
    Show(particleToDeactive, true);
    CallAfter(kParticlesTime, &UIGame::DeactiveParticles);
    Show(horseDeactiveBtn, false);
}

void UIGame::DeactiveParticles() { Show(particleToDeactive, false); }

void UIGame::OnPlayerDeath() {
    const Player& hero = Hero();
    // At most one mount is left per death, tested in the order horse, dino, dragon.
    if (hero.isHorseActive) {
        DeactivateHorse();
    } else if (hero.isDinoActive) {
        DeactivateDino();
    } else if (hero.isDragonActive) {
        DeactivateDragon();
    }
    // Both events are sent for a death on foot as well.
    tallyhubcall::LogGAEvent("Player_Respawned_After_Death");
    Online::DesignAnalytics::ProgressionEvent(Online::DesignAnalytics::Progression::Fail,
                                              "Player_Respawned_After_Death");
}

}  // namespace Game
