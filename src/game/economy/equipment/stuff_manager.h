#pragma once

#include "game/core/singleton.h"
#include "game/economy/items/game_item.h"

namespace Game {

class GameItemPowerUp;
class GameItemSkin;
class GameItemWeapon;
class StuffHelper;
class UpgradeList;
struct Loadout;

/// Puts items on the player: weapons into slots, clothes and accessories on the body, abilities into their slots,
/// and bonuses, packs, power-ups and the garage's vehicle where they belong. Every change is saved in the loadout.
class StuffManager : public Component, public Singleton<StuffManager, Lookup::Search> {
public:
    /// The power-ups running now, in the order that they were switched on.
    static std::vector<Ref<GameItemPowerUp>>& ActivePowerUps();

    /// Loads the loadout and puts it on. Returns whether one was stored.
    bool Init();

    /// Puts the item on, or takes it off again unless `equipOnly`. Without an item it only counts the clothes' bonuses.
    void EquipItem(Ref<GameItem> item, bool equipOnly);
    /// Whether a newly given item goes straight onto the player.
    bool CanEquipInstantly(const GameItem& item, bool onBuy) const;
    bool AlredyEquiped(const GameItem& item) const;
    /// With the loadout's key that holds it, if any.
    bool AlredyEquiped(const GameItem& item, std::string& key) const;

    void EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool equipOnly);
    void UnequipWeapon(const std::string& slotKey);
    bool WeaponSlotIsEmpty(int slotIndex) const;

    void EquipSkin(Ref<GameItemSkin> skin, bool withoutUpdate);
    void UnequipSkin(Ref<GameItemSkin> skin, bool withAbility, bool withoutUpdate);
    /// The skins that the item would push out of its other slots; one may come more than once.
    std::vector<Ref<GameItem>> GetSkinConflicts(const GameItem& item) const;
    bool SkinSlotIsEmpty(SkinSlot slot) const { return IDInSkinSlot(slot) == GameItem::kNoItem; }
    int IDInSkinSlot(SkinSlot slot) const;
    Ref<GameItem> ItemInSkinSlot(SkinSlot slot) const;

    void EquipAbility(GameItemAbility& abilityItem, int slotIndex);
    void UnequipAbility(GameItemAbility& abilityItem, bool withSkin);

    /// Dresses a model from a loadout; empty arguments mean the player's model and the current loadout.
    void UpdateClothes(Ref<StuffHelper> customHelper = nullptr, const Loadout* customLoadout = nullptr);
    void UpdateAllAccesories(Ref<StuffHelper> customHelper = nullptr, const Loadout* customLoadout = nullptr);
    /// What the clothes add to the stats.
    static void CalculateBonusStats(UpgradeList& upgradeValues);

    /// The default hero's model and ragdoll.
    static Ref<StuffHelper> CurrentHelper();
    static Ref<StuffHelper> CurrentHelperRagdoll();

private:
    void OnDestroy() override;

    void EquipAll();
    void RefreshPlayer();
    static void RefreshShop();
    void RedressPlayer(bool withRagdoll);

    void ProceedWeapon(GameItem& item, bool equipOnly);
    void ProceedPatronContainer(GameItem& item);
    void ProceedSkin(GameItem& item, bool equipOnly);
    void ProceedAbility(GameItem& item);
    void ProceedPack(GameItem& item);
    void ProceedBonus(GameItem& item);
    void ProceedPowerUp(GameItem& item, bool equipOnly);
    void ProceedVehicle(GameItem& item);
};

}  // namespace Game
