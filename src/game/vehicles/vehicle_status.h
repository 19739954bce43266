#pragma once

#include "game/character/hit_entity.h"

namespace Game {

class DrivableVehicle;

/// A vehicle's health: it smokes, burns, and at last explodes and leaves a wreck.
class VehicleStatus : public HitEntity {
public:
    enum class SmokeState { None, Low, Medium, Critical };
    struct Smoke {
        VehicleStatus::SmokeState SmokeState;
        Template SmokeParticle;
    };

    bool IsArmored = false;                          ///< Protects its driver.
    std::vector<Ref<Collider>> AdditionalColliders;  ///< The camera ignores these too while the player drives.
    Template DestroyReplace;                         ///< The wreck.
    Vec3 DestroyOffset;
    float ReplacementDestroyTime = 5;  ///< Seconds that the wreck stays.
    Template Explosion;
    Ref<Object> SmokePoint;
    std::vector<Smoke> CarSmokes;

    void Initialization(bool setUpHealth = true) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override;
    /// Also puts a fire out.
    void Repair(float amount);

    /// The share of its health that is left, in tenths.
    float HealthProcent() const;
    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool IsBurning() const { return burned; }
    Ref<HitEntity> GetVehicleDriver() const;

    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();
    /// While the hero walks round it to its door, the camera looks at him through it instead of being pulled in to
    /// his back: it fades where it stands in the way.
    void SetCameraSeeThrough(bool seeThrough);

protected:
    void OnDie(DamageType damageType) override { OnDieAction(false); }
    void SpecifficEffect(Vec3 hitPos) override;

private:
    void OnEnable() override;
    void OnStart() override { Initialization(false); }

    void ResetForNextUse(Object& vehicle);
    SmokeState CalculateSmokeState(float ratio) const;
    Template GetCurrentSmoke(SmokeState state) const;
    void UpdateSmokeState();
    void RemoveSmoke();
    void IgniteCar();
    Routine Burn();
    void WorsenRelations() const;
    bool CarriesPlayer() const;
    void OnDieAction(bool notDie);
    Object& LeaveWreck() const;
    void DeInitOnExplosion();
    void ThrowPlayerOut() const;

    Ref<DrivableVehicle> rootDrivableVehicle;
    SmokeState currentSmokeState = SmokeState::None;
    Ref<Object> currentSmoke;
    bool burned = false;
    std::vector<Ref<Component>> ignoreCollisionsInstance;
    std::vector<Ref<Component>> seeThroughMarkers;
};

}  // namespace Game
