#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/sprite.h"
#include "game/character/hit_entity.h"
#include "game/combat/weapons/weapon_types.h"

namespace Game {

class Player;

/// Finds victims. Whoever holds it turns its events into damage, sound and light.
class Weapon : public Component {
public:
    using AttackEvent = std::function<void(Weapon& weapon)>;
    using DamageEvent = std::function<void(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                           Vec3 hitVector, float defenceReduction)>;

    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::None;  ///< Decides its slot.
    AmmoTypes AmmoType = AmmoTypes::None;
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    std::string Name;
    float AttackDistance = 0;  ///< Metres; 0 is as far as the camera sees, or arm's length.
    float Damage = 0;
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;
    float AttackDelay = 0;  ///< Seconds between attacks.
    AudioClip SoundAttack, SoundHit;
    Ui::Sprite image;
    std::vector<Ref<Object>> WeaponObjects;  ///< Its visible parts.
    Vec2 AimOffset{};                        ///< Shifts the aiming look right and up, per metre of its distance.

    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;

    /// When it is taken up, and put away.
    virtual void Init();
    virtual void DeInit() {}

    /// At the crosshair.
    virtual void Attack(Ref<HitEntity> owner) = 0;
    virtual void Attack(Ref<HitEntity> owner, Vec3 direction) = 0;
    virtual void Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) = 0;

    bool IsOnCooldown() const { return Time::Now() - lastAttackTime < AttackDelay; }
    /// When it last struck or fired, in game time.
    float LastAttackTime() const { return lastAttackTime; }
    Ref<HitEntity> WeaponOwner() const { return weaponOwner; }
    void SetWeaponOwner(Ref<HitEntity> owner);

    static void PlaySound(Ref<AudioSource> source, const AudioClip& clip);
    void PlayAttackSound(Ref<AudioSource> source) const { PlaySound(source, SoundAttack); }
    void PlayHitSound(Vec3 position) const;

protected:
    static constexpr float kLongAgo = std::numeric_limits<float>::lowest();

    void OnStart() override;
    /// By value: a handler may clear the field that it came from.
    void Raise(AttackEvent event) {
        if (event) event(*this);
    }

    float lastAttackTime = kLongAgo;
    Ref<Player> player;  ///< The owner, when that is the player.

private:
    Ref<HitEntity> weaponOwner;
};

}  // namespace Game
