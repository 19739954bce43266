#pragma once

#include "game/camera/camera_mode.h"
#include "game/camera/input/controls_type.h"

namespace Game {

/// On every hero: what the camera and the screen must know when he takes over.
class PlayerSetuperHelper : public Component {
public:
    Modes::Type CameraModeType = Modes::Type::ThirdPerson;
    std::string CollisionConfigName = "Default";
    bool Rope = true, SuperFly = true, SuperKick = true;  ///< The powers that he has.
    /// The vehicles' panels that offer his transformation; none for a hero who does not transform.
    std::vector<ControlsType> TransformationControlsPanels;
};

/// Wires a hero into the scene when he replaces another.
namespace PlayerSetuper {

void SetUpManagers(const PlayerSetuperHelper& hero);
/// Hands him the default hero's displays and buttons, and shows those buttons that he has a use for.
void SetUpUI(const PlayerSetuperHelper& hero, const PlayerSetuperHelper& defaultHelper);

/// For preparing templates: puts a copy of the new model beside the old one and moves the hands' placeholders over.
Object& SwitchModel(Template newModel, Object& oldModel);
/// For preparing templates: puts a copy of the new transformation model where the old one is, drawn for speed, and
/// gives it to the hero's transformer in place of the old, which goes.
Object& SwitchTransformationModel(const PlayerSetuperHelper& hero, Template newModel, Object& oldModel);

}  // namespace PlayerSetuper
}  // namespace Game
