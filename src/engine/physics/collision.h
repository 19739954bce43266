#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace Engine {

class Collider;
class Object;
class Rigidbody;

struct ContactPoint {
    Vec3 Point;
    Vec3 Normal;  ///< Towards the receiver of the hook.
};

/// What the collision hooks are told about one pair of colliders.
struct Collision {
    Ref<Collider> Other;
    Ref<Rigidbody> OtherBody;  ///< Empty when the other collider is static.
    Ref<Object> OtherObject;   ///< The other body's object, else the other collider's.
    Ref<Collider> Own;

    std::vector<ContactPoint> Contacts;  ///< Never empty, except on exit.
    Vec3 Impulse;                        ///< Newton seconds that pushed the receiver away in this step.
    Vec3 RelativeVelocity;  ///< The other's less the receiver's, before the impact: along the normal on approach.
};

}  // namespace Engine
