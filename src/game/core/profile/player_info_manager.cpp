/*
 * Holds the player's counters in memory and writes them through to the profile, with money and
 * gems also copied to plain storage entries. A change is clamped by its counter, stored, and then
 * announced to the listeners with the new value. Two of those listeners belong to the manager
 * itself and add what came in to the totals of received gems and money. Loading fills the counters
 * from the profile first and then lets the plain copies overrule it.
 */
#include "game/core/profile/player_info_manager.h"

#include <algorithm>

#include "engine/storage/storage.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/base_profile.h"
#include "game/core/session/constants.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

using enum PlayerInfoType;

constexpr auto SavedInfoSubstring = "PlayerInfo";
constexpr auto kPlainMoneyKey = "Money";
constexpr auto kPlainGemsKey = "Gems";

/// Counters without a row have the default rules.
constexpr std::pair<PlayerInfoType, InfoItem::Rules> ItemDefaultValues[] = {
    {Money, {.maxValue = PlayerInfoManager::MoneyMaxValue, .vipMultipler = PlayerInfoManager::MoneyVipMultipler}},
    {Experience, {.vipMultipler = PlayerInfoManager::ExpVipMultipler}},
    {LvL, {.start = 1, .minValue = 1, .maxValue = PlayerInfoManager::LevelMaxValue}},
    {VipLvL, {.maxValue = PlayerInfoManager::VipLvLmaxValue}},
    {TotalSpentMoney, {.minValue = -InfoItem::UniversalMaxValue, .vipMultipler = 0}},
};

// ClearPlayerInfo leaves these entries alone. AllReceivedGems has to be among them, since the gems
// are refilled from it.
constexpr PlayerInfoType NotClearedInfo[] = {AllReceivedGems, TotalReceivedMoney, TotalSpentMoney, TotalTimeInGame};

InfoItem::Rules RulesOf(PlayerInfoType type) {
    for (const auto& [counter, rules] : ItemDefaultValues) {
        if (counter == type) return rules;
    }
    return {};
}

// Money gives "MoneyPlayerInfo", which keeps the profile entry apart from the plain one, "Money".
std::string KeyOf(PlayerInfoType type) { return EnumName(type) + SavedInfoSubstring; }

bool IsCity(const Scene& scene) { return scene.Name() == EnumName(Constants::Scenes::Environment); }
bool IsMenuOrCity(const Scene& scene) { return IsCity(scene) || scene.Name() == EnumName(Constants::Scenes::Menu); }

}  // namespace

void PlayerInfoManager::ClearPlayerInfo() {
    // Without a live manager only the stored entries are reset, and the next one reads them when
    // it is created.
    const Ref<PlayerInfoManager> live = Instance();
    // The reload below must not lose what the totals have not saved yet.
    if (live) live->SaveAllInfoValues();

    for (const auto& [type, name] : kEnumerators<PlayerInfoType>) {
        if (!std::ranges::count(NotClearedInfo, type)) BaseProfile::ClearValue(KeyOf(type));
    }
    // Loading prefers the plain copies, so an old amount left here would undo the reset.
    Storage::SetInt(kPlainMoneyKey, 0);
    // A player who received 120 gems and has 30 left starts again with 120.
    const int refilledGems = BaseProfile::ResolveValue(KeyOf(AllReceivedGems), 0);
    BaseProfile::StoreValue(refilledGems, KeyOf(PlayerInfoType::Gems));
    Storage::SetInt(kPlainGemsKey, refilledGems);
    // The counters in memory still hold the old values, and the next save would write them back.
    if (live) live->InitInfoDictionary();
}

void PlayerInfoManager::StorePlainMoney() { Storage::SetInt(kPlainMoneyKey, Money()); }

void PlayerInfoManager::StorePlainGems() { Storage::SetInt(kPlainGemsKey, Gems()); }

void PlayerInfoManager::SetInfoValue(PlayerInfoType type, int value) {
    InfoItems.at(type).SetValue(value);
    SaveAndAnnounce(type);
}

// With `useVip`, 100 money at VIP level 3 becomes 130. The bonus scales a negative amount too, so
// -100 would take away 130.
void PlayerInfoManager::ChangeInfoValue(PlayerInfoType type, int amount, bool useVip) {
    InfoItems.at(type).ChangeCurrentValue(amount, useVip ? GetInfoValue(VipLvL) : 0);
    SaveAndAnnounce(type);
}

float PlayerInfoManager::GetVipMult(PlayerInfoType type) const {
    return InfoItems.at(type).GetVipMult() * GetInfoValue(VipLvL);
}

// Writes the profile entries only; the plain copies are kept up by SaveAndAnnounce.
void PlayerInfoManager::SaveAllInfoValues() {
    if (!IsInstance()) return;
    for (const auto& [type, item] : InfoItems) BaseProfile::StoreValue(item.Value(), KeyOf(type));
}

void PlayerInfoManager::OnCreate() {
    // An object that fails to register neither subscribes nor loads, so its map of counters stays
    // empty.
    if (!RegisterForWholeRun()) return;
    Scenes::Loaded().Add(this, &PlayerInfoManager::OnSceneLoaded);
    Scenes::Unloaded().Add(this, &PlayerInfoManager::OnSceneUnloaded);
    InitInfoDictionary();
}

void PlayerInfoManager::OnApplicationPause(bool paused) {
    if (paused) SaveAllInfoValues();
}

void PlayerInfoManager::OnApplicationQuit() {
    const Ref<PlayerManager> heroes = PlayerManager::InstanceIfAny();
    if (heroes && heroes->DefaultWeaponController()) heroes->DefaultWeaponController()->Deinitialization();
    SaveAllInfoValues();
}

void PlayerInfoManager::OnSceneLoaded(Scene& scene, LoadMode) {
    if (!IsMenuOrCity(scene)) return;
    ListenOnce(PlayerInfoType::Gems, &PlayerInfoManager::SaveRecievedGems);
    ListenOnce(PlayerInfoType::Money, &PlayerInfoManager::AddReceivedMoney);
    if (const Ref<UIGame> screen = UIGame::Instance(); screen && IsCity(scene)) {
        screen->OnPausePanelOpen.Add(this, &PlayerInfoManager::SaveAllInfoValues);
    }
}

void PlayerInfoManager::OnSceneUnloaded(Scene& scene) {
    if (!IsMenuOrCity(scene)) return;
    // This drops the manager's own two listeners as well. Until OnSceneLoaded adds them again,
    // gems and money that come in do not reach the totals.
    for (auto& [type, listeners] : infoEvents) listeners.Clear();
    SaveAllInfoValues();
}

void PlayerInfoManager::InitInfoDictionary() {
    // Every counter is there before any is read.
    for (const auto& [type, name] : kEnumerators<PlayerInfoType>) InfoItems[type] = InfoItem(RulesOf(type));
    constexpr std::pair<PlayerInfoType, const char*> kPlainCopies[] = {{PlayerInfoType::Money, kPlainMoneyKey},
                                                                       {PlayerInfoType::Gems, kPlainGemsKey}};
    for (auto& [type, item] : InfoItems) {
        // A counter that cannot be read falls back on its plain copy where it has one.
        const auto copy = std::ranges::find(kPlainCopies, type, &std::pair<PlayerInfoType, const char*>::first);
        const int fallback =
            copy == std::end(kPlainCopies) ? item.Value() : Storage::GetInt(copy->second, item.Value());
        // SetValue clamps what was stored: a level of 99 loads as 50, and one of 0 as 1.
        item.SetValue(BaseProfile::ResolveValue(KeyOf(type), fallback));
    }
    // The plain entries follow every change, so after a crash they are the newer; but one beyond the counter's range
    // was never written by it.
    for (const auto& [type, key] : kPlainCopies) {
        InfoItem& counter = InfoItems.at(type);
        // With 500 in the profile and 450 in the plain entry, 450 wins. A missing plain entry
        // gives the counter's own value and changes nothing.
        const int copy = Storage::GetInt(key, counter.Value());
        if (copy >= counter.GetMinValue() && copy <= counter.GetMaxValue()) {
            counter.SetValue(copy);
        } else {
            Storage::ReportDamage(key, fmt::format("The saved value {} is {}, beyond the counter's range; {} is kept",
                                                   key, copy, KeyOf(type)));
        }
    }
}

void PlayerInfoManager::SaveAndAnnounce(PlayerInfoType type) {
    // Every change, a fall as much as a rise, is stored at once: the frame's writes reach the disk together at its
    // end, so a kill between two saves can neither refund what was spent nor take back what was earned.
    const InfoItem& item = InfoItems.at(type);
    BaseProfile::StoreValue(item.Value(), KeyOf(type));
    if (type == PlayerInfoType::Money) StorePlainMoney();
    if (type == PlayerInfoType::Gems) StorePlainGems();
    // Listeners run last, when the new value is already stored. The manager's own ones come back
    // into this method for a total, which has no listener of theirs, so the nesting ends there.
    infoEvents[type](item.Value());
}

// The check matters when a second menu or city loads before the listeners are cleared: a double
// registration would count each receipt twice.
void PlayerInfoManager::ListenOnce(PlayerInfoType type, void (PlayerInfoManager::*listener)(int)) {
    if (!infoEvents[type].Has(this, listener)) AddOnValueChangedEvent(type, this, listener);
}

void PlayerInfoManager::SaveRecievedGems(int) {
    // The argument is the new balance, so the amount comes from the counter. Going from 40 gems to
    // 100 adds 60 to the total; going down to 10 adds nothing.
    const int change = InfoItems.at(PlayerInfoType::Gems).GetLastValueChange();
    if (change > 0) ChangeInfoValue(AllReceivedGems, change);
}

void PlayerInfoManager::AddReceivedMoney(int) {
    const int change = InfoItems.at(PlayerInfoType::Money).GetLastValueChange();
    // The change already contains any VIP bonus, so it is passed on without `useVip`: 100 money
    // that became 130 adds 130.
    if (change >= 0) ChangeInfoValue(PlayerInfoType::TotalReceivedMoney, change);
}

}  // namespace Game
