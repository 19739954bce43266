/*
 * Works the buttons of two demo screens, which swap panel objects or load a scene, and offers
 * helpers that convert lengths and switch groups of objects or colliders. Nothing here remembers
 * which panel is open, so going back hides all three overlays before it shows the game again.
 * Objects are switched through one helper that passes over an empty reference, so a panel may be
 * left unset.
 */
#include "game/services/triggers/ads_demo.h"

#include "engine/device/screen.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

namespace Game {
namespace {

constexpr float kLayoutWidth = 1280, kLayoutHeight = 720;
constexpr auto kDemoPlayScene = "GamePlay";
constexpr int kDemoMenuIndex = 1;

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AdsTest_Dravlock::BtnMainMenu() {
    Show(MainMenuPannel, true);
    Show(selectionPannel, false);
}

void AdsTest_Dravlock::BtnSelection() {
    Show(MainMenuPannel, false);
    Show(selectionPannel, true);
}

void AdsTest_Dravlock::BtnGamePlay() { Scenes::Load(kDemoPlayScene); }

void GamePlayTest_Dravlock::btnPause() {
    Show(pasuePannel, true);
    Show(gameOn, false);
}

void GamePlayTest_Dravlock::btnGameOver() {
    Show(gameOverPannel, true);
    Show(gameOn, false);
}

// The success screen is the game-over one with another heading.
void GamePlayTest_Dravlock::btnGameSuccess() { btnGameOver(); }

void GamePlayTest_Dravlock::HidePanels() {
    for (const Ref<Object>& panel : {pasuePannel, gameOverPannel, gameSuccessPannel}) Show(panel, false);
}

void GamePlayTest_Dravlock::btnBack() {
    HidePanels();
    Show(gameOn, true);
}

void GamePlayTest_Dravlock::btnBackMainMenu() {
    HidePanels();
    Scenes::Load(kDemoMenuIndex);
}

namespace AppController_Dravlock {

// Each axis scales by itself: on a 1920-wide screen a layout width of 128 becomes 128 / 1280 *
// 1920 = 192, and getRWidth turns 192 back into 128.
float getMWidth(float p) { return p / kLayoutWidth * static_cast<float>(Screen::Width()); }
float getMHeight(float p) { return p / kLayoutHeight * static_cast<float>(Screen::Height()); }
float getRWidth(float p) { return p / static_cast<float>(Screen::Width()) * kLayoutWidth; }
float getRHeight(float p) { return p / static_cast<float>(Screen::Height()) * kLayoutHeight; }

void ButtonsOff(std::span<const Ref<Object>> objects, bool on) {
    for (const Ref<Object>& object : objects) Show(object, on);
}

// `on` is the state to set, so false disables. The objects themselves stay active, and one without
// a collider is skipped.
void CollidersOff(std::span<const Ref<Object>> objects, bool on) {
    for (const Ref<Object>& object : objects) {
        if (const Ref<Collider> collider = object ? object->Get<Collider>() : nullptr) collider->SetEnabled(on);
    }
}

}  // namespace AppController_Dravlock

}  // namespace Game
