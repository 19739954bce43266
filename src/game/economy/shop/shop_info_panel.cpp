/*
 * Fills the shop's info panel for the selected item and explains why a locked item is locked.
 * `ShowItemInfo` picks the panel whose kind matches the item, or the default one, lets that
 * panel's `ShowInfo` write its texts and sliders, and then has `CheckBlocked` compare the item's
 * demands with the player's levels. Each specialised `ShowInfo` runs the base one first, so the
 * common texts are filled even when the item turns out to be of the wrong class. Lookups made
 * while showing an item are kept, so that the jump methods can later open the entry that sells its
 * ammunition or VIP level.
 */
#include "game/economy/shop/shop_info_panel.h"

#include "engine/serial/enum_names.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/defence.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/power_up_items.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/stat_view.h"

namespace Game {
namespace {

constexpr auto kAmmoTypeLabel = "Ammunition: ";
constexpr auto kAmountLabel = "You have: ";
constexpr auto kDefenceIgnorenceLabel = "Armour piercing: ";
constexpr auto kDamageTypeLabel = "Damage: ";

// A panel may leave any of its texts unset; a null one is skipped here, so callers need no checks
// of their own.
void SetText(const Ref<Ui::Text>& text, std::string value) {
    if (text) text->Value = std::move(value);
}

void SetSlider(const Ref<Ui::Slider>& slider, float highest, float value) {
    if (!slider) return;
    // The range goes first, so that the value is set against this item's range and not the one
    // left by the item shown before.
    slider->SetRange(0, highest);
    slider->SetValue(value);
}

std::string DamageTypeName(DamageType type) {
    switch (type) {
        case DamageType::Instant: return "Instant";
        case DamageType::MeleeHit: return "Melee";
        case DamageType::Bullet: return "Bullet";
        case DamageType::Explosion: return "Explosion";
        case DamageType::Water: return "Water";
        case DamageType::Collision: return "Impact";
        case DamageType::Energy: return "Energy";
        case DamageType::Bubble: return "Bubble";
        case DamageType::Net: return "Net";
        case DamageType::Ballon: return "Balloon";
    }
    // A value without a case above falls out of the switch and is shown as its number.
    return std::to_string(static_cast<int>(type));
}

Color RequirementColor(bool satisfied) {
    const Ref<ShopInfoPanelManager> panels = ShopInfoPanelManager::Instance();
    // The colours are set on the manager, which is known only after its `Init`; until then these
    // match its defaults.
    if (!panels) return satisfied ? Colors::White : Colors::Red;
    return satisfied ? panels->ReqSatisfiedColor : panels->ReqNotSatisfiedColor;
}

}  // namespace

void ShopInfoPanel::ShowInfo(GameItem& incItem) {
    const ShopVariables& shop = incItem.ShopVariables;
    SetText(ItemName, shop.Name);
    SetText(Description, shop.Description);
    SetText(LvlRequirement, std::to_string(shop.playerLvl));
    SetText(VipRequirement, std::to_string(shop.VipLvl));
    // A level equal to the demand is enough: an item for level 5 shows as satisfied at level 5 and
    // as not satisfied at level 4.
    if (LvlRequirement) LvlRequirement->Color = RequirementColor(shop.playerLvl <= PlayerInfoManager::Level());
    if (VipRequirement) VipRequirement->Color = RequirementColor(shop.VipLvl <= PlayerInfoManager::VipLevel());
}

void ShopInfoPanelAmmo::ShowInfo(GameItem& incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    const auto* ammo = dynamic_cast<const GameItemAmmo*>(&incItem);
    if (!ammo) {
        Log::Warning("Пытался показать инфо о патронах для неизвестного типа предмета.");
        return;
    }
    SetText(AmmoTypeText, kAmmoTypeLabel + EnumName(ammo->AmmoType));
    SetText(CurrAmmoAmountText, kAmountLabel + std::to_string(ShopManager::Instance()->GetBIValue(ammo->ID, false)));
}

void ShopInfoPanelPowerUp::ShowInfo(GameItem& incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&incItem);
    if (!powerUp) {
        Log::Warning("Пытался показать инфо PowerUp'а для неизвестного типа предмета.");
        return;
    }
    // The price kind selects the table of counts, because gem and coin items are counted apart.
    const int owned = ShopManager::Instance()->GetBIValue(powerUp->ID, powerUp->ShopVariables.gemPrice);
    // The full length of the bar is the time of all the owned pieces together: with a duration of
    // 60 and 3 owned it runs from 0 to 180.
    SetSlider(RemainingTimeSlider, static_cast<float>(powerUp->Duration * owned),
              static_cast<float>(powerUp->RemainingDuration()));
    SetSlider(RemainingCooldownSlider, static_cast<float>(powerUp->Cooldawn),
              static_cast<float>(powerUp->RemainingCooldawn()));
}

void ShopInfoPanelSkin::ShowInfo(GameItem& incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    const auto* clothes = dynamic_cast<const GameItemClothes*>(&incItem);
    if (!clothes) {
        Log::Warning("Пытался показать инфо о скине для неизвестного типа предмета.");
        return;
    }
    if (!m_StatViewHolder) return;
    // Rows of the item shown before are cleared from the last to the first, so the indexes still
    // to come stay valid even if a child leaves the list.
    for (int i = m_StatViewHolder->ChildCount() - 1; i >= 0; --i) {
        Object& row = m_StatViewHolder->Child(i);
        // It goes at the end of the frame; hidden, it leaves the layout to the new rows at once.
        row.SetActive(false);
        row.Destroy();
    }
    for (const StatAttribute& attribute : clothes->StatAttributes) {
        if (!m_StatViewPrefab) break;
        const Ref<StatView> view = m_StatViewPrefab.Instantiate(*m_StatViewHolder).Get<StatView>();
        if (!view) continue;
        // Without the definitions a row still shows its value, but gets no icon or name from here.
        if (m_StatDefenitions) {
            const StatIcon definition = m_StatDefenitions->GetDefinition(attribute.StatType);
            view->SetIcon(definition.Icon);
            view->SetNameStat(definition.ShowedName);
        }
        view->SetValue(attribute.GetStatValue);
    }
}

void ShopInfoPanelWeapons::ShowInfo(GameItem& incItem) {
    ShopInfoPanel::ShowInfo(incItem);
    const auto* item = dynamic_cast<const GameItemWeapon*>(&incItem);
    // Null covers three cases with one warning: the item is not a weapon item, it has no weapon
    // set, or that object carries no `Weapon`.
    const Ref<Weapon> weapon = item && item->Weapon ? item->Weapon.Get<Weapon>() : nullptr;
    if (!weapon) {
        Log::Warning("Пытался показать инфо оружия для неизвестного типа предмета.");
        return;
    }
    const float maxDamage = *GameItemWeapon::maxDamage;
    // Damage above the common maximum is cut to it, so the strongest weapons fill the bar and go
    // no further.
    SetSlider(DamageSlider, maxDamage, std::min(weapon->Damage, maxDamage));
    const float quickest = *GameItemWeapon::minAttackDelay;
    // Delays are turned into rates so that a faster weapon gets a longer bar: with a quickest
    // delay of 0.1 and a weapon delay of 0.5, the bar shows 2 out of 10. Both must be above zero,
    // or the division would fail to give a usable rate.
    if (quickest > 0 && weapon->AttackDelay > 0) SetSlider(AttackSpeedSlider, 1 / quickest, 1 / weapon->AttackDelay);
    // The stored value is a fraction, so 0.25 reads as 25%.
    SetText(DefenceIgnorenceText,
            fmt::format("{}{}%", kDefenceIgnorenceLabel, RoundToInt(weapon->DefenceIgnorence * 100)));
    SetText(DamageTypeText, kDamageTypeLabel + DamageTypeName(weapon->WeaponDamageType));

    const bool usesAmmo = weapon->AmmoType != AmmoTypes::None;
    if (AmmoTypeContainer) AmmoTypeContainer->SetActive(usesAmmo);
    if (!usesAmmo) return;
    SetText(AmmoTypeText, kAmmoTypeLabel + EnumName(weapon->AmmoType));
    const ItemParameter kind = weapon->AmmoType;
    // The lookup also fills `ammoCategory` and `ammoShopItem`, which `JumpToAmmoBuying` uses. Both
    // are empty when the shop lists no such ammunition, and the jump then does nothing.
    const Ref<GameItemAmmo> ammo = ShopManager::Instance()->GetShopItemByType<GameItemAmmo>(
        ItemsTypes::PatronContainer, std::span(&kind, 1), ammoCategory, ammoShopItem);
    if (ammo && AmmoTypeImage) AmmoTypeImage->Sprite = ammo->ShopVariables.ItemIcon;
}

void ShopInfoPanelWeapons::JumpToAmmoBuying() {
    // Local copies are needed because the category change can show another item, and `ShowInfo`
    // may then refill both fields before the entry is selected.
    const Ref<ShopCategory> category = ammoCategory;
    const Ref<ShopItem> entry = ammoShopItem;
    if (!category || !entry) return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    shop->ChangeCategory(*category);
    shop->SelectItem(*entry);
}

Ref<ShopInfoPanelManager> ShopInfoPanelManager::Instance() { return *instance; }

void ShopInfoPanelManager::Init() {
    if (std::exchange(inited, true)) return;
    *instance = *this;
    // Panels are hidden before the default one is shown, since the default may itself be in this
    // list.
    for (const Ref<ShopInfoPanel>& panel : InfoPanelsPrefabs) {
        if (panel) panel->Host().SetActive(false);
    }
    ShowPanel(DefaultInfoPanelPrefab);
}

// The old panel is hidden before the new one is shown, which also works when both are the same. A
// null panel leaves nothing on screen.
void ShopInfoPanelManager::ShowPanel(Ref<ShopInfoPanel> panel) {
    if (currPanelGO) currPanelGO->SetActive(false);
    currInfoPanel = panel;
    currPanelGO = panel ? Ref<Object>(panel->Host()) : nullptr;
    if (currPanelGO) currPanelGO->SetActive(true);
}

void ShopInfoPanelManager::ShowItemInfo(GameItem& item, bool isAvailable) {
    // The open panel is kept while the kind stays the same. For a new kind the first match in the
    // list wins, so a second panel of the same kind would not be reached.
    if (!currInfoPanel || currInfoPanel->Type != item.Type) {
        Ref<ShopInfoPanel> wanted = DefaultInfoPanelPrefab;
        for (const Ref<ShopInfoPanel>& panel : InfoPanelsPrefabs) {
            if (panel && panel->Type == item.Type) {
                wanted = panel;
                break;
            }
        }
        ShowPanel(wanted);
    }
    // This must follow `ShowPanel`, which sets the panel that is filled here.
    if (currInfoPanel) currInfoPanel->ShowInfo(item);
    CheckBlocked(item, isAvailable);
}

void ShopInfoPanelManager::CheckBlocked(const GameItem& item, bool isAvailable) {
    if (isAvailable) {
        if (BlockedItemPanel) BlockedItemPanel->SetActive(false);
        return;
    }
    const ShopVariables& shop = item.ShopVariables;
    const bool vipBlocks = shop.VipLvl > PlayerInfoManager::VipLevel();
    // The old jump target is dropped first, so an item held back by the player's level alone does
    // not leave `JumpToVIP` pointing at an earlier item's VIP entry.
    currentItemCategory = nullptr;
    currentShopItem = nullptr;
    Ref<GameItemBonus> vip;
    if (vipBlocks) {
        // The lookup matches the bonus kind and the exact VIP level asked for, not merely one high
        // enough.
        const std::array<ItemParameter, 2> wanted{BonusTypes::VIP, shop.VipLvl};
        vip = ShopManager::Instance()->GetShopItemByType<GameItemBonus>(ItemsTypes::Bonus, wanted, currentItemCategory,
                                                                        currentShopItem);
    }
    if (VIPImage) {
        VIPImage->Host().SetActive(static_cast<bool>(vip));
        if (vip) VIPImage->Sprite = vip->ShopVariables.ItemIcon;
    }
    SetText(LvlText, std::to_string(shop.playerLvl));
    SetText(VipLvlText, std::to_string(shop.VipLvl));
    const bool levelBlocks = shop.playerLvl > PlayerInfoManager::Level();
    if (LvlBlock) LvlBlock->SetActive(levelBlocks);
    if (VipBlock) VipBlock->SetActive(vipBlocks);
    // An item can be unavailable for other reasons, such as being owned already; then neither
    // cause holds and the panel stays hidden. For an item of level 5 and VIP 2, a player of level
    // 6 and VIP 1 sees the panel with only the VIP line.
    if (BlockedItemPanel) BlockedItemPanel->SetActive(vipBlocks || levelBlocks);
}

void ShopInfoPanelManager::JumpToVIP() {
    // Changing the category selects its first item, which checks the blocked panel again and forgets these.
    const Ref<ShopCategory> category = currentItemCategory;
    const Ref<ShopItem> entry = currentShopItem;
    if (!category || !entry) return;
    const Ref<ShopManager> shop = ShopManager::Instance();
    shop->ChangeCategory(*category);
    shop->SelectItem(*entry);
}

}  // namespace Game
