/*
 * Defines the Splash scene, with index 0. It sets up the adverts and the online services under one
 * root, shows the emblem and the wordmark, and prepares the timed switch to the next scene, which
 * the privacy consent can hold back.
 */
#include "content/scenes/front/ads_prefab.h"
#include "content/screens/common.h"
#include "content/screens/menu/online_screens.h"
#include "game/core/flow/scene_switch_dravlock.h"

namespace Content {
namespace {

void Build(Scene& scene) {
    AddOnlineServices(AddAdsPrefab(scene));

    const Widget canvas = Widget::Canvas(scene.Add("Splash"));
    AddNightBlue(canvas);
    const Widget logo = canvas.Panel("Logo", Colors::Clear);
    // Nothing else here opens the logo panel, so it is switched on by hand.
    logo.Host().SetActive(true);
    const Widget column = logo.Column("Card", Theme::Margin).Hugging().At(Anchor::Center);
    AddEmblem(column, 340);
    AddWordmark(column, 120).Hugging();
    // Waits, inactive, while the player has not yet accepted the privacy policy.
    Object& switchScene = canvas.Host().AddChild("switchScene");
    switchScene.Add<SceneSwitch_Dravlock>().time = 2;
    AddPrivacyConsent(canvas, switchScene);
}

const Registration kScene([] { Scenes::Define("Splash", Build, 0); });

}  // namespace
}  // namespace Content
