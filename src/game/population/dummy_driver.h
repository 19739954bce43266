#pragma once

#include "game/game.h"

namespace Game {

class BaseNPC;
class DrivableVehicle;
class DriverStatus;
class HitEntity;

/// The seated driver of a traffic or police vehicle. Taking the car, throwing him out or killing him puts a real
/// NPC in his place, who gets out on foot or falls out limp.
class DummyDriver : public Component {
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;  ///< Seconds.
    static constexpr float GetOutAlarmRange = 20;             ///< Metres.
    static constexpr float DropForce = 20000;

    Template DriverModel;            ///< What sits at the wheel.
    Template DriverNPC;              ///< Who gets out in his place.
    Template DriverVehStatusPrefab;  ///< What shots at him hit, with a `DriverStatus`.
    float getOutAnimationLength = 1.2f, forceGetOutAnimationLength = 3;  ///< Seconds.
    bool DriverDead = false;
    Ref<Game::DriverStatus> DriverStatus;
    /// Raised when he has got out; its listeners are dropped then.
    Event<> DummyExitEvent;

    bool HaveDriver() const { return driverOnVehicle && initedDriverModel; }
    Ref<BaseNPC> InitedStatusNPC() const { return initedStatusNpc; }
    Ref<Object> SeatedModel() const { return initedDriverModel; }

    /// Seats him in the vehicle, whose child he already is.
    void InitDriver(DrivableVehicle& vehicle);
    void DeInitDriver();
    void DeInitTrafficDriver();
    void InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    void DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater, float waterHight);
    /// He was killed in his seat.
    void DriverDie();

    /// Gives `target` and its children, by name, the local poses of `source`'s.
    static void CopyTransformRecurse(const Object& source, Object& target);

private:
    Routine GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);
    Ref<BaseNPC> TakeNpc();
    void ReturnSelf();

    Ref<Object> driverIdeal;
    Ref<Object> initedDriverModel, driverStatusGO;
    Ref<DrivableVehicle> localDrivableVehicle;
    Ref<BaseNPC> initedStatusNpc;
    bool driverOnVehicle = false;
};

}  // namespace Game
