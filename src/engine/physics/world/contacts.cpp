/*
 * Finds where moving bodies meet other shapes, and tells listeners when contacts begin, last and
 * end. Find widens each body's reach, searches the index and returns this step's contacts, while
 * `pairs` keeps them from step to step so that impulses and touch can be carried over. Conclude
 * compares the new state of each pair with the last and decides which hook is due, and SendHooks
 * then delivers it. They must run in that order within a step, because Conclude tells fresh
 * contacts from old ones by the step count.
 */
#include "engine/physics/world/contacts.h"

#include <algorithm>

namespace Engine::Detail {
namespace {

constexpr float kLongestSwing = 0.3f;
/// Metres that a point may wander between steps and keep its impulse as a first guess.
constexpr float kSamePoint = 0.05f;
/// Metres per second. The impulse of a faster meeting was an impact, and says nothing about the next step.
constexpr float kRestingSpeed = 1;

/// How far the shape may get in this step other than by its body's straight motion.
float SwingOf(const Shape& shape) {
    const Body* body = shape.DynamicBody();
    if (!body) return 0;
    const Bounds& bounds = shape.WorldBounds();
    // Reaches from the centre of mass to at least the far corner of the shape's bounds, so the
    // swing is not underestimated before the cap.
    const float lever = Distance(bounds.Center(), body->WorldCenter()) + Length(bounds.Extents());
    return std::min(Length(body->Spin) * Time::kPhysicsStep * lever, kLongestSwing);
}

Vec3 VelocityOf(const Shape& shape) { return shape.Carrier() ? shape.Carrier()->Velocity : kZero; }

void InheritImpulses(std::vector<Patch>& patches, Contact& earlier) {
    for (Patch& old : earlier.Patches) {
        if (Dot(earlier.RelativeVelocity, old.Normal) > kRestingSpeed) continue;
        for (Patch& patch : patches) {
            for (Patch::Point& point : patch.Points) {
                const auto match = std::ranges::find_if(old.Points, [&](const Patch::Point& candidate) {
                    return Distance(candidate.OnMover, point.OnMover) < kSamePoint;
                });
                // An old impulse is handed over once and then zeroed, so two new points near the
                // same old one do not both start with it.
                if (match != old.Points.end()) point.Impulse += std::exchange(match->Impulse, 0);
            }
        }
    }
}

bool IsTouching(const Contact& contact) {
    return std::ranges::any_of(contact.Patches, [](const Patch& patch) {
        return std::ranges::any_of(patch.Points, [&](const Patch::Point& point) { return patch.IsTouching(point); });
    });
}

/// Nothing has looked at the pair because nothing in it moves.
bool IsResting(const Shape& mover, const Shape& obstacle) {
    const auto sleeps = [](const Shape& shape) { return shape.DynamicBody() && shape.DynamicBody()->IsSleeping(); };
    // At least the mover must be asleep, and the obstacle must be asleep too or have no dynamic
    // body.
    return sleeps(mover) && (sleeps(obstacle) || !obstacle.DynamicBody());
}

Object& ReceiverOf(const Shape& shape) { return shape.Carrier() ? shape.Carrier()->Owner.Host() : shape.Owner.Host(); }

/// `side` is 1 for the mover's view and -1 for the obstacle's. Nothing when no one listens.
std::optional<Collision> Report(const Contact& contact, const Shape& own, const Shape& other, float side) {
    // Asked first, so that no list of contacts is built for an object without a listener.
    if (!Hooks::IsWanted(ReceiverOf(own), *contact.Due)) return {};
    Collision collision{.Other = other.Owner,
                        .OtherBody = other.Carrier() ? &other.Carrier()->Owner : nullptr,
                        .OtherObject = ReceiverOf(other),
                        .Own = own.Owner,
                        .RelativeVelocity = contact.RelativeVelocity * side};
    float strongest = 0;
    for (const Patch& patch : contact.Patches) {
        for (const Patch::Point& point : patch.Points) {
            if (!patch.IsTouching(point)) continue;
            collision.Contacts.push_back({point.OnObstacle, patch.Normal * side});
            collision.Impulse += patch.Normal * (side * point.Impulse);
            // Listeners judge an impact by its first contact.
            if (point.Impulse > strongest) std::swap(collision.Contacts.front(), collision.Contacts.back());
            // With impulses of 2, 5 and 3, the second point is swapped to the front and the third
            // stays behind it.
            strongest = std::max(strongest, point.Impulse);
        }
    }
    return collision;
}

}  // namespace

std::vector<Contact*> Contacts::Find(std::span<Body* const> bodies, ShapeIndex& index) {
    for (const Body* body : bodies) {
        if (!body->IsMoving()) continue;
        float swing = 0;
        for (const Shape* shape : body->Shapes) swing = std::max(swing, shape->IsTrigger() ? 0 : SwingOf(*shape));
        // All reaches are widened before the first search, because a pair is examined from one
        // side only.
        index.ExtendReach(*body, kContactOffset + swing);
    }
    // A body that has just been woken needs its contacts too, and may wake others.
    for (bool searchedAny = true; std::exchange(searchedAny, false);) {
        for (Body* body : bodies) {
            // The step count marks a body as searched, so none is searched twice and the outer
            // loop ends once a pass wakes nobody new.
            if (!body->IsMoving() || body->SearchedStep == Time::StepCount()) continue;
            for (Shape* shape : body->Shapes) FindFor(*shape, index);
            body->SearchedStep = Time::StepCount();
            searchedAny = true;
        }
    }
    // Hands over the list and leaves it empty for the next step. The pointers lead into `pairs`,
    // so they must not be used once Conclude has erased entries.
    return std::exchange(current, {});
}

void Contacts::FindFor(Shape& mover, const ShapeIndex& index) {
    if (mover.IsTrigger()) return;
    const std::size_t first = current.size();
    const ShapeVisitor examine = [&](const Shape& obstacle) {
        const Body* other = obstacle.Carrier();
        // A body that was searched earlier in this step has already examined the pair from its
        // side. Bodies tied by joints, and the mover's own shapes, are passed over.
        if (other && (other->SearchedStep == Time::StepCount() || other->Assembly == mover.Carrier()->Assembly)) return;
        if (index.CanMeet(mover, obstacle)) Examine(mover, obstacle);
    };
    const LayerMask partners = index.PartnersOf(mover.GetLayer());
    index.Scenery.VisitWithin(mover.Reach.Expanded(kContactOffset), examine, partners);
    index.Carried.VisitWithin(mover.Reach.Expanded(kContactOffset), examine, partners);

    std::vector<Patch*> onScenery;
    for (Contact* contact : std::span(current).subspan(first)) {
        // Only patches on obstacles without a dynamic body are gathered, and only those that this
        // mover has just added, from `first` on.
        if (contact->ObstacleBody) continue;
        for (Patch& patch : contact->Patches) onScenery.push_back(&patch);
    }
    if (onScenery.size() > 1) SmoothSeams(onScenery);
}

void Contacts::Examine(const Shape& mover, const Shape& obstacle) {
    const Vec3 relativeVelocity = VelocityOf(obstacle) - VelocityOf(mover);
    // The obstacle is treated as standing still, with the whole relative motion given to the
    // mover.
    const Vec3 motion = -relativeVelocity * Time::kPhysicsStep;
    const float reach = kContactOffset + SwingOf(mover) + SwingOf(obstacle);
    Bounds region = mover.WorldBounds().Expanded(reach);
    // Covers the start and the end of the motion, so a fast shape also finds the thin pieces it
    // would pass between the two.
    region.Include(Bounds{region.Min + motion, region.Max + motion});

    found.clear();
    obstacle.Geometry().VisitPiecesWithin(region, [&](const Solid& piece) {
        if (const auto patch = FindPatch(mover.Geometry(), motion, piece, reach)) found.push_back(*patch);
    });
    if (found.empty()) return;

    Contact& contact = pairs[PairKey(mover, obstacle)];
    // Must come before the fields below are overwritten, since it reads the old patches and the
    // old relative velocity. Points are matched by their place on the mover, which means nothing
    // if another shape held that role.
    if (contact.Mover.Get() == &mover) InheritImpulses(found, contact);
    contact.Patches.swap(found);
    contact.Mover = mover;
    contact.Obstacle = obstacle;
    contact.MoverBody = mover.Carrier();
    contact.ObstacleBody = obstacle.DynamicBody();
    // Frictions of 0.4 and 0.9 give 0.6, and a zero on either side gives zero. The lower limit
    // keeps a negative product away from the root.
    contact.Friction = std::sqrt(std::max(0.0f, mover.Owner.Material.Friction * obstacle.Owner.Material.Friction));
    contact.RelativeVelocity = relativeVelocity;
    contact.Step = Time::StepCount();
    current.push_back(&contact);
    // Find's loop then searches from this body too, so a push passes through a sleeping pile
    // within one step.
    if (contact.ObstacleBody) contact.ObstacleBody->Wake();
}

void Contacts::Conclude() {
    // Goes first, since the loop below dereferences both shapes. A pair that has lost one is
    // dropped without an exit hook.
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.Mover.Get() || !entry.second.Obstacle.Get(); });
    for (auto& [key, contact] : pairs) {
        const bool isCurrent = contact.Step == Time::StepCount();
        // A pair that was not found has parted, unless it is at rest; then its patches stay, and a
        // sleeping stack goes on touching instead of reporting an exit.
        if (!isCurrent && !IsResting(*contact.Mover.Get(), *contact.Obstacle.Get())) contact.Patches.clear();

        const bool touches = IsTouching(contact), touched = std::exchange(contact.Touched, touches);
        contact.Due.reset();
        if (touches) contact.Due = touched ? Hook::CollisionStay : Hook::CollisionEnter;
        if (touched && !touches) contact.Due = Hook::CollisionExit;
    }
    // A pair that has just parted stays for its exit hook and goes at the next Conclude. One that
    // is near but not touching keeps its patches and stays.
    std::erase_if(pairs, [](const auto& entry) { return !entry.second.Due && entry.second.Patches.empty(); });
}

void Contacts::SendHooks() {
    for (const auto& [key, contact] : pairs) {
        const Shape *mover = contact.Mover.Get(), *obstacle = contact.Obstacle.Get();
        // Looked up again for each pair, because the hooks sent for an earlier one may have
        // removed a shape.
        if (!contact.Due || !mover || !obstacle) continue;
        // Both reports are written first: a projectile switches itself off, and its victim must still hear of it.
        Object &moverObject = ReceiverOf(*mover), &obstacleObject = ReceiverOf(*obstacle);
        const std::optional<Collision> forMover = Report(contact, *mover, *obstacle, 1);
        const std::optional<Collision> forObstacle = Report(contact, *obstacle, *mover, -1);
        if (forMover) Hooks::SendCollision(moverObject, *contact.Due, *forMover);
        if (forObstacle) Hooks::SendCollision(obstacleObject, *contact.Due, *forObstacle);
    }
}

}  // namespace Engine::Detail
