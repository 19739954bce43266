#pragma once

#include <functional>

#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "support/game_driver.h"

namespace Testing {

/// A hand that flicks the mouse about, a flick every third of a second, and counts the frames in which the camera
/// stands inside `vehicle`.
class WildMouse {
public:
    WildMouse(GameDriver& game, const Camera& camera, const Object& vehicle, std::uint64_t seed)
        : game(game), camera(camera), vehicle(vehicle), hand(seed) {}

    /// Until `done`, or twenty seconds of frames in all.
    void FlickUntil(const std::function<bool()>& done) {
        constexpr int kFlick = 20, kMoving = 6, kMost = 60 * 20;
        for (Vec2 pixels; !done() && frames < kMost; ++frames) {
            if (frames % kFlick == 0) pixels = hand.InsideUnitCircle() * Vec2{220, 90};
            game.MoveMouseBy(frames % kFlick < kMoving ? pixels : Vec2{}, Duration(Time::kNominalFrame));
            inside += CameraIsInside();
        }
    }

    int frames = 0, inside = 0;

private:
    bool CameraIsInside() const {
        return std::ranges::any_of(Physics::OverlapSphere(camera.Position(), 0.05f), [&](const Ref<Collider>& part) {
            return !part->IsTrigger() && part->Host().IsWithin(vehicle);
        });
    }

    GameDriver& game;
    const Camera& camera;
    const Object& vehicle;
    Random hand;
};

}  // namespace Testing
