#pragma once

#include "game/game.h"

namespace Game {

/// The menu of the stand-alone advert demonstration.
class AdsTest_Dravlock : public Component {
public:
    Ref<Object> MainMenuPannel, selectionPannel;

    void BtnMainMenu();
    void BtnSelection();
    void BtnGamePlay();
};

/// The play screen of the stand-alone advert demonstration.
class GamePlayTest_Dravlock : public Component {
public:
    Ref<Object> pasuePannel, gameOverPannel, gameSuccessPannel, gameOn;

    void btnPause();
    void btnGameOver();
    void btnGameSuccess();
    void btnBack();
    void btnBackMainMenu();

private:
    void HidePanels();
};

/// Sizes for a layout drawn at 1280 × 720, converted to and from the screen's.
namespace AppController_Dravlock {

float getMWidth(float p);
float getMHeight(float p);
float getRWidth(float p);
float getRHeight(float p);
void ButtonsOff(std::span<const Ref<Object>> objects, bool on);
/// The objects' colliders.
void CollidersOff(std::span<const Ref<Object>> objects, bool on);

}  // namespace AppController_Dravlock

}  // namespace Game
