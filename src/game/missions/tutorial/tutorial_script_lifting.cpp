#include "game/missions/tutorial/tutorial_script.h"

#include "engine/animation/animator.h"
#include "engine/device/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/screen/ui_game.h"

// How the lesson finds the controls that it teaches and lifts them, one at a time, above its dimming overlay.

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

void tutorialScript::HideBehindPanels() {
    if (!activeControls || !activeControls->Parent()) return;
    // The city's screen may wake after the lesson.
    if (const Ref<UIGame> screen = UIGame::InstanceIfAny(); screen && pausePanels.empty()) {
        for (const Ref<Animator>& panel : {screen->PausePanel, screen->WinPanel, screen->LoosePanel}) {
            if (panel) pausePanels.push_back(panel->Host());
        }
        // So do the offers that come up over the game, the day's gift and the reward crate's, the advert break's
        // card, the map and the screens of his being down (by name below): the lifted look pad, which fills the
        // screen, would catch every touch meant for their buttons.
        pausePanels.push_back(screen->dropRewardPanel);
        if (const Ref<DailyBonusesManager> bonuses = DailyBonusesManager::InstanceIfAny())
            pausePanels.push_back(bonuses->BonusesPanel);
        for (const char* name : {"Settings", "Achievements", "QuestList", "Revive", "Dead", "AdsCaller", "FullMap"}) {
            if (const Ref<Object> panel = screen->Host().FindDeep(name)) pausePanels.push_back(panel);
        }
    }
    const bool covered =
        std::ranges::any_of(pausePanels, [](const Ref<Object>& panel) { return panel && panel->IsActive(); });
    Object& layer = *activeControls->Parent();
    if (layer.IsActiveSelf() == covered) layer.SetActive(!covered);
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

void tutorialScript::FollowTheWindow() {
    // The rooms are laid out for the new size only at the end of the frame that saw it.
    constexpr int kFramesAfterAResize = 3;
    if (std::exchange(laidOutFor, Screen::Size()) != Screen::Size()) framesToFollow = kFramesAfterAResize;
    if (framesToFollow == 0) return;
    --framesToFollow;
    for (const auto& [key, was] : lifted) {
        if (!was.control || !was.standIn || !was.control->Get<Ui::Rectangle>()) continue;
        const Vec3 room = PivotOnScreen(*was.standIn);
        was.control->SetPosition({room.x, room.y, was.control->Position().z});
    }
}

Routine tutorialScript::LiftLater(Ref<Object> control, bool shopLayer, std::string hint, HintKind kind, int atStep) {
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
        if (!hint.empty()) ShowHint(control, hint, kind);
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
    if (!layer && !hint.empty()) ShowHint(control, hint, kind);
}

void tutorialScript::MoveUnder(Object& control, Object& layer) {
    tempParent = control.Parent();
    const Ref<Ui::Rectangle> frame = control.Get<Ui::Rectangle>();
    Lifted& was = lifted[&control];
    was.control = control;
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
    StartRoutine(LiftLater(control, true, hint, HintKind::Pointer, atStep));
}

void tutorialScript::Lift(const Ref<Object>& control, bool shopLayer, const std::string& hint, HintKind kind) {
    if (control) StartRoutine(LiftLater(control, shopLayer, hint, kind, step));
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

void tutorialScript::ShowHint(const Ref<Object>& control, const std::string& hint, HintKind kind) {
    if (!control || !HintPrefab) return;
    Ref<Object>& shown = hints[control.Get()];
    if (!shown) shown = HintPrefab.Instantiate(*control);
    const auto text = HintTexts.find(hint);
    if (const Ref<Object> label = shown->FindDeep("Text"))
        label->Get<Ui::Text>()->Value = text == HintTexts.end() ? hint : text->second;
    if (const Ref<Object> ring = shown->Find("Ring")) ring->SetActive(kind == HintKind::Pointer);
    shown->SetActive(true);
}

void tutorialScript::HideHint(const Ref<Object>& control) {
    if (!control) return;
    if (const auto hint = hints.find(control.Get()); hint != hints.end() && hint->second)
        hint->second->SetActive(false);
}

}  // namespace Game
