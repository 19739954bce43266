#pragma once

#include <memory>

#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/game.h"
#include "game/vehicles/vehicle_type.h"

namespace Engine {
class BoxCollider;
class Material;
class NavObstacle;
class Renderer;
class Rigidbody;
class WheelCollider;
}  // namespace Engine

namespace Game {

class DrivableVehicle;
class DummyDriver;
class HitEntity;
class Player;
class VehicleController;
class VehicleSound;
class VehicleSpecific;
class VehicleStatus;
class WaterSensor;

enum class VehicleDoor { LeftDoor, RightDoor };

struct VehiclePointsContainer {
    Ref<Object> CenterOfMass;
    Ref<Object> DriverPosition, TrafficDriverPosition;
    std::vector<Ref<Object>> EnterFromPositions;  ///< The left door's point, then the right one's.
    Ref<Object> JumpOutPosition;
    Ref<Object> leftHandIkPoint, rightHandIkPoint;
};

/// Marks the box by which sensors know a vehicle.
class VehicleSource : public Component {
public:
    Ref<BoxCollider> SourceCollider;
    Ref<DrivableVehicle> owner;

    /// The vehicle it belongs to; found among its parents, unless set.
    Ref<DrivableVehicle> RootVehicle();
};

/// The pooled body of anything the hero can drive. The driving itself is a `VehicleController`'s, which it wears
/// for as long as he is at the wheel.
class DrivableVehicle : public Component, public IInitable {
public:
    static constexpr float MaxSpeedToEnter = 20;  ///< Metres per second.
    /// A material with this property set is paint, which `Tuning` replaces.
    static constexpr std::string_view kPaintMark = "#colored";

    bool DebugLog = false;
    Ref<Object> VehicleSubstrateColider;  ///< What it rests on while parked, instead of its wheels.
    Ref<Object> Wheels;
    Template VehicleControllerPrefab;
    Ref<VehicleSpecific> VehicleSpecificPrefab;  ///< On its template's prototype.
    Ref<VehicleSound> SoundsPrefab;
    Ref<Object> SimpleModel;  ///< Shown while it wears no part set.
    std::vector<Ref<Renderer>> BodyRenderers;
    std::vector<std::shared_ptr<Material>> BodyMaterials;
    bool Tuning = false;  ///< Whether it is painted with one of `BodyMaterials`.

    float Acceleration = 1;
    float MaxSpeed = 100;       ///< km/h, before the player's upgrades.
    float DamagePerSpeed = 10;  ///< Per metre a second of impact.
    float SpeedForImpact = 7;   ///< Metres per second below which a crash does no damage.
    bool DamagingFromCollision = true;

    VehiclePointsContainer VehiclePoints;
    Ref<Game::WaterSensor> WaterSensor;
    float MaxAcceptableWaterHigh = 0.8f;  ///< Metres above the body's origin.
    float ToSitPositionLerpTic = 0.15f;
    float ExitRightMinDistance = 2, ExitLeftMinDistance = 2;  ///< Metres of room that leaving needs.
    float ExitUpMinDistance = 3;                              ///< Metres he is lifted when both sides are blocked.
    Ref<Object> SittingPrefab, SitPosition;

    Ref<HitEntity> CurrentDriver;
    Ref<Game::DummyDriver> DummyDriver;  ///< Whoever the traffic has seated at the wheel.
    Ref<VehicleController> controller;
    bool OnGround = false;
    bool AnimateGetInOut = true;
    bool DeepInWater = false;

    void Init() override;
    void DeInit() override;

    virtual VehicleType GetVehicleType() const { return VehicleType::Car; }
    virtual bool HasEnterAnimation() const { return true; }
    virtual bool HasExitAnimation() const { return true; }
    virtual bool IsControlsPlayerAnimations() const { return false; }
    Ref<Rigidbody> MainRigidbody() const;
    Ref<VehicleStatus> GetVehicleStatus() const;
    Ref<VehicleSource> GetVehicleSource() const { return vehicleSource; }
    bool DriverIsVulnerable() const;
    /// km/h; negative in reverse.
    float Speed() const;

    virtual bool IsAbleToEnter() const;
    virtual bool PointOnTheLeft(Vec3 point) const;
    virtual Vec3 GetExitPosition(bool toLeft) const;
    /// Whether its body stands in the line between the two points.
    bool Hides(Vec3 from, Vec3 to) const;
    /// Whether the left door is blocked. `offset` leads to the best way out: left, right or up.
    virtual bool IsDoorBlockedOffset(LayerMask blockedLayerMask, const Object& driver, Vec3& offset,
                                     bool horizontalCheckOnly) const;
    virtual void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {}
    virtual void Drive(Player& driver);
    virtual void GetOut();
    void ResetDriver();
    /// For the seated driver of a traffic vehicle.
    virtual void SetDummyDriver(Game::DummyDriver& driver);

    virtual void StopVehicle();
    /// Rests it on its substrate, or on its wheels for someone who drives it.
    void SetParked(bool isParked) { ChangeSubstrate(isParked); }
    virtual void ApplyStabilization(float force) {}
    virtual void SteerStabilization(float steer) {}
    virtual void ConstraintsSetup(bool isIn) {}
    virtual void OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) {}
    virtual void CheckLocationOnGround() { OnGround = true; }
    void ApplyCenterOfMass(Ref<Object> centerOfMass);
    void ChangeBodyColor(const std::vector<Ref<Renderer>>& renderers) const;

    /// Makes walkers go around it.
    virtual bool AddObstacle();
    virtual void RemoveObstacle();
    /// Back to its pool, unless it carries the hero.
    void DestroyVehicle();
    /// He drives it, or sits in it while he climbs in or out: it is never taken away then, nor carries him off.
    bool CarriesHero() const;

    void OnCollisionEnter(const Collision& collision) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    virtual void OnCollisionSpecific(const Collision& collision) {}

private:
    static constexpr float kSectorCheckPeriod = 10;

    void CalculateInertiaTensor();
    void ChangeSubstrate(bool isParked);
    void OnControllerReturning(Object& returning);
    void OnDummyDriverReturning(Object& returning);
    void LetHeroOff(Object& returned);
    void FinishGettingOut();
    void HurryOldController();
    void Effects(const Collision& collision);
    void VerySlowUpdate();
    /// Brakes a car that nobody drives any more until it stands.
    void RollOut();
    Routine CheckWater();

    Ref<VehicleSource> vehicleSource;
    Ref<VehicleController> oldController;  ///< Still closing the door after `GetOut`.
    Ref<NavObstacle> obstacle;
    int bodyMaterialIndex = 0;
    bool isTransformer = false;                    ///< A robot's car, with a `CarTransformer`.
    float waterDepth = -1000;                      ///< The height of the water's surface.
    float hitTimer = 1;                            ///< Light objects sound again once it is below 0.
    bool rollingOut = false;                       ///< Stopped by `StopVehicle` while it still moved.
    std::vector<Ref<WheelCollider>> brakedWheels;  ///< Found once by `StopVehicle`, for the steps of the roll-out.
    SlowUpdateProc verySlowUpdateProc{this, &DrivableVehicle::VerySlowUpdate, kSectorCheckPeriod};
};

/// Passes the collisions of a separate body on to a vehicle.
class OnCollisionEnterRerouting : public Component {
public:
    Ref<DrivableVehicle> Reciever;

private:
    void OnCollisionEnter(const Collision& collision) override { Reciever->OnCollisionEnter(collision); }
};

}  // namespace Game
