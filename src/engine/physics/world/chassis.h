#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/physics/world/shape_index.h"

namespace Engine::Detail {

/// One step of the springs, tyres and brakes of one vehicle.
///
/// Each of them asks for a velocity and may spend a limited impulse on it, and all are solved together. So a standing
/// vehicle is exactly still, where forces that are computed from slip would make it shake or creep.
class Chassis {
public:
    static void DriveAll(std::span<WheelCollider* const> wheels, const ShapeIndex& shapes);

private:
    /// A direction in which a wheel pushes the body, and the impulse given so far.
    struct Push {
        Vec3 Direction, Moment, SpinPerImpulse;
        float Yield = 0;  ///< Metres per second gained for each newton second.
        float Impulse = 0;
    };

    struct Wheel {
        WheelCollider* Source = nullptr;
        float Inertia = 0;
        float BrakeLimit = 0;
        float BrakeImpulse = 0;
        std::optional<float> Extension;  ///< Metres, when there is ground within this step's reach.
        Push Spring, BumpStop, Forward, Sideways;
    };

    Chassis(Body& body, std::span<WheelCollider* const> sources);

    void Drive(const ShapeIndex& shapes);
    bool IsParked() const;
    void FeelGround(Wheel& wheel, const ShapeIndex& shapes);
    void SolveSuspension(Wheel& wheel);
    void SolveTyre(Wheel& wheel);
    void SolveBrake(Wheel& wheel);
    void Conclude(const Wheel& wheel);

    Push PushAt(Vec3 point, Vec3 direction) const;
    float SpeedAlong(const Push& push) const;
    void SetImpulse(Push& push, float total);

    Body& body;
    std::vector<Wheel> wheels;
};

}  // namespace Engine::Detail
