/*
 * Declares a configuration class for each kind of camera, whose private BuildModes override
 * supplies the default tuning. Those for third person and cars derive from EditableConfig, the
 * others directly from Config.
 */
#pragma once

#include "game/camera/config/config.h"

namespace Game {

class ThirdPersonConfig : public EditableConfig {
    void BuildModes() override;
};

class ThirdPersonConfigBIG : public Config {
    void BuildModes() override;
};

class CarConfig : public EditableConfig {
    void BuildModes() override;
};

class FlyConfig : public Config {
    void BuildModes() override;
};

class DeadConfig : public Config {
    void BuildModes() override;
};

class EmptyConfig : public Config {
    void BuildModes() override;
};

class CollisionConfig : public Config {
    void BuildModes() override;
};

}  // namespace Game
