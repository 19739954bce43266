/*
 * Lists a joint's link in the world while the joint is enabled, and measures twist against the
 * rest rotation stored on connecting.
 */
#include "engine/physics/joint.h"

#include "engine/physics/world/link.h"
#include "engine/physics/world/world.h"

namespace Engine {

Joint::Joint(Vec3 axis) : Axis(axis), link(std::make_unique<Detail::Link>(*this)) {}

Joint::~Joint() = default;

void Joint::Connect(Rigidbody& other) {
    link->Untie();
    connected = other;
    restRotation = Inverse(other.Rotation()) * Rotation();
}

float Joint::Twist() const {
    return connected ? Detail::Link::TwistOf(*this, Inverse(connected->Rotation()) * Rotation()) : 0;
}

void Joint::OnEnable() { Use<Detail::World>().Links.push_back(link.get()); }

void Joint::OnDisable() {
    link->Untie();
    // The list holds a bare pointer, which must go before the link is freed.
    std::erase(Use<Detail::World>().Links, link.get());
}

}  // namespace Engine
