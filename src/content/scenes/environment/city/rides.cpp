#include "content/templates/hero/rides.h"

#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/controls/control_icons.h"
#include "content/screens/controls/control_widgets.h"
#include "game/camera/input/control_names.h"
#include "game/character/props/character_props_controller.h"

namespace Content::Environment {
namespace {

using namespace ControlNames;

/// Beside the start, since a ride that is far from the player vanishes; far enough apart that the one offered is the
/// one that he walks up to.
constexpr std::pair<HumanoidBehaiviour, Vec3> kLying[] = {
    {HumanoidBehaiviour::SkateBoard, {-4, 0, 3}},
    {HumanoidBehaiviour::HoverBoard, {-10, 0, 5}},
    {HumanoidBehaiviour::Gyro, {-4, 0, -4}},
    {HumanoidBehaiviour::SmallBicycle, {-10, 0, -2}},
};

Widget AddRideButton(Object& panel, std::string name, Ui::Icon icon) {
    const Widget button =
        ControlLayout(panel, ControlsType::Character).ClickedButton({UseName, icon, {236, 540}, 104, Theme::Accent});
    button.Host().SetName(std::move(name));
    return button.Hidden();
}

}  // namespace

void AddRides(Scene& scene) {
    const Place& start = PlaceNamed("Start");
    for (const auto& [kind, offset] : kLying)
        BuildLyingRide(scene.Add("Ride", start.Offset(offset), Yaw(start.Heading + 40)), kind);

    Object& walking = *scene.Find("UI/Canvas/Game/Controls/Character/Walking");
    CharacterPropsController& rides = *scene.Get<CharacterPropsController>();
    rides.GetInPropsButton =
        AddRideButton(walking, "Ride", ControlIcons::Ride).OnClick(&rides, &CharacterPropsController::WatchVideoProps);
    rides.GetOffBtn =
        AddRideButton(walking, "GetOff", ControlIcons::GetOut).OnClick(&rides, &CharacterPropsController::GetOff);
    // The holder that the main door switches on too; the button inside keeps its own state, so a take-off that
    // the hero has not bought stays hidden.
    rides.flyBtn = walking.FindDeep("TakeOff");
    for (CharacterPropsController::Prop& prop : rides.props) {
        for (const char* name : {FlyName, ShootRopeName, JumpName, CrouchName})
            prop.BtnOnOff.push_back(walking.FindDeep(name));
    }
}

}  // namespace Content::Environment
