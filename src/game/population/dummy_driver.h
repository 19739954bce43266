#pragma once

#include "game/game.h"

namespace Game {

class BaseNPC;
class DrivableVehicle;
class HitEntity;

/// The seated driver of a traffic or police vehicle.
// TODO(population): the DriverStatus that takes his hits, DriverDie, DropRagdoll, and the real NPC (DriverNPC) who
// gets out in his place, walking or as a ragdoll.
class DummyDriver : public Component {
public:
    static constexpr float CorpseFallAnimationLength = 1.7f;  ///< Seconds.

    Template DriverModel;                                                ///< What sits at the wheel.
    Template DriverNPC;                                                  ///< Who gets out in his place.
    float getOutAnimationLength = 1.2f, forceGetOutAnimationLength = 3;  ///< Seconds.
    bool DriverDead = false;
    /// Raised when he has got out; its listeners are dropped then.
    Event<> DummyExitEvent;

    bool HaveDriver() const { return driverOnVehicle; }
    Ref<BaseNPC> InitedStatusNPC() const { return initedStatusNpc; }
    /// Seats him in the vehicle, whose child he already is.
    void InitDriver(DrivableVehicle& vehicle);
    void DeInitDriver();
    void InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll);

private:
    Routine GetOut(bool force);

    Ref<Object> initedDriverModel;
    Ref<DrivableVehicle> localDrivableVehicle;
    Ref<BaseNPC> initedStatusNpc;
    bool driverOnVehicle = false;
};

}  // namespace Game
