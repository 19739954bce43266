/*
 * Groups bodies with a union-find over contacts and tied links, then takes one group at a time
 * through Bullet's sequential impulse solver. The workbench copies bodies, joint rows and contact
 * points into Bullet objects, solves, and writes impulses, velocities and corrected poses back.
 * When a body hits something after crossing a real gap, a second solve deals with the rest of the
 * blow. Both stages use Body::Slot for their own numbering, first across the world and then within
 * the island, so the grouping must be finished before the first island is stepped.
 */
#include "engine/physics/world/solver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>
#include <numeric>

#include "engine/physics/geometry/bullet_math.h"
#include "engine/physics/world/contacts.h"
#include "engine/physics/world/link.h"

namespace Engine::Detail {
namespace {

constexpr int kIterations = 12;
constexpr int kJointedIterations = 24;
/// Iterating ends early once no velocity changes by more than this many metres per second.
constexpr float kPrecision = 3e-4f;

// Gaps in this range count as none, so that rounding errors cannot make a resting body tremble.
constexpr float kAllowedDepth = 0.002f;
constexpr float kAllowedGap = 0.0005f;
/// The share of an overlap that one step undoes, and the most metres of overlap that it goes by.
constexpr float kRecovery = 0.5f;
constexpr float kDeepestRecovery = 0.3f;
/// Metres that a body must have closed in one step for that to be an impact.
constexpr float kImpactGap = 0.004f;

// A gap above kAllowedGap stays as it is, so the solver lets the body close exactly that much.
// Anything smaller is shifted by kAllowedDepth and clamped: 0.0003 and -0.001 both become 0,
// -0.005 becomes -0.003, and -0.5 becomes -0.3.
float Forgiven(float gap) { return gap > kAllowedGap ? gap : Clamp(gap + kAllowedDepth, -kDeepestRecovery, 0); }

/// From the centre of mass to a point of contact. A push that misses the body's upright axis by a mere rounding error
/// is put through it: otherwise a slippery character would begin to spin along walls.
Vec3 LeverOn(const Body& body, Vec3 point, Vec3 normal) {
    constexpr float kRoundingError = 0.002f;
    const Vec3 lever = point - body.WorldCenter();
    // A push along the normal turns the body about its upright axis only through the part of the
    // lever that lies along this direction. Taking that part away leaves the push's other turning
    // effects as they were.
    const Vec3 sideways = Normalized(Cross(body.Placement().Rotation * kUp, normal));
    const float miss = Dot(lever, sideways);
    return std::abs(miss) < kRoundingError ? lever - sideways * miss : lever;
}

// Hands the rows that a link demands to Bullet as one constraint. It is rebuilt for each step and
// keeps its own copy of the rows, which Bullet reads during the solve.
class RowsConstraint final : public btTypedConstraint {
public:
    RowsConstraint(btRigidBody& first, btRigidBody& second, Link::Rows rows)
        : btTypedConstraint(D6_CONSTRAINT_TYPE, first, second), rows(std::move(rows)) {}

    void getInfo1(btConstraintInfo1* info) override { *info = {static_cast<int>(rows.size()), 0}; }
    // Bullet's pointers lead into its own array of solver rows, so successive rows lie rowskip
    // floats apart. The second body's terms are negated because a row governs the difference
    // between the two bodies' velocities: Speed is the value that this difference is driven to,
    // within the two impulse limits.
    void getInfo2(btConstraintInfo2* info) override {
        int at = 0;
        for (const Link::Row& row : rows) {
            for (int axis = 0; axis < 3; ++axis) {
                info->m_J1linearAxis[at + axis] = row.Linear[axis];
                info->m_J2linearAxis[at + axis] = -row.Linear[axis];
                info->m_J1angularAxis[at + axis] = row.Angular1[axis];
                info->m_J2angularAxis[at + axis] = -row.Angular2[axis];
            }
            info->m_constraintError[at] = row.Speed;
            info->m_lowerLimit[at] = row.LeastImpulse;
            info->m_upperLimit[at] = row.MostImpulse;
            at += info->rowskip;
        }
    }
    void setParam(int, btScalar, int) override {}
    btScalar getParam(int, int) const override { return 0; }

private:
    Link::Rows rows;
};

}  // namespace

std::vector<Island> FormIslands(std::span<Body* const> bodies, std::span<Contact* const> contacts,
                                std::span<Link* const> links) {
    std::vector<int> leaders(bodies.size());
    std::iota(leaders.begin(), leaders.end(), 0);
    for (const int slot : leaders) bodies[slot]->Slot = slot;
    // Follows the leaders up to the one that leads itself, and halves the path on the way so that
    // later searches are short.
    const auto leaderOf = [&](const Body& body) {
        int slot = body.Slot;
        while (leaders[slot] != slot) slot = leaders[slot] = leaders[leaders[slot]];
        return slot;
    };
    // Bodies that do not move never join islands. Two crates on one floor therefore stay apart,
    // while two crates that touch each other are united.
    const auto unite = [&](const Body& a, const Body* b) {
        if (b && a.IsMoving() && b->IsMoving()) leaders[leaderOf(a)] = leaderOf(*b);
    };
    for (const Contact* contact : contacts) unite(*contact->MoverBody, contact->ObstacleBody);
    for (const Link* link : links) {
        if (link->IsTied()) unite(link->First(), &link->Second());
    }

    // One island per body to begin with, indexed by leader. Those of followers and of bodies at
    // rest stay without bodies and are erased at the end.
    std::vector<Island> islands(bodies.size());
    for (Body* body : bodies) {
        if (body->IsMoving()) islands[leaderOf(*body)].Bodies.push_back(body);
    }
    for (Contact* contact : contacts) islands[leaderOf(*contact->MoverBody)].Contacts.push_back(contact);
    for (Link* link : links) {
        if (!link->IsTied()) continue;
        // Either end of a link may be the one that moves. If both do, they share a leader and the
        // choice makes no difference; if neither does, the link goes nowhere.
        const Body& mover = link->First().IsMoving() ? link->First() : link->Second();
        if (mover.IsMoving()) islands[leaderOf(mover)].Links.push_back(link);
    }
    std::erase_if(islands, [](const Island& island) { return island.Bodies.empty(); });
    return islands;
}

/// Bullet's stand-ins for one island at a time. They are placed at zero, with contacts measured from there.
class Solver::Workbench {
public:
    Workbench() {
        settings.m_timeStep = Time::kPhysicsStep;
        settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
        // Bullet compares squared residuals, hence the square.
        settings.m_leastSquaresResidualThreshold = Square(kPrecision);
        // Overlaps are undone by moving bodies, never by giving them speed.
        settings.m_splitImpulsePenetrationThreshold = 0;
        settings.m_erp2 = kRecovery;
        settings.m_splitImpulseTurnErp = 1;
    }

    void Step(const Island& island) {
        settings.m_numIterations = island.Links.empty() ? kIterations : kJointedIterations;
        LoadBodies(island);
        LoadLinks(island);
        LoadContacts(island);
        Solve();
        const bool hadImpact = StoreImpulses(island, false);
        for (Body* body : island.Bodies) Advance(*body);
        for (const Link* link : island.Links) link->CloseGap();
        if (!hadImpact) return;

        // So far a fast body has only been slowed enough to arrive at the surface. The rest of the blow belongs to
        // the same step, or listeners would hear of half an impulse.
        CloseGaps();
        Solve();
        StoreImpulses(island, true);
        for (Body* body : island.Bodies) StoreVelocities(*body);
    }

private:
    // A missing body and one that does not move both become the same immovable ground. For the
    // others, the slot must be the one that LoadBodies gave for the current island.
    btRigidBody& StandIn(const Body* body) { return body && body->IsMoving() ? standIns[body->Slot] : ground; }

    void LoadBodies(const Island& island) {
        bodies.clear();
        for (Body* body : island.Bodies) {
            body->Slot = static_cast<int>(bodies.size());
            if (standIns.size() == bodies.size()) standIns.emplace_back(1, nullptr, nullptr).setFlags(0);
            btRigidBody& standIn = StandIn(body);
            // The order matters: setMassProps overwrites the inverse inertia, so the real one
            // follows it, and setCenterOfMassTransform derives the world inertia from that and the
            // rotation. The unit inertia is a mere placeholder.
            standIn.setMassProps(body->Mass, ToBullet(kOne));
            standIn.setInvInertiaDiagLocal(ToBullet(body->InverseInertia()));
            standIn.setCenterOfMassTransform(btTransform(ToBullet(body->Placement().Rotation)));
            standIn.setLinearVelocity(ToBullet(body->Velocity));
            standIn.setAngularVelocity(ToBullet(body->Spin));
            bodies.push_back(&standIn);
        }
    }

    void LoadLinks(const Island& island) {
        constraints.clear();
        constraintStore.clear();
        for (Link* link : island.Links) {
            constraints.push_back(
                &constraintStore.emplace_back(StandIn(&link->First()), StandIn(&link->Second()), link->Demands()));
        }
    }

    void LoadContacts(const Island& island) {
        manifolds.clear();
        for (const Contact* contact : island.Contacts) {
            for (const Patch& patch : contact->Patches) LoadPatch(*contact, patch);
        }
    }

    void LoadPatch(const Contact& contact, const Patch& patch) {
        if (manifoldStore.size() == manifolds.size()) manifoldStore.emplace_back();
        // The index is evaluated before the list grows, so the first patch gets the first stored
        // manifold. A Bullet manifold has room for four points, which is the most that a patch may
        // bring.
        btPersistentManifold& manifold = *manifolds.emplace_back(&manifoldStore[manifolds.size()]);
        manifold.setBodies(&StandIn(contact.MoverBody), &StandIn(contact.ObstacleBody));
        // Bullet passes over points farther apart than this threshold. The largest float keeps
        // every gap in the solve, however wide.
        manifold.setContactProcessingThreshold(kLargestFloat);
        manifold.setNumContacts(static_cast<int>(patch.Points.size()));
        for (int i = 0; i < manifold.getNumContacts(); ++i) {
            const Patch::Point& point = patch.Points[i];
            const Vec3 moverLever = LeverOn(*contact.MoverBody, point.OnMover, patch.Normal);
            const Vec3 obstacleLever =
                contact.ObstacleBody ? LeverOn(*contact.ObstacleBody, point.OnObstacle, patch.Normal) : kZero;
            btManifoldPoint& loaded = manifold.getContactPoint(i);
            loaded = {ToBullet(kZero), ToBullet(kZero), ToBullet(patch.Normal), Forgiven(patch.GapAt(point))};
            loaded.m_positionWorldOnA = ToBullet(moverLever);
            loaded.m_positionWorldOnB = ToBullet(obstacleLever);
            loaded.m_combinedFriction = contact.Friction;
            // The impulse already held by the point is the solver's first guess, which lets
            // resting stacks settle in few iterations.
            loaded.m_appliedImpulse = point.Impulse;
        }
    }

    void Solve() {
        solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                          static_cast<int>(manifolds.size()), constraints.data(), static_cast<int>(constraints.size()),
                          settings, nullptr, nullptr);
    }

    /// True when a point was stopped after closing a real gap.
    bool StoreImpulses(const Island& island, bool onTop) {
        bool hadImpact = false;
        auto manifold = manifolds.begin();
        for (Contact* contact : island.Contacts) {
            for (Patch& patch : contact->Patches) {
                for (int i = 0; Patch::Point & point : patch.Points) {
                    const btManifoldPoint& solved = (*manifold)->getContactPoint(i++);
                    point.Impulse = solved.m_appliedImpulse + (onTop ? point.Impulse : 0);
                    hadImpact |= solved.m_appliedImpulse > 0 && solved.getDistance() > kImpactGap;
                }
                ++manifold;
            }
        }
        return hadImpact;
    }

    // Prepares the second solve by working out what the first one's velocities leave of each gap.
    // A gap of 0.05 that closes by 0.05 in the step becomes 0 and now blocks further approach; one
    // that closes by 0.02 keeps 0.03. Overlaps become 0 too, so they are not undone twice.
    void CloseGaps() {
        for (btPersistentManifold* manifold : manifolds) {
            for (int i = 0; i < manifold->getNumContacts(); ++i) {
                btManifoldPoint& point = manifold->getContactPoint(i);
                const btVector3 parting =
                    btRigidBody::upcast(manifold->getBody0())->getVelocityInLocalPoint(point.m_positionWorldOnA) -
                    btRigidBody::upcast(manifold->getBody1())->getVelocityInLocalPoint(point.m_positionWorldOnB);
                const float gap = point.getDistance() + parting.dot(point.m_normalWorldOnB) * Time::kPhysicsStep;
                point.setDistance(gap > kImpactGap ? gap : 0);
                point.m_appliedImpulse = 0;
            }
        }
    }

    void StoreVelocities(Body& body) {
        body.Velocity = FromBullet(StandIn(&body).getLinearVelocity());
        body.Spin = FromBullet(StandIn(&body).getAngularVelocity());
    }

    void Advance(Body& body) {
        StoreVelocities(body);
        btTransform& corrected = StandIn(&body).getWorldTransform();
        const Vec3 shift = FromBullet(corrected.getOrigin());
        const Quat turn = FromBullet(corrected.getRotation()) * Inverse(body.Placement().Rotation);
        // Without a shift, the turn would hold just the rounding of a quaternion turned into a
        // matrix and back, which would add up over many steps.
        body.Advance(shift, shift == kZero || body.Frozen == FrozenAxes::All() ? kNoRotation : turn);
        // Contact levers are measured from this origin, so a second solve needs it back at zero.
        corrected.getOrigin().setZero();
    }

    btSequentialImpulseConstraintSolver solver;
    btContactSolverInfo settings;
    btRigidBody ground{0, nullptr, nullptr};

    // Deques, because Bullet is given pointers to their elements and those must stay valid while
    // more are added at the end.
    std::deque<btRigidBody> standIns;
    std::deque<btPersistentManifold> manifoldStore;
    std::deque<RowsConstraint> constraintStore;
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> constraints;
};

Solver::Solver() : workbench(std::make_unique<Workbench>()) {}

// Defined here because the unique_ptr can only delete a Workbench whose full definition is known.
Solver::~Solver() = default;

void Solver::Step(const Island& island) {
    // Bodies share an island only through a contact or a link, so one without either has exactly
    // one body and needs no solver.
    const bool isFree = island.Contacts.empty() && island.Links.empty();
    isFree ? island.Bodies.front()->Advance(kZero, kNoRotation) : workbench->Step(island);
}

}  // namespace Engine::Detail
