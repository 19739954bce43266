/*
 * Connects a hero who takes over to the camera, the map and the controls, and swaps models when
 * templates are prepared. The default hero holds the references to the displays and buttons;
 * SetUpUI passes them on to the newcomer and then shows or hides the rope, flight and
 * transformation buttons by what his PlayerSetuperHelper says. A button that is not found is
 * skipped.
 */
#include "game/character/player/player_setuper.h"

#include "engine/render/renderer.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/panels/controls_panel_manager.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/robot/transformer.h"

namespace Game::PlayerSetuper {
namespace {

// The Character panel is left out because ShowTransformationButtons treats it apart.
constexpr ControlsType allControlsPanels[] = {ControlsType::Moto, ControlsType::Car, ControlsType::Copter,
                                              ControlsType::Mech, ControlsType::Tank};

void Show(Ref<Object> button, bool shown) {
    if (button) button->SetActive(shown);
}

void ShowButton(ControlsType panelType, std::string_view name, bool shown) {
    Show(ControlsPanelManager::Instance()->GetControlPanel(panelType).FindDeep(name), shown);
}

// The references are shared, not moved: the default hero keeps his for later switches. When he
// himself takes over, both are the same player and nothing changes.
void HandOverDisplays(Player& from, Player& to) {
    to.Get<WeaponController>()->AmmoText = from.Get<WeaponController>()->AmmoText;
    to.Get<WeaponController>()->WeaponImage = from.Get<WeaponController>()->WeaponImage;
    to.Health.StatDisplay = from.Health.StatDisplay;
    to.stats.stamina.StatDisplay = from.stats.stamina.StatDisplay;

    const Ref<SuperKick> fromKick = from.GetInChildren<SuperKick>(Inactive::Include);
    const Ref<SuperKick> toKick = to.GetInChildren<SuperKick>(Inactive::Include);
    if (!fromKick || !toKick) return;
    toKick->SuperKickButton = fromKick->SuperKickButton;
    toKick->SuperSlapButton = fromKick->SuperSlapButton;
}

// If forms holds just Car, the Character panel offers the transformation in place of getting in,
// the Car panel offers it too, and the vehicle panels lose their GetOutButton. With no forms the
// transformation is hidden everywhere and GetOutButton is shown, while GetInButton is left as it
// was.
void ShowTransformationButtons(const std::vector<ControlsType>& forms) {
    ShowButton(ControlsType::Character, "Transformation", !forms.empty());
    if (!forms.empty()) ShowButton(ControlsType::Character, "GetInButton", false);
    for (const ControlsType type : allControlsPanels) {
        ShowButton(type, "Transformation", std::ranges::count(forms, type) > 0);
        ShowButton(type, "GetOutButton", forms.empty());
    }
}

}  // namespace

void SetUpManagers(const PlayerSetuperHelper& hero) {
    CameraManager::Instance()->SetCameraTarget(hero.Host());
    if (const Ref<MiniMap> map = MiniMap::InstanceIfAny()) map->SetTarget(hero.Host());
}

void SetUpUI(const PlayerSetuperHelper& hero, const PlayerSetuperHelper& defaultHelper) {
    HandOverDisplays(*defaultHelper.Get<Player>(), *hero.Get<Player>());

    const AnimationController& defaultBody = *defaultHelper.Get<AnimationController>();
    AnimationController& body = *hero.Get<AnimationController>();
    body.ShootRopeButtons = defaultBody.ShootRopeButtons;
    body.SprintButton = defaultBody.SprintButton;
    body.FlyInputs = defaultBody.FlyInputs;
    // Goes by the lists just copied, so the handover must come first.
    for (const Ref<Object>& button : body.ShootRopeButtons) Show(button, hero.Rope);
    for (const Ref<Object>& button : body.FlyInputs) Show(button, hero.SuperFly);
    ShowTransformationButtons(hero.TransformationControlsPanels);
}

Object& SwitchModel(Template newModel, Object& oldModel) {
    Object& model = newModel.Instantiate(oldModel.Position(), oldModel.Rotation());
    model.SetParent(oldModel.Parent());
    for (const char* name : {"WeaponsPlaceholder", "HookPlaceholder", "LeftWeaponsPlaceholder"}) {
        const Ref<Object> placeholder = oldModel.FindDeep(name);
        // The new model needs a part named like the placeholder's parent, as the result of the
        // search is dereferenced unchecked. Keeping the local pose preserves the placeholder's
        // offset from that part.
        if (placeholder) placeholder->SetParent(&*model.FindDeep(placeholder->Parent()->Name()), Keep::LocalPose);
    }
    return model;
}

Object& SwitchTransformationModel(const PlayerSetuperHelper& hero, Template newModel, Object& oldModel) {
    Object& model = newModel.Instantiate(oldModel.Position(), oldModel.Rotation());
    model.SetParent(oldModel.Parent());
    for (const Ref<SkinnedMeshRenderer>& renderer : model.GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        renderer->CastsShadows = true;
    model.SetActive(false);
    // Set before the old model is destroyed, so the transformer is not left pointing at it.
    hero.Get<Transformer>()->transformationModel = model;
    oldModel.Destroy();
    return model;
}

}  // namespace Game::PlayerSetuper
