/*
 * Fills in missing stats when a weapon starts, and finds its wielder when it is taken up.
 */
#include "game/combat/weapons/weapon.h"

#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/population/body_part_damage_reciever.h"

namespace Game {

void Weapon::OnStart() {
    if (AttackDistance <= 0)
        AttackDistance = Archetype == WeaponArchetype::Melee ? 1 : CameraManager::Instance()->SorelCamera->FarClip;
    if (Damage <= 0) Damage = 1;
    if (AttackDelay <= 0) AttackDelay = 1;
}

void Weapon::Init() {
    const Ref<HitEntity> nearest = GetInParents<HitEntity>(Inactive::Include);
    // The nearest entity up the hierarchy may be a body part, whose RerouteEntity is then the
    // owner.
    const auto* part = dynamic_cast<BodyPartDamageReciever*>(nearest.Get());
    SetWeaponOwner(part ? part->RerouteEntity : nearest);
}

// Both fields change together; player is null for any other wielder, and derived weapons branch on
// that.
void Weapon::SetWeaponOwner(Ref<HitEntity> owner) {
    weaponOwner = owner;
    player = dynamic_cast<Player*>(owner.Get());
}

void Weapon::PlaySound(Ref<AudioSource> source, const AudioClip& clip) {
    if (source && clip) source->PlayOneShot(clip);
}

void Weapon::PlayHitSound(Vec3 position) const {
    if (SoundHit) PointSoundManager::Instance()->PlayCustomClipAtPoint(position, SoundHit);
}

}  // namespace Game
