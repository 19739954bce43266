#pragma once

#include "game/vehicles/drivable_vehicle.h"

namespace Engine {
class Animator;
}

namespace Game {

class BikeTrigger;

/// A motorcycle's body. Its roll is frozen while it is ridden, so that it stays up; its rider can be thrown off.
class DrivableMotorcycle : public DrivableVehicle {
public:
    static constexpr float SpeedForDrop = 10;  ///< Metres a second of impact that knock another rider off.
    static constexpr float DamageForDropMultipler = -0.003f;

    Ref<Object> DriverStatPoint;
    Ref<Game::BikeTrigger> BikeTrigger;

    VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    bool HasEnterAnimation() const override { return true; }
    bool HasExitAnimation() const override { return true; }
    bool IsControlsPlayerAnimations() const override { return false; }
    bool IsAbleToEnter() const override { return !(DeepInWater && InWater()); }
    Ref<Animator> animator() const;

    void Init() override;
    void ConstraintsSetup(bool isIn) override;
    void Drive(Player& driver) override;
    void GetOut() override;
    void StopVehicle() override;
    void ApplyStabilization(float force) override {}
    void SteerStabilization(float steer) override;
    Vec3 GetExitPosition(bool toLeft) const override;
    bool IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset,
                             bool horizontalCheckOnly) const override;
    void OnCollisionEnter(const Collision& collision) override;
    void SetDummyDriver(Game::DummyDriver& driver) override;
    /// A hit on the seated rider throws him off.
    void OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) override;

private:
    bool InWater() const;
    void FreeRoll();
    void OnReturning(Object& self);
    void OnRiderReturning(Object& rider);

    Ref<HitEntity> riderStatus;  ///< The seated rider's, while his hits are routed here.
};

}  // namespace Game
