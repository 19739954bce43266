/*
 * Builds the city, a camera on a turning pivot above it, and a day and a night set of sky objects,
 * which are handed to the MainMenuSwitcher. Switching a sky on is what changes the light: the
 * WhenShown on it then installs that sky and sets the city's lights to match.
 */
#include "content/scenes/front/backdrop.h"

#include "content/art/sky/skies.h"
#include "content/city/city.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/core/behaviours/motions.h"
#include "game/core/environment/light_maps_manager.h"
#include "game/ui/menus/main_menu_switcher.h"

namespace Content {
namespace {

/// Does something whenever its object is switched on.
class WhenShown : public Component {
public:
    explicit WhenShown(std::function<void()> action) : action(std::move(action)) {}

private:
    void OnEnable() override { action(); }

    std::function<void()> action;
};

Object& AddHeavens(Object& object, bool night) {
    // The sky is made once, here, and kept in the callback, so a later switch only has to install
    // it.
    object.Add<WhenShown>([night, sky = MakeSky(night)] {
        Lighting::Current().Sky = sky;
        SetCityLightsOn(night);
    });
    // Day starts switched on and night switched off, so one of the two skies is active when
    // AddBackdrop returns.
    object.SetActive(!night);
    return object;
}

void AddFlight(Scene& scene) {
    // Only the pivot turns. The camera is its child, 290 back and 74 up, and is carried round in a
    // circle.
    Object& pivot = scene.Add("Camera Pivot", kZero, Yaw(20));
    pivot.Add<CameraRotator>().speed = 1.2f;
    // Turned aside, so that the towers stand clear of the menu.
    Object& eye = pivot.AddChild("Main Camera", {0, 74, -290}, Euler(9, -14, 0));
    eye.SetTag(std::string(Camera::kMainTag));
    eye.Add<Camera>().FieldOfView = 42;
    eye.Add<AudioListener>();
}

}  // namespace

MainMenuSwitcher& AddBackdrop(Scene& scene, int qualityLevel) {
    scene.Add("Lighting").Add<SceneLighting>();
    // Runs the sliced building to its end in one go, so the city is complete before anything else
    // is added.
    for (Slices city = BuildCity(scene); city.Advance();) continue;
    AddFlight(scene);

    Object& backdrop = scene.Add("Backdrop");
    // Applied each time the backdrop is switched on, not just once while it is built.
    backdrop.Add<WhenShown>([qualityLevel] { Quality::SetLevel(qualityLevel); });
    backdrop.Add<LightMapsManager>().Infos = {LightMapInfo({CityLightMap(true)}), LightMapInfo({CityLightMap(false)})};
    MainMenuSwitcher& switcher = backdrop.Add<MainMenuSwitcher>();
    switcher.Sun = AddSun(scene, false);
    switcher.Clouds = AddHeavens(backdrop.AddChild("Day Sky"), false);
    // The night sky sits on the night sun's own object, so switching Stars switches both, while
    // the day's sun and sky are two separate objects.
    switcher.Stars = AddHeavens(AddSun(scene, true).Host(), true);
    return switcher;
}

}  // namespace Content
