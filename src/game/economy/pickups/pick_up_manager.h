#pragma once

#include <deque>
#include <set>

#include "engine/audio/audio_clip.h"
#include "game/core/singleton.h"
#include "game/economy/pickups/pick_up.h"

namespace Game {

/// Makes the pickups that fall from the defeated and keeps their number down: the oldest of too many goes back to
/// its pool. It also plays the sounds of taking them.
class PickUpManager : public Component, public Singleton<PickUpManager, Lookup::Search> {
public:
    static constexpr int MinMoney = 80;   ///< A money pickup's least amount, before the VIP bonus.
    static constexpr int MaxMoney = 120;  ///< And its most, included.
    static constexpr int MaxPlacedPickups = 20;

    /// Never empty: a scene without one gets a bare manager, which has nothing to place.
    static Ref<PickUpManager> Instance();

    std::vector<Template> Pickups;  ///< One or more templates of each kind.
    AudioClip MoneyPickupSound, BulletsPickupSound, HealthPackPickupSound, QuestItemPickupSound, WeaponItemPickupSound;

    // Each places a pooled pickup there, or throws when no template of the kind was given.
    Ref<PickUp> GenerateMoneyOnPoint(Vec3 point);
    Ref<PickUp> GenerateBulletsOnPoint(Vec3 point, AmmoTypes type);
    Ref<PickUp> GenerateEnergyOnPoint(Vec3 point);
    Ref<PickUp> GenerateHealthPackOnPoint(Vec3 point, HealthPackType type);
    Ref<PickUp> PlacePickupPrefab(Template prefab, Vec3 point);

    /// A placed pickup joins the dropped ones, pushing out the oldest of too many.
    void RegisterPickup(PickUp& pickup);
    void ControllPickupsCount();
    void OnTakedPickup(PickUp& pickup);
    /// Whether it was taken or retired since it was last placed.
    bool PickupWasTaked(const PickUp& pickup) const { return takedPickup.contains(Ref(const_cast<PickUp*>(&pickup))); }
    /// A pickup that is put away for any reason is no longer one of the dropped.
    void ForgetDropped(const PickUp& pickup);
    void PickupSound(const PickUp& pickup);
    /// How many dropped pickups lie about.
    int DroppedCount() const { return static_cast<int>(dropedPickup.size()); }

private:
    void OnCreate() override;
    void BuildTemplateMaps();

    std::vector<Template> money, bullets, health, energy, weapon;
    std::deque<Ref<PickUp>> dropedPickup;  ///< Oldest first.
    std::set<Ref<PickUp>> takedPickup;
};

}  // namespace Game
