#include "game/missions/tutorial/tutorial_script.h"

#include "engine/animation/animator.h"
#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/pads/look_controls_switcher.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

/// Also a control that is hidden for now: its first name is looked for anywhere, the rest of the path below it.
Ref<Object> Find(const std::string& path) {
    if (path.empty()) return nullptr;
    if (const Ref<Object> shown = Scenes::FindObject(path)) return shown;
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    for (const Ref<Object>& root : Scenes::Roots()) {
        const Ref<Object> top = root->Name() == first ? root : root->FindDeep(first);
        if (!top) continue;
        const Ref<Object> found = slash == std::string::npos ? top : top->Find(path.substr(slash + 1));
        if (found) return found;
    }
    return nullptr;
}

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

/// Where the control's pivot stands, in pixels, as its layout has placed it.
Vec3 PivotOnScreen(const Object& control) {
    const Ref<Ui::Rectangle> frame = control.Get<Ui::Rectangle>();
    if (!frame) return control.Position();
    const Rect area = frame->ScreenRect();
    const Vec2 pivot = Vec2{area.x, area.y} + frame->Pivot() * Vec2{area.width, area.height};
    return {pivot.x, pivot.y, control.Position().z};
}

bool StandsOnScreen(const Object& control) {
    const Ref<Ui::Rectangle> frame = control.Get<Ui::Rectangle>();
    if (!frame || !control.IsActive()) return false;
    const Rect area = frame->ScreenRect();
    const Int2 screen = Screen::Size();
    return area.x >= 0 && area.y >= 0 && area.width > 0 && area.x + area.width <= static_cast<float>(screen.x) &&
           area.y + area.height <= static_cast<float>(screen.y);
}

}  // namespace

void tutorialScript::OnStart() {
    if (MoneyForShopping > 0)
        PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, MoneyForShopping, true);
    FindControls();
    BindControls();
    Overlay(false);
    Lift(joystick, false);
}

void tutorialScript::FindControls() {
    joystick = Find(Paths.joystick);
    dragPanel = Find(Paths.dragPanel);
    shopBtn = Find(Paths.shopBtn);
    shootBtn = Find(Paths.shootBtn);
    netThrow = Find(Paths.netThrow);
    bubbleThrow = Find(Paths.bubbleThrow);
    balloonThrow = Find(Paths.balloonThrow);
    selectWeaponBtn = Find(Paths.selectWeaponBtn);
    getInCarBtn = Find(Paths.getInCarBtn);
    getOutCarBtn = Find(Paths.getOutCarBtn);
    carControls = Find(Paths.carControls);
    raceBtn = Find(Paths.raceBtn);
    brakeBtn = Find(Paths.brakeBtn);
    turnLeftBtn = Find(Paths.turnLeftBtn);
    turnRightBtn = Find(Paths.turnRightBtn);
    shopScreen = Find(Paths.shopScreen);
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
        shop && shop->GetShopItem(PistolItemId, entry, category))
        chooseWeaponBtn = category->Host();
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

void tutorialScript::HideBehindPanels() {
    if (!activeControls || !activeControls->Parent()) return;
    // The city's screen may wake after the lesson.
    if (const Ref<UIGame> screen = UIGame::InstanceIfAny(); screen && pausePanels.empty()) {
        for (const Ref<Animator>& panel : {screen->PausePanel, screen->WinPanel, screen->LoosePanel}) {
            if (panel) pausePanels.push_back(panel->Host());
        }
        // So do the offers that come up over the game, the day's gift and the reward crate's, and the screens of
        // his being down (by name below).
        pausePanels.push_back(screen->dropRewardPanel);
        if (const Ref<DailyBonusesManager> bonuses = DailyBonusesManager::InstanceIfAny())
            pausePanels.push_back(bonuses->BonusesPanel);
        for (const char* name : {"Settings", "Achievements", "QuestList", "Revive", "Dead"}) {
            if (const Ref<Object> panel = screen->Host().FindDeep(name)) pausePanels.push_back(panel);
        }
    }
    const bool covered =
        std::ranges::any_of(pausePanels, [](const Ref<Object>& panel) { return panel && panel->IsActive(); });
    Object& layer = *activeControls->Parent();
    if (layer.IsActiveSelf() == covered) layer.SetActive(!covered);
}

// The car is driven by named inputs, which the keys and the on-screen pedals feed alike.
void tutorialScript::OnFrame() {
    HideBehindPanels();
    FollowShop();
    const float throttle = Controls::GetAxis(ControlNames::VerticalName);
    const float steering = Controls::GetAxis(ControlNames::HorizontalName);
    if (step == 17 && throttle > 0) PressRaceBtn();
    if (step == 19 && steering < 0) PressRightBtn();
    if (step == 20 && steering > 0) PressBrakeBtn();
    if (step == 21 && throttle < 0) PressCarOutBtn();
    // Getting in and out also works by key, without a click on the button.
    const bool aboard = PlayerInteractionsManager::HeroIsAboard();
    if (step == 15 && aboard) DriveTheCar();
    if (step == 22 && !aboard) ShowPanel();
    // The marker may already be up when the car arrives beside him.
    if (step == 14 && getInCarBtn && getInCarBtn->IsActive()) SitInCar();
    // The slot dialog and the weapon choice build their buttons as they open.
    if (step == 4 && !weaponSlot && (weaponSlot = OpenWeaponSlot())) {
        Lift(weaponSlot, true, "weaponSlot");
        Bind(weaponSlot, 4, &tutorialScript::ChooseBullets);
    }
}

void tutorialScript::Overlay(bool shop) {
    if (gameOverlay) gameOverlay->SetActive(!shop);
    if (shopOverlay) shopOverlay->SetActive(shop);
}

void tutorialScript::FollowShop() {
    if (!activeControlShop || !activeControlShop->Parent()) return;
    Object& layer = *activeControlShop->Parent();
    const bool open = shopScreen && shopScreen->IsActive();
    if (layer.IsActiveSelf() != open) layer.SetActive(open);
}

Routine tutorialScript::LiftLater(Ref<Object> control, bool shopLayer, std::string hint, int atStep) {
    // Panels may still slide or grow into place: it waits until the control has stood still for a few frames.
    constexpr int kLayoutFrames = 60, kStillFrames = 3;
    std::optional<Rect> last;
    for (int frame = 0, still = 0; frame < kLayoutFrames && still < kStillFrames; ++frame) {
        co_await NextFrame{};
        if (!control || !StandsOnScreen(*control)) {
            still = 0;
            continue;
        }
        const Rect now = control->Get<Ui::Rectangle>()->ScreenRect();
        still = last && *last == now ? still + 1 : 0;
        last = now;
    }
    if (step != atStep || !control || lifted.contains(control.Get())) co_return;
    const Ref<Object> layer = shopLayer ? activeControlShop : activeControls;
    if (layer) {
        const Ref<Ui::Rectangle> frame = control->Get<Ui::Rectangle>();
        const Vec2 wanted = frame ? frame->ScreenRect().Center() : Vec2{};
        MoveUnder(*control, *layer);
        if (!hint.empty()) ShowHint(control, hint);
        // Should anything still pull it away at the next layout, it is put back where it stood.
        constexpr int kSettleFrames = 3;
        for (int settle = 0; settle < kSettleFrames && control && control->Parent() == layer; ++settle) {
            co_await NextFrame{};
            const Ref<Ui::Rectangle> placed = control ? control->Get<Ui::Rectangle>() : nullptr;
            if (!placed) co_return;
            const Vec2 off = wanted - placed->ScreenRect().Center();
            if (Length(off) < 1) break;
            control->SetPosition(control->Position() + Vec3{off.x, off.y, 0});
        }
    }
    if (!layer && !hint.empty()) ShowHint(control, hint);
}

void tutorialScript::MoveUnder(Object& control, Object& layer) {
    tempParent = control.Parent();
    const Ref<Ui::Rectangle> frame = control.Get<Ui::Rectangle>();
    Lifted& was = lifted[&control];
    was.parent = tempParent;
    was.siblingIndex = control.SiblingIndex();
    if (!frame) {
        control.SetParent(layer, Keep::WorldPose);
        return;
    }
    was.placement = frame->Placed();
    const Vec3 onScreen = PivotOnScreen(control);
    const Vec2 size = frame->Size();
    if (tempParent) {
        // Rows and lists would close up behind it and shift what stays under the overlay.
        Object& standIn = Ui::AddRectangle(*tempParent, control.Name() + " Place", was.placement);
        standIn.Get<Ui::Rectangle>()->Flex = frame->Flex;
        standIn.Get<Ui::Rectangle>()->SetSize(size);
        standIn.SetSiblingIndex(was.siblingIndex);
        was.standIn = standIn;
    }
    control.SetParent(layer, Keep::LocalPose);
    // Pinned to a point of its own size: the layer's extent must not stretch it.
    frame->Place({.AnchorMin = Ui::Anchor::BottomLeft,
                  .AnchorMax = Ui::Anchor::BottomLeft,
                  .Pivot = was.placement.Pivot,
                  .SizeDelta = size});
    control.SetPosition(onScreen);
}

Routine tutorialScript::PointAtShopControl(Ref<Object> tutorialScript::*field, std::string path,
                                           void (tutorialScript::*action)(), std::string hint) {
    const int atStep = step;
    constexpr int kShowFrames = 60;
    const auto shown = [&] {
        this->*field = Find(path);
        return (this->*field) && (this->*field)->IsActive();
    };
    for (int frame = 0; frame < kShowFrames && !shown(); ++frame) co_await NextFrame{};
    const Ref<Object> control = this->*field;
    if (step != atStep || !control) co_return;
    Bind(control, atStep, action);
    StartRoutine(LiftLater(control, true, hint, atStep));
}

void tutorialScript::Lift(const Ref<Object>& control, bool shopLayer, const std::string& hint) {
    if (control) StartRoutine(LiftLater(control, shopLayer, hint, step));
}

void tutorialScript::Restore(const Ref<Object>& control) {
    if (!control) return;
    HideHint(control);
    const auto found = lifted.find(control.Get());
    if (found == lifted.end()) return;
    const Lifted was = found->second;
    lifted.erase(found);
    if (was.standIn) {
        was.standIn->SetParent(nullptr);
        was.standIn->Destroy();
    }
    if (!was.parent) {
        // Its screen has gone: nothing is left for it to do.
        control->SetActive(false);
        return;
    }
    control->SetParent(was.parent, Keep::LocalPose);
    control->SetSiblingIndex(was.siblingIndex);
    if (const Ref<Ui::Rectangle> frame = control->Get<Ui::Rectangle>()) frame->Place(was.placement);
}

void tutorialScript::ShowHint(const Ref<Object>& control, const std::string& hint) {
    if (!control || !HintPrefab) return;
    Ref<Object>& shown = hints[control.Get()];
    if (!shown) shown = HintPrefab.Instantiate(*control);
    const auto text = HintTexts.find(hint);
    if (const Ref<Object> label = shown->FindDeep("Text"))
        label->Get<Ui::Text>()->Value = text == HintTexts.end() ? hint : text->second;
    shown->SetActive(true);
}

void tutorialScript::HideHint(const Ref<Object>& control) {
    if (!control) return;
    if (const auto hint = hints.find(control.Get()); hint != hints.end() && hint->second)
        hint->second->SetActive(false);
}

void tutorialScript::OpenShop() {
    if (step != 0) return;
    step = 1;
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
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
        shop && shop->GetShopItem(PistolItemId, entry, category))
        entry->OnClick();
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
    const int slot = weaponSlot ? std::stoi(weaponSlot->Name().substr(4)) : 0;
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
    if (joystick) joystick->SetActive(true);
    Lift(joystick, false, "Go near to car");
}

void tutorialScript::SitInCar() {
    if (step != 14) return;
    step = 15;
    Restore(joystick);
    if (joystick) joystick->SetActive(false);
    Lift(getInCarBtn, false, "getInCarBtn");
}

void tutorialScript::DriveTheCar() {
    step = 16;
    Restore(dragPanel);
    Restore(getInCarBtn);
    if (joystick) joystick->SetActive(true);
    // The car's panel stays where the controls' manager keeps it, and shows above the overlay while he drives.
    if (gameOverlay) gameOverlay->SetActive(false);
    StartRoutine(RideWait());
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
    StartRoutine(RideWait());
}

Routine tutorialScript::RideWait() {
    Restore(brakeBtn);
    co_await Seconds{kRideWait};
    if (!getOutCarBtn) co_return;
    getOutCarBtn->SetActive(true);
    if (!lifted.contains(getOutCarBtn.Get())) Lift(getOutCarBtn, false);
    ShowHint(getOutCarBtn, "getOutCarBtn");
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
    if (completeTutorialPanel) completeTutorialPanel->SetActive(true);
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
