#include "content/screens/mount_controls.h"

#include "content/screens/controls/control_icons.h"
#include "content/screens/controls/control_widgets.h"
#include "content/templates/effects/effect_kit.h"
#include "game/camera/input/control_names.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

using namespace ControlNames;

/// Where the boards' get-off button stands: no one rides a board and a creature at once.
constexpr Vec2 kGetOffPlace{236, 540};
/// Beside the boost, where the rope's button is on foot.
constexpr Vec2 kFlamePlace{378, 300};

Widget AddGetOff(Object& panel, std::string name, UIGame& screen, void (UIGame::*dismount)()) {
    const ActionStyle style{UseName, ControlIcons::GetOut, kGetOffPlace, 104, Theme::Accent};
    const Widget button = ControlLayout(panel, ControlsType::Character).ClickedButton(style);
    button.Host().SetName(std::move(name));
    return button.OnClick(&screen, dismount).Hidden();
}

/// A short cloud round his feet, as the creature goes.
Object& AddSmoke(Object& hero) {
    ParticleSystem& smoke = AddFountain(
        hero, "MountSmoke",
        ParticleStyle{
            .Loops = true,
            .Rate = 45,
            .Volume = {1.4f, 0.3f, 1.4f},
            .Spread = 70,
            .Speed = {0.4f, 1.4f},
            .Lifetime = {0.8f, 1.6f},
            .Size = {0.5f, 0.9f},
            .Spin = {-60, 60},
            .Gravity = -0.1f,
            .Drag = 1.5f,
            .SizeOverLife = Curve({{0, 0.6f}, {0.4f, 1.5f}, {1, 2.2f}}),
            .Colors = {Palette::White.WithAlpha(0.8f), Palette::Concrete.WithAlpha(0.5f), Palette::Stone.WithAlpha(0)},
            .Shape = Puff()},
        Unlit(Blend::Alpha));
    smoke.Host().SetLocalPosition({0, 0.3f, 0});
    smoke.Host().SetActive(false);
    return smoke.Host();
}

}  // namespace

void AddMountControls(UIGame& screen, Object& hero, Object& controls) {
    Object& walking = *controls.Find("Walking");
    Object& flying = *controls.Find("Flying");
    screen.dinoDeactivateBtn = AddGetOff(walking, "GetOffDino", screen, &UIGame::DeactivateDino);
    screen.horseDeactiveBtn = AddGetOff(walking, "GetOffHorse", screen, &UIGame::DeactivateHorse);

    // The dragon breathes fire from a button of its own.
    const ActionStyle flame{FlameName, ControlIcons::Flame, kFlamePlace, 120, Palette::Orange};
    const Widget breath = ControlLayout(flying, ControlsType::Character).HeldButton(flame);
    breath.Host().SetName("DragonFlame");
    screen.flameBtn = breath.Hidden();

    screen.particleToDeactive = AddSmoke(hero);
}

}  // namespace Content
