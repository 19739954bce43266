/*
 * Builds a small scene with a working camera rig, which tests then drive through posted input and
 * the references kept here. Stage has to run first: it creates the objects, switches the rig on
 * and fills the references that Tune, Pitch and Focus read. AddPart gives a mode or the collision
 * a child object of its own together with its configuration, so that the settings of one part stay
 * apart from those of another.
 */
#pragma once

#include "engine/input/input_event.h"
#include "engine/input/named_input.h"
#include "engine/physics/physics.h"
#include "game/camera/camera_instance.h"
#include "game/camera/camera_manager.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/game_configs.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/generic/generic_inputs.h"
#include "game/camera/input/input_manager.h"
#include "support/scene_test.h"

namespace Testing {
using namespace Game;

/// A floor at height 0, a target at the origin, and a rig ten metres behind it.
class CameraStage : public SceneTest {
protected:
    /// The rig starts in `Mode`, steered by `Preset` on a desktop. `more` may add to the root.
    template <class Mode, class Settings, class Preset = CustomInput>
    Mode& Stage(const std::function<void(Object&)>& more = {}) {
        // The box is 1 high and its centre lies 0.5 down, which puts its top at height 0.
        Object::Create("Floor").Add<BoxCollider>(Vec3{400, 1, 400}, kDown * 0.5f);
        target = Object::Create("Target");
        Object& root = Object::Create(CameraInstance::RootName);
        // The root stays inactive until its parts are added and linked, so that the rig does not
        // start with half of its references.
        root.SetActive(false);
        eye = root.AddChild("Eye", {0, 0, -10});
        eye->SetTag(std::string(Camera::kMainTag));
        camera = eye->Add<Camera>();
        rig = eye->Add<CameraManager>();
        rig->CameraTarget = target;
        rig->ActivateModeOnStart = AddPart<Mode, Settings>(root);
        AddPart<CameraCollision, CollisionConfig>(root);
        effects = root.AddChild("Effects").Add<EffectManager>();
        AddInput<Preset>(root.AddChild("CameraInput"));
        if (more) more(root);
        root.SetActive(true);

        // Belongs to the starting mode, so Tune goes on writing to that configuration after a test
        // has switched the rig to another mode.
        config = rig->ActivateModeOnStart->Configuration();
        PostInput(MouseMoveEvent{.Position = camera->PixelRect().Center()});
        RunSeconds(0.3f);
        return *root.GetInChildren<Mode>();
    }

    template <class Part, class Settings>
    static Part& AddPart(Object& root) {
        Object& object = root.AddChild("Part");
        object.Add<Settings>();
        return object.Add<Part>();
    }

    void Tune(std::string_view key, float value) { config->SetFloat(Config::kDefaultMode, key, value); }
    void Hold(Key key, float seconds) {
        PostInput(KeyEvent{key, true});
        RunSeconds(seconds);
        PostInput(KeyEvent{key, false});
        // Lets the release be handled before the caller looks at the result.
        RunFrames();
    }
    void PointAt(Vec2 pixel, int frames = 1) {
        PostInput(MouseMoveEvent{.Position = pixel});
        RunFrames(frames);
    }
    /// Degrees down.
    float Pitch() const { return DeltaAngle(0, eye->EulerAngles().x); }
    /// Where the middle of the view meets the floor.
    Vec3 Focus() const { return eye->Position() - eye->Forward() * eye->Position().y / eye->Forward().y; }

    Ref<Object> target, eye;
    Ref<Camera> camera;
    Ref<CameraManager> rig;
    Ref<Config> config;
    Ref<EffectManager> effects;
    Ref<CustomInput> script;  ///< When that is the preset.

private:
    template <class Preset>
    void AddInput(Object& object) {
        InputManager& input = object.Add<InputManager>();
        // Taken from the component just added, so that the manager's choice and the preset on the
        // object agree.
        input.InputPreset = object.Add<Preset>().PresetType();
        input.PrefersDesktop = true;
        script = object.Get<CustomInput>();
    }
};

}  // namespace Testing
