#pragma once

#include <map>

#include "engine/ui/rectangle.h"
#include "game/game.h"

namespace Game {

/// The tutorial's script. Each step lifts one control of the game or the shop above a darkening overlay and shows its
/// hint; using that control, or a scripted event, runs the next step. The controls belong to the city's screens, so
/// the scene names them by path and the script finds them as it starts. A lifted control keeps its place on the
/// screen and works as before; a stand-in of its size holds its place in its own screen until it goes back.
class tutorialScript : public Component {
public:
    static constexpr float kPanelDelay = 2;   ///< Seconds from getting out of the car to the completion panel.
    static constexpr float kRideWait = 0.1f;  ///< Seconds before the way out is shown.

    /// Paths of the controls, as the city's screens name them.
    struct ControlPaths {
        std::string joystick, dragPanel, shopBtn, shopBackBtn, shootBtn, netThrow, bubbleThrow, balloonThrow,
            selectWeaponBtn, buyWeaponBtn, clickBulletBtn, buyBulletBtn, getInCarBtn, getOutCarBtn, carControls,
            raceBtn, brakeBtn, turnLeftBtn, turnRightBtn, shopScreen;
    };

    ControlPaths Paths;
    int PistolItemId = 0;                          ///< What the shop steps buy, and the rounds after it.
    int MoneyForShopping = 0;                      ///< Topped up to at the start: the pistol and its rounds.
    Template HintPrefab;                           ///< Put on a control as it is lifted; its "Text" says what to do.
    std::map<std::string, std::string> HintTexts;  ///< By the control's field name.

    Ref<Object> joystick, dragPanel, shopBtn, shopBackBtn, shootBtn, netThrow, bubbleThrow, balloonThrow,
        chooseWeaponBtn, selectWeaponBtn, buyWeaponBtn, weaponSlot, clickBulletBtn, clickPistolBtn, buyBulletBtn,
        getInCarBtn, getOutCarBtn, carControls, raceBtn, brakeBtn, turnLeftBtn, turnRightBtn;
    Ref<Object> police1, police2, police3, police4;
    Ref<Object> activeControls;     ///< The layer above the game screen's overlay.
    Ref<Object> activeControlShop;  ///< The layer above the shop's overlay.
    Ref<Object> gameOverlay, shopOverlay;
    Ref<Object> completeTutorialPanel;
    Ref<Object> carSpawner;
    Ref<Object> checkPoint;  ///< Where the first step sends him.
    Ref<Object> tempParent;  ///< Where the lifted control came from.

    void OpenShop();
    void ChoosePistol();
    void BuyPistol();
    void ChooseWeaponSlot();
    void ChooseBullets();
    void BuyBulletBtn();
    void ShopBackBtn();
    void ClickWeaponChooseBtn();
    void ClickPistol();
    void ClickShootBtn();
    void WebThrow();
    void BalloonThrow();
    void BubbleThrow();
    void SpawnCar();
    void SitInCar();
    void DriveTheCar();
    void RaceBtn();
    void PressRaceBtn();
    void PressLeftBtn();
    void PressRightBtn();
    void PressBrakeBtn();
    void PressCarOutBtn();
    void ShowPanel();

    /// The step that the script waits on, from 0 at the start.
    int Step() const { return step; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;

    /// He began to push the axis `way` (+1 or -1) this frame, at the wheel, with `control` lifted for it; with a
    /// `before` of 0, he pushes it.
    bool Pressed(const Ref<Object>& control, float now, float before, float way) const;
    void FindControls();
    /// The hero's slot that holds the lesson's pistol when he owns it already (put back into a fitting slot when he
    /// has taken it off), or `WeaponSet::kNoSlot` while it is still to be bought.
    int OwnedPistolSlot();
    int ownedPistolSlot = -1;  ///< Where his own pistol sat when the lesson came to buy one; -1 when he bought it.
    /// The pause and its panels stand above the lesson, which waits behind them.
    void HideBehindPanels();
    /// The shop's layer shows with the shop, however it was closed.
    void FollowShop();
    /// After the window changes its size, puts each lifted control back over the room that it keeps below.
    void FollowTheWindow();
    void BindControls();
    /// Runs `step` once, when the script has got that far.
    void Bind(const Ref<Object>& control, int atStep, void (tutorialScript::*action)());
    /// A hint points at the control that it names. Words only say what to do, with no ring round the control: the
    /// stick's, which sends him somewhere rather than asking for the stick itself.
    enum class HintKind { Pointer, Words };

    /// Without a hint name, nothing is shown beside it.
    void Lift(const Ref<Object>& control, bool shopLayer, const std::string& hint = {},
              HintKind kind = HintKind::Pointer);
    /// Screens lay themselves out as they open: a control is lifted once it stands where it belongs.
    Routine LiftLater(Ref<Object> control, bool shopLayer, std::string hint, HintKind kind, int atStep);
    /// Moves it under the layer where it stands on the screen, leaving a stand-in in its place.
    void MoveUnder(Object& control, Object& layer);
    /// The same for a control of the shop that only exists once the shop shows it; `action` runs when it is used.
    Routine PointAtShopControl(Ref<Object> tutorialScript::*field, std::string path, void (tutorialScript::*action)(),
                               std::string hint);
    void Restore(const Ref<Object>& control);
    void ShowHint(const Ref<Object>& control, const std::string& hint, HintKind kind = HintKind::Pointer);
    /// The marks, the map and the direction arrow show it as they show a quest's target; null takes them away.
    static void SendTo(const Ref<Object>& place);
    void HideHint(const Ref<Object>& control);
    void Overlay(bool shop);
    /// The way out shows while he drives; its hint only once the last pedal is learnt, so that it never asks him
    /// to get out while another hint asks him to drive.
    Routine RideWait(bool hinted);
    /// Frees the stick and marks the car, with the words that send him to it.
    void GoNearTheCar();
    /// He left the car's reach before getting in: back to the step that sends him to it.
    void WalkedAwayFromTheCar();
    Routine PanelLater();
    void Advance(int from);

    struct Lifted {
        Ref<Object> control;
        Ref<Object> parent;
        Ui::Placement placement;
        int siblingIndex = 0;
        Ref<Object> standIn;  ///< Keeps the room that it took in its parent's row or column.
    };
    std::map<const Object*, Lifted> lifted;
    std::map<const Object*, Ref<Object>> hints;
    std::vector<Ref<Object>> pausePanels;
    Int2 laidOutFor{};       ///< The screen's size at the last frame.
    int framesToFollow = 0;  ///< Left of those in which the lifted controls follow their rooms after a resize.
    Ref<Object> shopScreen;
    int step = 0;
    float lastThrottle = 0, lastSteering = 0;  ///< The car's axes at the frame before.
};

/// Tells the script when the hero steps into it, once, and hides itself.
class tutorialTrigger : public Component {
public:
    Ref<tutorialScript> tutorial;

private:
    void OnTriggerEnter(Collider& other) override;
};

/// On the car panel: shown means he is at the wheel.
class OnEnableCarButtons : public Component {
public:
    Ref<tutorialScript> tutorial;

private:
    void OnEnable() override;
};

/// On a target or marker of the tutorial: what its going away, or coming up, leads to.
class PoliceOnDisbale : public Component {
public:
    Ref<tutorialScript> tutorial;
    bool isWebThrow = false, isBalloonThrow = false, isBubbleThrow = false, isCarSpawn = false, isGetInCar = false;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
