/*
 * Derives six camera configs from Config, each adding only its own BuildModes; the override is
 * private here, so outside code cannot call it on these types.
 */
#pragma once

#include "game/camera/config/config.h"

namespace Game {

class OrbitConfig : public Config {
    void BuildModes() override;
};

class FPSConfig : public Config {
    void BuildModes() override;
};

class DebugConfig : public Config {
    void BuildModes() override;
};

class LookAtConfig : public Config {
    void BuildModes() override;
};

class RPGConfig : public Config {
    void BuildModes() override;
};

class RTSConfig : public Config {
    void BuildModes() override;
};

}  // namespace Game
