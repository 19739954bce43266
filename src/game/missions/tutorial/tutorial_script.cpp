#include "game/missions/tutorial/tutorial_script.h"

#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/pads/look_controls_switcher.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/gameplay_utils.h"
#include "game/core/session/global_contants.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/ui/marks/ui_mark_manager.h"

namespace Game {
namespace {

/// The first slot that the shop's slot dialog lets the pistol go to.
Ref<Object> OpenWeaponSlot() {
    const Ref<Object> slots = Scenes::FindObject("WeaponSlots/Slots");
    if (!slots) return nullptr;
    for (const Ref<Object>& slot : slots->Children()) {
        const Ref<Ui::Button> button = slot->Get<Ui::Button>();
        if (slot->IsActive() && button && button->Interactable) return slot;
    }
    return nullptr;
}

/// On his way into the vehicle: walking to its door or gliding onto the seat, while its button is away.
bool GettingIn() {
    const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny();
    const Ref<Player> hero = PlayerInteractionsManager::Player();
    return (boarding && boarding->MovePlayerToVehicle) || (hero && hero->MoveToCar);
}

}  // namespace

int tutorialScript::OwnedPistolSlot() {
    const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<WeaponController> weapons = players ? players->WeaponController() : nullptr;
    const Ref<GameItem> item = ItemsManager::Instance()->GetItem(PistolItemId);
    const auto* pistol = dynamic_cast<const GameItemWeapon*>(item ? &*item : nullptr);
    if (!shop || !pistol || !weapons || !shop->BoughtAlredy(*pistol)) return WeaponSet::kNoSlot;
    std::vector<WeaponSlot>& slots = weapons->WeaponSet.Slots;
    for (int i = 0; i < std::ssize(slots); ++i) {
        if (slots[i].WeaponPrefab == pistol->Weapon) return i;
    }
    // Owned but taken off: back into a slot that fits it, as the shop's slot dialog would put it.
    const WeaponSlotTypes kind = WeaponController::GetTargetSlot(*pistol->Weapon.Get<Weapon>());
    const int free = weapons->WeaponSet.GetEmptySlotOfTypeInt(kind);
    const int slot = free != WeaponSet::kNoSlot ? free : weapons->WeaponSet.FirstSlotOfType(kind);
    if (slot == WeaponSet::kNoSlot) return WeaponSet::kNoSlot;
    weapons->EquipWeapon(*pistol, slot, false);
    return slot;
}

void tutorialScript::OnStart() {
    // The lesson's officers are targets: shooting and throwing at them books no crime, or the police that answer
    // would come for him in the middle of the lesson, and stand in for the officer that a step waits on.
    if (const Ref<FactionsManager> factions = FactionsManager::InstanceIfAny()) factions->BooksCrimes = false;
    // Topped up, not given: the money is the one that he plays the city with, and the lesson may be started again
    // and again from the menu.
    if (const int missing = MoneyForShopping - PlayerInfoManager::Money(); missing > 0)
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, missing, true);
    FindControls();
    BindControls();
    // A goal's mark pinned to the border keeps off the controls that the lesson lifts, as off those below them.
    if (const Ref<UIMarkManager> marks = UIMarkManager::InstanceIfAny(); marks && activeControls)
        marks->m_KeepClearOf.push_back(activeControls);
    Overlay(false);
    // No ring round the stick, which he needs no pointing at, but words that say where to walk, and the way there
    // marked as every later goal is.
    Lift(joystick, false, "joystick", HintKind::Words);
    SendTo(checkPoint);
}

void tutorialScript::OnDestroy() {
    if (const Ref<FactionsManager> factions = FactionsManager::InstanceIfAny()) factions->BooksCrimes = true;
    if (const Ref<UIMarkManager> marks = UIMarkManager::InstanceIfAny())
        std::erase(marks->m_KeepClearOf, activeControls);
}

void tutorialScript::SendTo(const Ref<Object>& place) {
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->SetGuideTarget(place);
}

void tutorialScript::BindControls() {
    Bind(shopBtn, 1, &tutorialScript::ChoosePistol);
    Bind(chooseWeaponBtn, 2, &tutorialScript::BuyPistol);
    Bind(selectWeaponBtn, 8, &tutorialScript::ClickPistol);
    Bind(getInCarBtn, 15, &tutorialScript::DriveTheCar);
    Bind(getOutCarBtn, 22, &tutorialScript::ShowPanel);
    if (carControls) carControls->Add<OnEnableCarButtons>().tutorial = *this;
    if (getInCarBtn) {
        PoliceOnDisbale& marker = getInCarBtn->Add<PoliceOnDisbale>();
        marker.tutorial = *this;
        marker.isGetInCar = true;
    }
}

void tutorialScript::Bind(const Ref<Object>& control, int atStep, void (tutorialScript::*action)()) {
    const Ref<Ui::Button> button = control ? control->Get<Ui::Button>() : nullptr;
    if (!button) return;
    button->Clicked.Add(this, [this, atStep, action] {
        if (step == atStep) (this->*action)();
    });
}

void tutorialScript::Advance(int from) {
    if (step == from) ++step;
}

bool tutorialScript::Pressed(const Ref<Object>& control, float now, float before, float way) const {
    const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny();
    return control && lifted.contains(control.Get()) && boarding && boarding->IsDrivingAVehicle() && now * way > 0 &&
           before * way <= 0;
}

// The car is driven by named inputs, which the keys and the on-screen pedals feed alike. Each pedal and turn counts
// as a press on its lifted control would: at the wheel once its hint is up. The turns and the brake must be pressed
// anew: one still held from the step before, as a driver brakes into a turn, would pass the step before he had seen
// its hint. Holding the throttle is what its own hint asks.
void tutorialScript::OnFrame() {
    HideBehindPanels();
    FollowShop();
    FollowTheWindow();
    const float throttle = Controls::GetAxis(ControlNames::VerticalName);
    const float steering = Controls::GetAxis(ControlNames::HorizontalName);
    const float throttleBefore = std::exchange(lastThrottle, throttle);
    const float steeringBefore = std::exchange(lastSteering, steering);
    if (step == 17 && Pressed(raceBtn, throttle, 0, 1)) PressRaceBtn();
    if (step == 19 && Pressed(turnLeftBtn, steering, steeringBefore, -1)) PressRightBtn();
    if (step == 20 && Pressed(turnRightBtn, steering, steeringBefore, 1)) PressBrakeBtn();
    if (step == 21 && Pressed(brakeBtn, throttle, throttleBefore, -1)) PressCarOutBtn();
    // Getting in and out also works by key, without a click on the button.
    const bool aboard = PlayerInteractionsManager::HeroIsAboard();
    if (step == 15 && aboard) DriveTheCar();
    if (step == 15 && !aboard && getInCarBtn && !getInCarBtn->IsActive() && !GettingIn()) WalkedAwayFromTheCar();
    if (step == 22 && !aboard) ShowPanel();
    // The marker may already be up when the car arrives beside him.
    if (step == 14 && getInCarBtn && getInCarBtn->IsActive()) SitInCar();
    // The slot dialog and the weapon choice build their buttons as they open.
    if (step == 4 && !weaponSlot && (weaponSlot = OpenWeaponSlot())) {
        Lift(weaponSlot, true, "weaponSlot");
        Bind(weaponSlot, 4, &tutorialScript::ChooseBullets);
    }
}

void tutorialScript::OpenShop() {
    if (step != 0) return;
    step = 1;
    SendTo(nullptr);
    Restore(joystick);
    if (joystick) joystick->SetActive(false);
    Lift(shopBtn, false, "shopBtn");
}

void tutorialScript::ChoosePistol() {
    step = 2;
    Time::SetScale(1);
    Restore(shopBtn);
    Overlay(true);
    Lift(chooseWeaponBtn, true, "chooseWeaponBtn");
}

void tutorialScript::BuyPistol() {
    step = 3;
    Restore(chooseWeaponBtn);
    // The buy button stands for the pistol.
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
    if (shop && shop->GetShopItem(PistolItemId, entry, category)) entry->OnClick();
    // One who has the pistol already, picked up in the city or bought in an earlier lesson, finds no buy button: the
    // lesson goes on from the slot that holds it, instead of waiting for a button that never shows.
    ownedPistolSlot = OwnedPistolSlot();
    if (ownedPistolSlot != WeaponSet::kNoSlot) return ChooseBullets();
    // The shop's screen was closed as the tutorial began: its controls are found as it shows them.
    StartRoutine(PointAtShopControl(&tutorialScript::buyWeaponBtn, Paths.buyWeaponBtn,
                                    &tutorialScript::ChooseWeaponSlot, "buyWeaponBtn"));
}

void tutorialScript::ChooseWeaponSlot() {
    step = 4;
    Restore(buyWeaponBtn);
    weaponSlot = nullptr;
}

void tutorialScript::ChooseBullets() {
    step = 5;
    Restore(weaponSlot);
    StartRoutine(PointAtShopControl(&tutorialScript::clickBulletBtn, Paths.clickBulletBtn,
                                    &tutorialScript::BuyBulletBtn, "clickBulletBtn"));
}

void tutorialScript::BuyBulletBtn() {
    step = 6;
    Restore(clickBulletBtn);
    StartRoutine(PointAtShopControl(&tutorialScript::buyBulletBtn, Paths.buyBulletBtn, &tutorialScript::ShopBackBtn,
                                    "buyBulletBtn"));
}

void tutorialScript::ShopBackBtn() {
    step = 7;
    Restore(buyBulletBtn);
    StartRoutine(PointAtShopControl(&tutorialScript::shopBackBtn, Paths.shopBackBtn,
                                    &tutorialScript::ClickWeaponChooseBtn, "shopBackBtn"));
}

void tutorialScript::ClickWeaponChooseBtn() {
    step = 8;
    Restore(shopBackBtn);
    Overlay(false);
    Lift(selectWeaponBtn, false, "selectWeaponBtn");
}

void tutorialScript::ClickPistol() {
    step = 9;
    Time::SetScale(1);
    Restore(selectWeaponBtn);
    const int slot = weaponSlot                              ? std::stoi(weaponSlot->Name().substr(4))
                     : ownedPistolSlot != WeaponSet::kNoSlot ? ownedPistolSlot
                                                             : 0;
    clickPistolBtn = Scenes::FindObject(fmt::format("WeaponPanel/Card/Slots/Slot{}", slot));
    Lift(clickPistolBtn, false, "clickPistolBtn");
    Bind(clickPistolBtn, 9, &tutorialScript::ClickShootBtn);
}

void tutorialScript::ClickShootBtn() {
    step = 10;
    Restore(clickPistolBtn);
    if (police1) police1->SetActive(true);
    Lift(dragPanel, false);
    Lift(shootBtn, false, "shootBtn");
}

void tutorialScript::WebThrow() {
    if (step != 10) return;
    step = 11;
    Restore(shootBtn);
    if (shootBtn) {
        if (const Ref<LookControlsSwitcher> switcher = shootBtn->Get<LookControlsSwitcher>())
            switcher->SetEnabled(false);
    }
    if (police1) police1->SetActive(false);
    Lift(netThrow, false, "netThrow");
    if (police2) police2->SetActive(true);
}

void tutorialScript::BalloonThrow() {
    if (step != 11) return;
    step = 12;
    Restore(netThrow);
    if (police2) police2->SetActive(false);
    Lift(balloonThrow, false, "balloonThrow");
    if (police3) police3->SetActive(true);
}

void tutorialScript::BubbleThrow() {
    if (step != 12) return;
    step = 13;
    Restore(balloonThrow);
    if (police3) police3->SetActive(false);
    Lift(bubbleThrow, false, "bubbleThrow");
    if (police4) police4->SetActive(true);
}

void tutorialScript::SpawnCar() {
    if (step != 13) return;
    step = 14;
    Restore(bubbleThrow);
    if (carSpawner) carSpawner->SetActive(true);
    GoNearTheCar();
}

void tutorialScript::GoNearTheCar() {
    if (joystick) joystick->SetActive(true);
    Lift(joystick, false, "Go near to car", HintKind::Words);
    SendTo(carSpawner);
}

void tutorialScript::SitInCar() {
    if (step != 14) return;
    step = 15;
    SendTo(nullptr);
    Restore(joystick);
    if (joystick) joystick->SetActive(false);
    Lift(getInCarBtn, false, "getInCarBtn");
}

void tutorialScript::WalkedAwayFromTheCar() {
    // The way in went with the car's reach: without a word, a stick or a mark, a dimmed square would be all that is
    // left to him. He is sent back to it as before, and the way in is lifted again when he is near.
    step = 14;
    Restore(getInCarBtn);
    GoNearTheCar();
}

void tutorialScript::DriveTheCar() {
    step = 16;
    Restore(dragPanel);
    Restore(getInCarBtn);
    if (joystick) joystick->SetActive(true);
    // The car's panel stays where the controls' manager keeps it, and shows above the overlay while he drives.
    if (gameOverlay) gameOverlay->SetActive(false);
    StartRoutine(RideWait(false));
}

void tutorialScript::RaceBtn() {
    if (step != 16) return;
    step = 17;
    Lift(raceBtn, false, "raceBtn");
}

void tutorialScript::PressRaceBtn() {
    step = 18;
    Restore(dragPanel);
    Restore(getInCarBtn);
    PressLeftBtn();
}

void tutorialScript::PressLeftBtn() {
    step = 19;
    Restore(raceBtn);
    Lift(turnLeftBtn, false, "turnLeftBtn");
}

void tutorialScript::PressRightBtn() {
    step = 20;
    Restore(turnLeftBtn);
    Lift(turnRightBtn, false, "turnRightBtn");
}

void tutorialScript::PressBrakeBtn() {
    step = 21;
    Restore(turnRightBtn);
    Lift(brakeBtn, false, "brakeBtn");
}

void tutorialScript::PressCarOutBtn() {
    step = 22;
    StartRoutine(RideWait(true));
}

Routine tutorialScript::RideWait(bool hinted) {
    Restore(brakeBtn);
    co_await Seconds{kRideWait};
    if (!getOutCarBtn) co_return;
    getOutCarBtn->SetActive(true);
    if (!lifted.contains(getOutCarBtn.Get())) Lift(getOutCarBtn, false);
    if (hinted) ShowHint(getOutCarBtn, "getOutCarBtn");
}

void tutorialScript::ShowPanel() {
    step = 23;
    Restore(getOutCarBtn);
    StartRoutine(PanelLater());
}

Routine tutorialScript::PanelLater() {
    co_await Seconds{kPanelDelay};
    // Played through: the menu offers the game itself from now on.
    GlobalContants->loadTutorial = false;
    Overlay(false);
    if (gameOverlay) gameOverlay->SetActive(false);
    if (shopOverlay) shopOverlay->SetActive(false);
    if (!completeTutorialPanel) co_return;
    completeTutorialPanel->SetActive(true);
    // The card takes the controls from him: the city waits behind it, as behind every card that ends a task, and the
    // menu that it leads to runs again.
    GameplayUtils::PauseGame();
}

void tutorialTrigger::OnTriggerEnter(Collider& other) {
    if (!other.Host().GetInParents<Player>() || !tutorial) return;
    tutorial->OpenShop();
    Host().SetActive(false);
}

void OnEnableCarButtons::OnEnable() {
    if (tutorial) tutorial->RaceBtn();
}

void PoliceOnDisbale::OnEnable() {
    if (isGetInCar && tutorial) tutorial->SitInCar();
}

void PoliceOnDisbale::OnDisable() {
    if (!tutorial) return;
    if (isWebThrow) tutorial->WebThrow();
    if (isBalloonThrow) tutorial->BalloonThrow();
    if (isBubbleThrow) tutorial->BubbleThrow();
    if (isCarSpawn) tutorial->SpawnCar();
}

}  // namespace Game
