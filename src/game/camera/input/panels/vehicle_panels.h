/*
 * Builds the vehicle panels in layers: a boarding layer delays the get-out button, and either
 * sticks with pedals or the move and look pads go on top of it. Opening and closing pass down
 * through the layers, so an override that leaves out the call to its base loses the button
 * handling. The car panel stands apart and just switches its sticks.
 */
#pragma once

#include "game/camera/input/pads/control_button_manager.h"
#include "game/camera/input/panels/character_panels.h"
#include "game/core/singleton.h"

namespace Engine::Ui {
class Image;
}

namespace Game {

// Looks up its sticks at each opening and closing, so it needs no list of them.
class CarControlPanel : public ControlPanel {
public:
    void OnOpen() override { EnableSticks(true); }
    void OnClose() override { EnableSticks(false); }

private:
    void EnableSticks(bool enabled);
};

/// A panel whose get-out button shows only once the hero has climbed in.
class BoardingControlPanel : public ControlPanel {
public:
    Ref<Object> GetOutButton;
    // Even at 0 the button is hidden first and then shown through CallAfter.
    float GetInAnimationLength = 0;  ///< Seconds.

    void OnOpen() override;
    void OnClose() override;

private:
    void DefferedGetOutButtonActivate() { GetOutButton->SetActive(true); }
};

/// For a vehicle that is driven by sticks and pedals.
class PedalControlPanel : public BoardingControlPanel {
public:
    std::vector<Ref<Joystick>> Joysticks;
    // Has to be set before the panel opens or closes, as both use it unchecked.
    Ref<ControlButtonManager> ButtonManager;

    void OnOpen() override;
    void OnClose() override;

private:
    void EnableControls(bool enabled);
};

class BikeControlPanel : public PedalControlPanel {};

class TankControlPanel : public PedalControlPanel, public Singleton<TankControlPanel> {
public:
    static constexpr auto kMissing = "TankControlPanel is not initialized";

    Ref<Ui::Image> ReloadIndicator;

private:
    void OnCreate() override { ReplaceInstance(); }
};

// Opening enables the pads first and then starts the delay for the get-out button.
class MechControlPanel : public WithMoveAndLook<BoardingControlPanel>, public Singleton<MechControlPanel> {
public:
    static constexpr auto kMissing = "MechControlPanel is not initialized";

    Ref<Ui::Image> ReloadIndicator;
    Ref<Object> RotateLeft;
    Ref<Object> RotateRight;

    void EnableToSideRotationButtons();

private:
    void OnCreate() override { ReplaceInstance(); }
};

class HelicopterControlPanel : public WithMoveAndLook<BoardingControlPanel>,
                               public Singleton<HelicopterControlPanel, Lookup::Search> {
public:
    static constexpr float kGetInSeconds = 5;

    // The field belongs to a base class, so it is set here; a value assigned later replaces it.
    HelicopterControlPanel() { GetInAnimationLength = kGetInSeconds; }

    Ref<Ui::Image> ReloadIndicator;

private:
    void OnCreate() override { ReplaceInstance(); }
};

}  // namespace Game
