/*
 * Adds a rotor and guns to the drivable body. The rotor speed is shared with the
 * `HelicopterController`, which raises it while flying; `SpinRotor` lowers it once no controller
 * is worn, and derives the blades' turn, the sound's pitch and the drag from it. The guns come
 * from the pool in `Drive` and go back in `GetOut`.
 */
#include "game/vehicles/helicopter/drivable_helicopter.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/character/player/player.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/helicopter/helicopter_controller.h"
#include "game/vehicles/helicopter/helicopter_gun_controller.h"

namespace Game {

void DrivableHelicopter::OnCreate() {
    DrivableVehicle::OnCreate();
    bladesAudioSource = GetInChildren<AudioSource>(Inactive::Include);
    if (bladesAudioSource) bladesAudioSource->Stop();
    // Read from the prefab because the rotor still winds down, and needs its full speed for the
    // ratio, when no controller is attached.
    if (const Ref<HelicopterController> pilot = VehicleControllerPrefab.Get<HelicopterController>())
        maxBladeRotateSpeed = pilot->MaxBladesRotateSpeed;
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0;
}

Ref<HelicopterController> DrivableHelicopter::Controller() const { return controller.As<HelicopterController>(); }

bool DrivableHelicopter::IsGrounded() const {
    const Ref<HelicopterController> pilot = Controller();
    return !pilot || pilot->IsGrounded();
}

void DrivableHelicopter::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    StopAllRoutines();
    // A gun controller still held is kept, so driving again does not attach a second one.
    if (!GunController || gunControllerLocal) return;
    gunControllerLocal = AttachFromPool(GunController, Host()).Get<HelicopterGunController>();
    PoolManager::Instance()->AddBeforeReturnEvent(gunControllerLocal,
                                                  {this, &DrivableHelicopter::OnGunControllerReturning});
    gunControllerLocal->Init(*this, driver);
}

void DrivableHelicopter::OnGunControllerReturning(Object& guns) {
    if (const Ref<HelicopterGunController> controls = guns.Get<HelicopterGunController>()) controls->DeInit();
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGunController();
}

void DrivableHelicopter::ReturnGunController() {
    // The field is emptied before the pool is called, so nothing that runs during the return finds
    // guns that are already leaving.
    if (gunControllerLocal) PoolManager::Instance()->ReturnToPool(std::exchange(gunControllerLocal, nullptr));
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    if (AdditionalObstacles) AdditionalObstacles->SetActive(true);
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    if (AdditionalObstacles && AdditionalObstacles->IsActiveSelf()) AdditionalObstacles->SetActive(false);
}

void DrivableHelicopter::OnPhysicsStep() {
    DrivableVehicle::OnPhysicsStep();
    SpinRotor();
    if (controller) ShowGetOutButton();
}

void DrivableHelicopter::SpinRotor() {
    // Loses 1 a second, so a rotor at 20 stands still after 20 seconds; `max` keeps it from
    // passing 0 and turning backwards.
    if (!controller && bladesRotateSpeed > 0) bladesRotateSpeed = std::max(bladesRotateSpeed - Time::Delta(), 0.0f);
    if (BigBlade) BigBlade->RotateLocal(Euler(0, bladesRotateSpeed, 0));
    if (SmallBlade) SmallBlade->RotateLocal(Euler(bladesRotateSpeed, 0, 0));
    // At 10 out of 20 the share is 0.5: the sound plays at half pitch and the body gets half of
    // `RigidbodyMaxDrag`. The divisor must not be 0.
    const float share = bladesRotateSpeed / maxBladeRotateSpeed;
    if (bladesAudioSource) {
        if (bladesRotateSpeed > 0) {
            bladesAudioSource->Pitch = share;
            if (!bladesAudioSource->IsPlaying()) bladesAudioSource->Play();
        } else if (bladesAudioSource->IsPlaying()) {
            bladesAudioSource->Stop();
        }
    }
    MainRigidbody()->SetDrag(RigidbodyMaxDrag * share);
}

void DrivableHelicopter::ShowGetOutButton() const {
    const Ref<HelicopterControlPanel> panel = HelicopterControlPanel::InstanceIfAny();
    if (panel && panel->GetOutButton) panel->GetOutButton->SetActive(IsGrounded());
}

}  // namespace Game
