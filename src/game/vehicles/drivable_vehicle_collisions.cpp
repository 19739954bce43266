/*
 * Turns a physics contact of the vehicle into sound, particles and damage. `OnCollisionEnter`
 * first lets `Effects` choose the noise by the other object's layer, and only then applies the
 * `SpeedForImpact` threshold, so a touch too soft to harm can still be heard. Both judge the hit
 * by the number from `ImpactOf`, which needs at least one contact.
 */
#include "engine/physics/physics.h"
#include "game/character/player/player.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/vehicles/vehicle_controller.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

// Metres a second of impact.
constexpr float relativeSpeedForStrongHit = 30;
constexpr float kAudibleOnBodies = 7;
constexpr float kAudibleOnProps = 2;

constexpr float kLightMass = 5;  ///< Kilograms.
constexpr LayerMask kUnyielding{Layer::ComplexStaticObject, Layer::SimpleStaticObject, Layer::Terrain};

// Counts only the speed along the first contact's normal: a relative velocity of (10, 0, 3)
// against a normal of (0, 0, 1) gives 3, so scraping along a wall does little.
float ImpactOf(const Collision& collision) {
    return std::abs(Dot(collision.RelativeVelocity, collision.Contacts.front().Normal));
}

// Looks below the struck part first, then among its parents; null when neither has a status.
Ref<VehicleStatus> StatusAround(const Object& part) {
    const Ref<VehicleStatus> below = part.GetInChildren<VehicleStatus>();
    return below ? below : part.GetInParents<VehicleStatus>();
}

/// The hero as a robot sounds like the car that he also is.
bool IsRobotHero(const Collider& other) {
    const Ref<Player> hero = other.GetInParents<Player>();
    return hero && hero->IsTransformer;
}

}  // namespace

void DrivableVehicle::OnCollisionEnter(const Collision& collision) {
    if (collision.Contacts.empty() || !collision.Other) return;
    Effects(collision);
    const float impact = ImpactOf(collision);
    if (impact < SpeedForImpact) return;

    const auto [point, normal] = collision.Contacts.front();
    const Object& other = collision.Other->Host();
    // With the default settings 10 m/s gives 100 damage, and the least possible is 70, since
    // anything under 7 m/s has already returned.
    const float damage = impact * DamagePerSpeed;
    if (other.GetLayer() == Layer::BigDynamic) {
        if (const Ref<VehicleStatus> victim = StatusAround(other))
            victim->OnHit(DamageType::Collision, CurrentDriver, damage, point, Normalized(point - other.Position()));
    }
    // `DamagingFromCollision` guards only this vehicle's own damage, which comes from scenery and
    // terrain; a struck vehicle is harmed above even when it is off.
    if (DamagingFromCollision && kUnyielding.Has(other.GetLayer()))
        GetVehicleStatus()->OnHit(DamageType::Collision, CurrentDriver, damage, point, Normalized(normal));
    OnCollisionSpecific(collision);
}

void DrivableVehicle::Effects(const Collision& collision) {
    const float impact = ImpactOf(collision);
    const auto play = [&](TypeOfSound sound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(collision.Contacts.front().Point, sound);
    };
    const auto crash = [&](TypeOfSound mild) {
        play(impact < relativeSpeedForStrongHit ? mild : TypeOfSound::StrongCarHit);
        if (controller) controller->Particles(collision);
    };

    switch (collision.Other->GetLayer()) {
        case Layer::Character:
            if (impact > kAudibleOnBodies)
                play(IsRobotHero(*collision.Other) ? TypeOfSound::CarHitCar : TypeOfSound::CarHitHuman);
            break;
        case Layer::SimpleStaticObject:
        case Layer::ComplexStaticObject: crash(TypeOfSound::CarHit); break;
        case Layer::BigDynamic:
            if (impact > kAudibleOnBodies) crash(TypeOfSound::CarHitCar);
            break;
        case Layer::Default: crash(TypeOfSound::CarHitCar); break;
        case Layer::SmallDynamic:
            if (impact <= kAudibleOnProps) break;
            // A prop without a body sounds like a wall; one with a body is heard only under 5 kg
            // and once `hitTimer` is below 0.
            if (!collision.OtherBody) {
                crash(TypeOfSound::CarHit);
            } else if (collision.OtherBody->Mass() < kLightMass && hitTimer < 0) {
                play(TypeOfSound::CarHitHuman);
                hitTimer = 1;
            }
            break;
        default: break;
    }
}

}  // namespace Game
