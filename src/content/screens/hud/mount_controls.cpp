#include "content/screens/hud/mount_controls.h"

#include "content/screens/controls/control_icons.h"
#include "content/screens/controls/control_widgets.h"
#include "content/templates/effects/effect_kit.h"
#include "game/camera/input/control_names.h"
#include "game/character/abilities/super_kick.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

using namespace ControlNames;

// Each creature's buttons take the places of the hero's buttons that it hides, so the cluster keeps its shape.
/// Where he takes off on foot and lands in the air: the way off a creature.
constexpr Vec2 kGetOffPlace{236, 402};
/// Where the rope's button is on foot: the creature's own attack.
constexpr Vec2 kAttackPlace{378, 300};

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

/// Gathers `parts` of `panel` under one object, in the first one's place among its siblings, so that a single switch
/// hides them all.
Object& Gather(Object& panel, std::string name, std::initializer_list<std::string_view> parts) {
    Object& group = Widget(panel).Child(std::move(name)).Host();
    group.SetSiblingIndex(panel.Find(*parts.begin())->SiblingIndex());
    for (const std::string_view part : parts) panel.Find(part)->SetParent(group);
    return group;
}

void AddDinosaurControls(UIGame& screen, Object& hero, Object& walking) {
    // Neither creature flies, swings on the rope or lets him kick with his own feet.
    screen.dinoWithoutControls = Gather(walking, "OnFoot", {ShootRopeName, "TakeOff", SuperKickName, SuperSlapName});
    screen.dinoDeactivateBtn = AddGetOff(walking, "GetOffDino", screen, &UIGame::DeactivateDino);
    screen.horseDeactiveBtn = AddGetOff(walking, "GetOffHorse", screen, &UIGame::DeactivateHorse);

    // The kick's key works the bite, which its own reach on the dinosaur shows while something is in it.
    const ActionStyle bite{SuperKickName, ControlIcons::Bite, kAttackPlace, 120, Palette::Coral};
    const Widget jaws = ControlLayout(walking, ControlsType::Character).HeldButton(bite);
    jaws.Host().SetName("DinoBite");
    screen.dinoBiteBtn = jaws.Hidden();
    hero.Find("Dinosaur/Bite")->Get<SuperKick>()->SuperKickButton = screen.dinoBiteBtn;
}

void AddDragonControls(UIGame& screen, Object& flying) {
    // The dragon stays up and fights with its breath alone.
    screen.flyOffBtn = Gather(flying, "Landing", {FlyName});
    screen.aimBtn = Gather(flying, "Aiming", {"Attack", "AimPad"});

    const ControlLayout layout(flying, ControlsType::Character);
    const Widget breath = layout.HeldButton({FlameName, ControlIcons::Flame, kAttackPlace, 120, Palette::Orange});
    breath.Host().SetName("DragonFlame");
    screen.flameBtn = breath.Hidden();

    const Widget leap = layout.ClickedButton({JumpName, ControlIcons::GetOut, kGetOffPlace, 104, Theme::Accent});
    leap.Host().SetName("DragonJump");
    screen.dragonJumpBtn = leap.OnClick(&screen, &UIGame::JumpOffDragon).Hidden();
}

}  // namespace

void AddMountControls(UIGame& screen, Object& hero, Object& controls) {
    AddDinosaurControls(screen, hero, *controls.Find("Walking"));
    AddDragonControls(screen, *controls.Find("Flying"));
    screen.particleToDeactive = AddSmoke(hero);
}

}  // namespace Content
