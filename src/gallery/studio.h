#pragma once

#include <functional>

#include "engine/device/hardware.h"
#include "engine/render/drawing.h"
#include "engine/scene/application.h"
#include "engine/scene/object.h"

namespace Gallery {

/// A running engine with a floor, daylight and a camera, for taking pictures of one thing at a time.
class Studio {
public:
    explicit Studio(Engine::Int2 pictureSize);

    /// Replaces the last exhibit by what `build` makes of a dormant object, and lets it settle.
    Engine::Object& Show(const std::function<void(Engine::Object&)>& build, bool night = false);
    /// Looks along `view` from where a ball of that radius about `centre` fills the picture's height.
    Engine::Picture Photograph(Engine::Vec3 centre, float radius, Engine::Quat view, float floorHeight = 0);

private:
    Engine::SimulatedHardware hardware;
    std::optional<Engine::Application> application;
};

}  // namespace Gallery
