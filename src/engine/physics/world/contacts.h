#pragma once

#include <map>

#include "engine/physics/geometry/patch.h"
#include "engine/physics/world/shape_index.h"

namespace Engine::Detail {

/// Two solid shapes that touch, or may within this step.
struct Contact {
    /// Valid while the step is being solved. The second is null for anything that does not yield.
    Body* MoverBody = nullptr;
    Body* ObstacleBody = nullptr;

    ShapeRef Mover, Obstacle;
    std::vector<Patch> Patches;
    float Friction = 0;
    Vec3 RelativeVelocity;  ///< The obstacle's less the mover's, before solving.

    std::int64_t Step = -1;
    bool Touched = false;
    std::optional<Hook> Due;
};

class Contacts {
public:
    /// Finds what the moving bodies meet in this step, and wakes what they meet.
    std::vector<Contact*> Find(std::span<Body* const> bodies, ShapeIndex& index);
    /// After solving: which pairs have begun, gone on or ceased to touch.
    void Conclude();
    void SendHooks();

private:
    void FindFor(Shape& mover, const ShapeIndex& index);
    void Examine(const Shape& mover, const Shape& obstacle);

    std::map<std::uint64_t, Contact> pairs;
    std::vector<Contact*> current;
    std::vector<Patch> found;
};

}  // namespace Engine::Detail
