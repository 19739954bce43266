#pragma once

#include <boost/describe/enum.hpp>
#include <map>

#include "game/core/profile/info_item.h"
#include "game/core/singleton.h"

namespace Game {

/// The names are keys in the profile.
BOOST_DEFINE_ENUM_CLASS(PlayerInfoType, Money, Gems, Experience, LvL, VipLvL, UpgradePoints, AllReceivedGems,
                        TotalReceivedMoney, TotalSpentMoney, TotalTimeInGame)

/// Keeps the player's counters for the whole run. A counter is saved once it has risen far enough, and all are on
/// pausing, quitting and leaving the menu or the city. Leaving those scenes also drops every listener.
class PlayerInfoManager : public Component, public Singleton<PlayerInfoManager> {
public:
    static constexpr int MoneyMaxValue = 2'147'000'000;
    static constexpr int VipLvLmaxValue = 10;
    static constexpr int LevelMaxValue = 50;
    static constexpr float MoneyVipMultipler = 10;  ///< Percent per VIP level.
    static constexpr float ExpVipMultipler = 20;    ///< Percent per VIP level.

    /// Its listeners get the counter's new value.
    using OnInfoValueChanged = Event<int>;

    static int Money() { return Read(PlayerInfoType::Money); }
    static int Gems() { return Read(PlayerInfoType::Gems); }
    static int Experience() { return Read(PlayerInfoType::Experience); }
    static int Level() { return Read(PlayerInfoType::LvL); }
    static int VipLevel() { return Read(PlayerInfoType::VipLvL); }
    static int UpgradePoints() { return Read(PlayerInfoType::UpgradePoints); }
    static int AllRecievedGems() { return Read(PlayerInfoType::AllReceivedGems); }
    static int TotalReceivedMoney() { return Read(PlayerInfoType::TotalReceivedMoney); }
    static int TotalSpentMoney() { return Read(PlayerInfoType::TotalSpentMoney); }
    static int TotalTimeInGame() { return Read(PlayerInfoType::TotalTimeInGame); }

    static void SetMoney(int value) { Write(PlayerInfoType::Money, value); }
    static void SetGems(int value) { Write(PlayerInfoType::Gems, value); }
    static void SetExperience(int value) { Write(PlayerInfoType::Experience, value); }
    static void SetLevel(int value) { Write(PlayerInfoType::LvL, value); }
    static void SetVipLevel(int value) { Write(PlayerInfoType::VipLvL, value); }
    static void SetUpgradePoints(int value) { Write(PlayerInfoType::UpgradePoints, value); }
    static void SetAllRecievedGems(int value) { Write(PlayerInfoType::AllReceivedGems, value); }
    static void SetTotalReceivedMoney(int value) { Write(PlayerInfoType::TotalReceivedMoney, value); }
    static void SetTotalSpentMoney(int value) { Write(PlayerInfoType::TotalSpentMoney, value); }
    static void SetTotalTimeInGame(int value) { Write(PlayerInfoType::TotalTimeInGame, value); }

    /// Starts the counters afresh but for the totals; every gem ever received comes back. No listener is called.
    static void ClearPlayerInfo();
    /// Writes the money to the plain storage entry "Money". Every change of that counter does so by itself.
    static void StorePlainMoney();
    /// The same for the gems and "Gems".
    static void StorePlainGems();

    int GetInfoValue(PlayerInfoType type) const { return InfoItems.at(type).Value(); }
    /// Clamps to the counter's range.
    void SetInfoValue(PlayerInfoType type, int value);
    void ChangeInfoValue(PlayerInfoType type, int amount, bool useVip = false);
    /// The bonus in percent at the current VIP level.
    float GetVipMult(PlayerInfoType type) const;
    int GetMaxValue(PlayerInfoType type) const { return InfoItems.at(type).GetMaxValue(); }
    /// Callers pass minus the amount spent.
    void AddSpendMoney(int amount) { ChangeInfoValue(PlayerInfoType::TotalSpentMoney, amount); }
    void SaveAllInfoValues();

    /// `AddOnValueChangedEvent(PlayerInfoType::Gems, this, &Purse::Show)`, or with a lambda for the member function.
    template <class Owner, class Listener>
    void AddOnValueChangedEvent(PlayerInfoType type, Owner owner, Listener listener) {
        infoEvents[type].Add(owner, std::move(listener));
    }

private:
    static int Read(PlayerInfoType type) { return Instance()->GetInfoValue(type); }
    static void Write(PlayerInfoType type, int value) { Instance()->SetInfoValue(type, value); }

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnSceneLoaded(Scene& scene, LoadMode mode);
    void OnSceneUnloaded(Scene& scene);

    void InitInfoDictionary();
    void SaveAndAnnounce(PlayerInfoType type);
    void ListenOnce(PlayerInfoType type, void (PlayerInfoManager::*listener)(int));
    void SaveRecievedGems(int gems);
    void AddReceivedMoney(int money);

    std::map<PlayerInfoType, InfoItem> InfoItems;
    std::map<PlayerInfoType, OnInfoValueChanged> infoEvents;
};

}  // namespace Game
