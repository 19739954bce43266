/*
 * Drives vehicles by finding the velocity changes that their springs, tyres and brakes can afford
 * in one step. DriveAll gathers wheels by body and builds a short-lived Chassis for each vehicle.
 * Drive first feels the ground under each wheel, then goes over suspension and tyres several
 * times, and finally stores spin, slip and extension for the next step and the model. The solvers
 * share the body's velocity and spin, which SetImpulse changes at once, so each one sees what the
 * others have done. Every push keeps its running total, and limits apply to that total rather than
 * to a single change.
 */
#include "engine/physics/world/chassis.h"

#include <algorithm>

#include "engine/physics/world/casts.h"

namespace Engine::Detail {
namespace {

constexpr float kStep = Time::kPhysicsStep;
constexpr int kIterations = 10;
/// As a cosine. A wheel finds no footing on anything steeper, seen from the body.
constexpr float kSteepestGround = 0.35f;
constexpr float kParkingSpeed = 0.5f;  ///< Metres per second.
constexpr float kFastestSpin = 400;    ///< Radians per second.
constexpr float kAxleDrag = 0.1f;      ///< The share of its spin that a wheel loses per second.
/// The share of an overcompression that one step undoes, and the most metres per second that it may take.
constexpr float kBumpRecovery = 0.2f;
constexpr float kFastestRecovery = 1;
/// Metres per second of slip at which a tyre has wholly broken loose.
constexpr float kFullSlip = 3;
/// The share of its sideways grip that a spinning or locked tyre keeps. This lets cars drift and tracks turn.
constexpr float kGripWhileSpinning = 0.45f;
/// A landing presses the tyres far harder than they can turn into grip. In multiples of the load at rest.
constexpr float kHeaviestLoad = 3;

// At 1.5 m/s of slip, half of kFullSlip, the default tyre is halfway between 1.5 and 1.2 and grips
// with 1.35 times its load.
float GripAt(const TyreGrip& grip, float slip) { return Lerp(grip.Holding, grip.Sliding, std::abs(slip) / kFullSlip); }

}  // namespace

void Chassis::DriveAll(std::span<WheelCollider* const> wheels, const ShapeIndex& shapes) {
    std::vector<WheelCollider*> mounted;
    for (WheelCollider* wheel : wheels) {
        // Looked up once and kept until OnReparented clears it.
        if (!wheel->body) wheel->body = wheel->GetInParents<Rigidbody>();
        if (wheel->body && wheel->body->IsLive() && !wheel->body->IsKinematic()) mounted.push_back(wheel);
    }
    // The loop below takes runs of equal bodies, so a vehicle's wheels must be neighbours. A
    // stable sort also keeps their order, on which a solver that works wheel by wheel depends.
    std::ranges::stable_sort(mounted, {}, [](const WheelCollider* wheel) { return wheel->body.Id(); });
    for (auto first = mounted.begin(); first != mounted.end();) {
        const Ref<Rigidbody> vehicle = (*first)->body;
        const auto last = std::find_if(first, mounted.end(), [&](auto* wheel) { return wheel->body != vehicle; });
        Chassis(vehicle->Simulated(), {first, last}).Drive(shapes);
        first = last;
    }
}

Chassis::Chassis(Body& body, std::span<WheelCollider* const> sources) : body(body) {
    wheels.reserve(sources.size());
    for (WheelCollider* source : sources) {
        if (!IsFinite(Vec3(source->MotorTorque, source->BrakeTorque, source->SteerAngle))) {
            Log::Error("Refused a torque or angle that is not finite for {}", source->Describe());
            // Inputs persist until they are written again, so a bad value left in place would be
            // refused and logged at every step.
            source->MotorTorque = source->BrakeTorque = source->SteerAngle = 0;
        }
        const bool isBraked = source->BrakeTorque > 0;
        const bool wasBraked = std::exchange(source->wasBraked, isBraked);
        // Brakes wake the body only when they go on or off; a vehicle that stands with them held
        // can fall asleep.
        if (source->MotorTorque != 0 || wasBraked != isBraked || !source->extension) body.Wake();
        // The inertia of a solid disc: 20 kg at 0.35 m gives 1.225 kg m².
        wheels.push_back({.Source = source, .Inertia = source->Mass * Square(source->Radius) / 2});
    }
}

void Chassis::Drive(const ShapeIndex& shapes) {
    // Checked after the constructor, which may just have woken the body.
    if (!body.IsMoving()) return;
    const bool isParked = IsParked();
    for (Wheel& wheel : wheels) {
        WheelCollider& source = *wheel.Source;
        source.spin = source.spin * (1 - kAxleDrag * kStep) + source.MotorTorque * kStep / wheel.Inertia;
        // When parked, any brake torque counts as unlimited, so the wheels stay locked and only
        // the tyres' grip limits the hold.
        wheel.BrakeLimit = source.BrakeTorque <= 0 ? 0 : isParked ? kInfinity : source.BrakeTorque * kStep;
        FeelGround(wheel, shapes);
    }
    // Each push disturbs the speeds that the others have just settled, so the passes repeat.
    // Suspension goes first because its impulses are the load that limits the tyres.
    for (int i = 0; i < kIterations; ++i) {
        for (Wheel& wheel : wheels) {
            if (wheel.Extension) SolveSuspension(wheel);
        }
        for (Wheel& wheel : wheels) wheel.Source->ground ? SolveTyre(wheel) : SolveBrake(wheel);
    }
    for (const Wheel& wheel : wheels) Conclude(wheel);
}

bool Chassis::IsParked() const {
    return Length(body.Velocity) < kParkingSpeed &&
           std::ranges::all_of(wheels, [](const Wheel& wheel) { return wheel.Source->MotorTorque == 0; });
}

void Chassis::FeelGround(Wheel& wheel, const ShapeIndex& shapes) {
    WheelCollider& source = *wheel.Source;
    const Vec3 up = body.Placement().Rotation * kUp;
    const Vec3 mount = source.Position();
    // Ground that the falling mount could reach within this step has to be found now, before the
    // wheel has sunk into it.
    const float fall = std::max(0.0f, -Dot(body.VelocityAt(mount), up)) * kStep;
    const LayerMask layers = shapes.PartnersOf(source.Host().GetLayer());
    const auto isGround = [&](const Shape& shape) {
        const bool isOwn = shape.Carrier() && shape.Carrier()->Assembly == body.Assembly;
        return !isOwn && !shape.IsTrigger() && layers.Has(shape.GetLayer());
    };
    const Cast probe{Ray(mount, -up), source.SuspensionDistance + source.Radius + fall, 0, layers};
    const std::optional<RaycastHit> hit = probe.First(shapes, isGround);

    source.ground.reset();
    if (!hit || Dot(hit->Normal, up) < kSteepestGround) return;
    // A hit 0.5 m below the mount with a radius of 0.35 m leaves 0.15 m of extension. A negative
    // value means that the wheel is pushed beyond full compression.
    wheel.Extension = hit->Distance - source.Radius;
    wheel.Spring = wheel.BumpStop = PushAt(hit->Point, hit->Normal);
    // Ground beyond the travel but within this step's fall still has an Extension, so the bump
    // stop can limit the approach, but it gives no spring force or grip.
    if (*wheel.Extension > source.SuspensionDistance) return;

    source.ground = hit;
    const Vec3 axle = body.Placement().Rotation * (Yaw(source.SteerAngle) * kRight);
    // Square to both the steered axle and the ground's normal, so drive and brakes act along the
    // slope and not into it.
    const Vec3 forward = Normalized(Cross(axle, hit->Normal));
    // Grip acts above the ground to tip the body less. With the centre of mass 0.6 m up and a
    // leverage of 0.25, it acts 0.45 m up, only 0.15 m below the centre.
    const Vec3 gripPoint = hit->Point + up * (Dot(body.WorldCenter() - hit->Point, up) * (1 - source.Leverage));
    wheel.Forward = PushAt(gripPoint, forward);
    wheel.Sideways = PushAt(gripPoint, Cross(hit->Normal, forward));
}

void Chassis::SolveSuspension(Wheel& wheel) {
    const WheelCollider& source = *wheel.Source;
    const float extension = *wheel.Extension;
    if (source.ground) {
        // The spring is taken at the end of the step, which keeps it stable at any stiffness.
        const float share = body.Mass / static_cast<float>(wheels.size());
        const float pace = kTau * source.SpringFrequency;
        const float stiffness = share * Square(pace);
        // Besides damping, this holds the force that the spring loses or gains as its length
        // changes during the step.
        const float resistance = (2 * share * pace * source.SpringDamping + stiffness * kStep) * kStep;
        // At the rest extension the second term is zero and the spring carries exactly its share
        // of the weight, whatever its stiffness.
        const float force = share * -Physics::kGravity.y +
                            stiffness * (source.RestExtension * source.SuspensionDistance - std::max(extension, 0.0f));
        const float lack = force * kStep - resistance * SpeedAlong(wheel.Spring) - wheel.Spring.Impulse;
        // The impulse changes the very speed that it was computed from; the divisor accounts for
        // that. The limit is on the total, so a later pass may take back some of it, but the
        // spring never pulls the body down.
        SetImpulse(wheel.Spring, std::max(0.0f, wheel.Spring.Impulse + lack / (1 + resistance * wheel.Spring.Yield)));
    }
    // With travel left, the wheel may close no faster than uses it up in this step. Beyond that,
    // it must open again at a bounded speed, so a deep overlap does not throw the vehicle.
    const float leastSpeed =
        extension >= 0 ? -extension / kStep : std::min(-extension * kBumpRecovery / kStep, kFastestRecovery);
    const float lack = (leastSpeed - SpeedAlong(wheel.BumpStop)) / wheel.BumpStop.Yield;
    SetImpulse(wheel.BumpStop, std::max(0.0f, wheel.BumpStop.Impulse + lack));
}

void Chassis::SolveTyre(Wheel& wheel) {
    WheelCollider& source = *wheel.Source;
    const float loadAtRest = body.Mass / static_cast<float>(wheels.size()) * -Physics::kGravity.y * kStep;
    const float load = std::min(wheel.Spring.Impulse + wheel.BumpStop.Impulse, kHeaviestLoad * loadAtRest);

    // Brake and tread are solved as one. In turns, the light wheel between them would pass on next to nothing.
    Push& tread = wheel.Forward;
    // Speed and spin are taken as if this tyre and brake had not acted yet, so each pass solves
    // for whole totals and not for additions.
    const float speed = SpeedAlong(tread) - tread.Impulse * tread.Yield;
    const float spin = source.spin + (tread.Impulse * source.Radius - wheel.BrakeImpulse) / wheel.Inertia;
    const float grip = GripAt(source.ForwardGrip, source.slip.y) * load;
    const float toStop = Clamp(-speed / tread.Yield, -grip, grip);
    // The impulse that brings the wheel to rest against the tread's pull. If it lies within the
    // limit, the wheel stays locked and `toStop` is already the answer.
    wheel.BrakeImpulse = Clamp(toStop * source.Radius - spin * wheel.Inertia, -wheel.BrakeLimit, wheel.BrakeLimit);
    float impulse = toStop;
    // A brake at its limit cannot hold the wheel, so the tread works against a turning one. A free
    // wheel has a limit of zero and comes here too; a parked one under an infinite limit does not.
    if (std::abs(wheel.BrakeImpulse) == wheel.BrakeLimit) {
        const float slip = (spin + wheel.BrakeImpulse / wheel.Inertia) * source.Radius - speed;
        // An impulse changes the body's speed by Yield and the tread's by radius squared over
        // inertia, both of which close the slip.
        impulse = Clamp(slip / (tread.Yield + Square(source.Radius) / wheel.Inertia), -grip, grip);
    }
    SetImpulse(tread, impulse);
    source.spin = spin + (wheel.BrakeImpulse - impulse * source.Radius) / wheel.Inertia;

    // A rolling tyre gives way sideways in proportion to its speed; a standing one not at all.
    Push& side = wheel.Sideways;
    // The slip is that of the last step, since Conclude writes it after the passes; the grip's
    // limit thus does not shift with it while solving.
    const float sideGrip = GripAt(source.SidewaysGrip, source.slip.x) * load *
                           Lerp(1, kGripWhileSpinning, std::abs(source.slip.y) / kFullSlip);
    // At 20 m/s forward and 1 m/s sideways, the slip is 0.05 and a stiffness of 14 settles at 0.7
    // of the load. At no forward speed `give` is zero and the side is held outright, up to its
    // grip.
    const float give = load > 0 ? std::abs(SpeedAlong(tread)) / (source.CorneringStiffness * load) : 0;
    const float lack = -(SpeedAlong(side) + give * side.Impulse) / (side.Yield + give);
    SetImpulse(side, Clamp(side.Impulse + lack, -sideGrip, sideGrip));
}

void Chassis::SolveBrake(Wheel& wheel) {
    float& spin = wheel.Source->spin;
    // Clamping the total keeps ten passes from braking ten times. With an inertia of 1.225, a spin
    // of 10 and a limit of 5, the first pass leaves a spin of about 5.9 and the next changes
    // nothing.
    const float total = Clamp(wheel.BrakeImpulse - spin * wheel.Inertia, -wheel.BrakeLimit, wheel.BrakeLimit);
    spin += (total - std::exchange(wheel.BrakeImpulse, total)) / wheel.Inertia;
}

void Chassis::Conclude(const Wheel& wheel) {
    WheelCollider& source = *wheel.Source;
    source.spin = Clamp(source.spin, -kFastestSpin, kFastestSpin);
    source.spinAngle = Repeat(source.spinAngle + source.spin * kStep, kTau);
    source.slip = source.ground
                      ? Vec2(SpeedAlong(wheel.Sideways), SpeedAlong(wheel.Forward) - source.spin * source.Radius)
                      : Vec2();
    // The extension was measured at the start of the step, so the solved speed carries it to the
    // end. Without ground, infinity is clamped to the full travel.
    const float extension = wheel.Extension ? *wheel.Extension + SpeedAlong(wheel.Spring) * kStep : kInfinity;
    source.extension = Clamp(extension, 0, source.SuspensionDistance);
}

Chassis::Push Chassis::PushAt(Vec3 point, Vec3 direction) const {
    const Vec3 moment = Cross(point - body.WorldCenter(), direction);
    const Vec3 spin = body.SpinFrom(moment);
    // A push through the centre of mass has no moment and yields 1 / mass; one off the centre also
    // turns the body and yields more.
    return {direction, moment, spin, 1 / body.Mass + Dot(moment, spin)};
}

float Chassis::SpeedAlong(const Push& push) const {
    return Dot(push.Direction, body.Velocity) + Dot(push.Moment, body.Spin);
}

void Chassis::SetImpulse(Push& push, float total) {
    // Only the difference from the earlier total reaches the body, so setting the same total twice
    // does nothing.
    const float added = total - std::exchange(push.Impulse, total);
    body.Velocity += push.Direction * (added / body.Mass);
    body.Spin += push.SpinPerImpulse * added;
}

}  // namespace Engine::Detail
