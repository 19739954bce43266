#pragma once

#include <map>

#include "game/core/singleton.h"
#include "game/core/slow_update_proc.h"
#include "game/vehicles/vehicle_type.h"

namespace Game {

class DrivableVehicle;
class Player;
class VehicleSpecific;

/// The hero's side of every vehicle: which one the get-in button means, and how he gets into it and out again.
class PlayerInteractionsManager : public Component, public Singleton<PlayerInteractionsManager, Lookup::Search> {
public:
    /// Of a vehicle that is offered for an advert.
    static constexpr auto kTrialTag = "TryVehicle";
    // Metres a second of a crash that throws him out.
    static constexpr float DropFromSpeedCar = 15, DropFromSpeedMoto = 7, DropFromSpeedFastMoto = 20;
    /// Seconds from taking a ridden motorbike to his driving it, while its rider is thrown off.
    static constexpr int GetInMotorcycleAnimationLength = 2;

    /// On foot, the one that the get-in button means; aboard, the one he is in.
    Ref<DrivableVehicle> LastDrivableVehicle;
    float MovePlayerToVehicleSpeed = 10;   ///< How quickly he glides onto the enter point, per second.
    float RotatePlayerToVehicleSpeed = 1;  ///< Share of the turn onto it that he makes in a frame.
    Ref<Object> GetInVehicleButton, GetOutVehicleButton;
    Ref<Object> GetInMetroButton;
    Ref<Object> TrialBadge;  ///< On the get-in button, for a vehicle that wants an advert first.
    /// The get-in button's symbols, of which one shows.
    std::map<VehicleType, Ref<Object>> GetInSprites;

    bool MovePlayerToVehicle = false;  ///< He is gliding onto the enter point.
    bool inVehicle = false;
    bool sitInVehicle = false;  ///< He has reached the seat of a vehicle that encloses him.

    static Ref<Game::Player> Player();
    /// False in a scene without vehicles too.
    static bool HeroIsAboard() { return Instance() && Instance()->inVehicle; }
    /// He rides the metro, from the way down until he is out again.
    static bool IsPlayerInMetro();

    bool InteractionsAllowed() const;
    bool IsAbleToInteractWithVehicle() const;
    bool IsPossibleGetOut() const { return LastDrivableVehicle && inVehicle && !MovePlayerToVehicle; }
    /// Whoever is pulled off it, or he himself when he leaves it, falls as a ragdoll.
    bool IsReplaceOnRagdollAfterAnimation() const;
    bool IsDrivingAVehicle() const;
    /// Of his vehicle or his ragdoll, when one stands in for him.
    Vec3 GetPlayerPosition() const;
    /// It waits until he is on his feet. False without a hero.
    bool TeleportPlayerToPosition(Vec3 position, Quat rotation = kNoRotation);
    bool TeleportPlayerToPosition(const Object& point) {
        return TeleportPlayerToPosition(point.Position(), point.Rotation());
    }

    void NewNearestVehicle(DrivableVehicle& vehicle);
    void ChooseNearestVehicle();
    void ClearNearestVehicle() { nearestVehicles.clear(); }
    /// His way to a door leads round it.
    void AddObstacle(DrivableVehicle& vehicle);
    void RemoveObstacles();

    void SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait);
    /// For when his vehicle is destroyed around him.
    void ResetGetInOutButtons();

    /// The get-in button's action: he sets off for the door.
    void GetIntoVehicle();
    /// At the door: he takes the wheel.
    void InteractionWithVehicle();
    void InstantEnterVehicle(DrivableVehicle& vehicle, bool isTransformer);

    /// The get-out button's action; `isRaggdol` when a crash throws him off.
    void GetOutFromVehicle(bool isRaggdol);
    void InstantExitVehicle();
    void DieInCar();

    /// The rider's own skeleton, and the one that the vehicle wants him in.
    Ref<Object> SkeletonOfCharacter() const { return skeletonOfCharacter; }
    Ref<Object> SkeletonInVehicle() const { return skeletonInVehicle; }
    /// Lends his skeleton to a bicycle's animator (`on`), or takes it back; `isAnimatorRebind` makes the animator
    /// that gets it look for its bones again.
    void SwitchSkeletons(bool on, bool isAnimatorRebind);
    /// Turns `character`'s bones towards those of the same names below `sample`, by the share `tic`.
    static void TweakingSkeleton(Object& character, const Object& sample, float tic);

    /// Brings the radio back after other music.
    void ResumeRadio() const;

private:
    void OnCreate() override { RegisterInstance(); }
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnFrame() override;

    void SlowUpdate();
    void SwitchSpriteOnGetInButton(VehicleType vehicleType);
    Routine RefreshButtonsLater(bool vehicleOut);
    Routine Teleport(Vec3 position, Quat rotation);
    VehicleType Kind() const;
    Ref<VehicleSpecific> Model() const;

    // player_interactions_entry.cpp
    bool CanGetIn() const;
    void StandVehicleUp();
    Ref<Object> DoorPoint() const;
    void GlideToEnterPoint();
    void FinishEntry(float driverStatusDelay);
    void FindSkeletons(DrivableVehicle& vehicle);

    // player_interactions_exit.cpp
    void LeaveByKind(bool isRaggdol);
    void LeaveCar();
    void MarkOnFoot();

    Ref<Object> skeletonOfCharacter, skeletonInVehicle;
    std::vector<Ref<DrivableVehicle>> nearestVehicles, vehiclesWithObstacles;
    bool forceEnter = false;  ///< A living driver has to be pulled out first.
    bool outFromCar = false;  ///< He has only just left, so the buttons wait.
    bool currentStateForGetInButton = false;
    RoutineHandle teleport;
    SlowUpdateProc slowUpdateProc{this, &PlayerInteractionsManager::SlowUpdate, 0.1f};
};

}  // namespace Game
