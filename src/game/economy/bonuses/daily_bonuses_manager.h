#pragma once

#include <cstdint>

#include "engine/ui/sprite.h"
#include "game/core/singleton.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

class GameItem;

/// One day's gift of the cycle.
struct DailyBonus {
    Ui::Sprite Icon;          ///< While it is still to come.
    Ui::Sprite ReceivedIcon;  ///< Once it was collected.
    int Money = 0;
    int Gems = 0;
    Ref<GameItem> Item;  ///< Optional.
};

/// One day's button in the list.
class DailyBonusUIButton : public Component {
public:
    int BonusID = 0;  ///< The gift's place in the cycle.
    Ref<Ui::Image> Image;
    Ref<Ui::Image> m_Checkmark;  ///< Shown once the day was collected.

    void OnClick();
    void BonusViewState(bool gained);
};

/// One line of what a gift holds.
class BonusInfoPrimitive : public Component {
public:
    Ref<Ui::Image> IconImage;
    Ref<Ui::Text> InfoText;
};

/// Once a calendar day the next gift of a cycle: the first start of the city on a new day opens a list of the days,
/// today's selected, and collecting pays it and moves the cycle on. Missed days neither reset nor skip it.
class DailyBonusesManager : public Component, public Singleton<DailyBonusesManager, Lookup::Search> {
public:
    static constexpr auto bonusReceivingTimeKey = "BonusReceiving";
    static constexpr auto currentBonusIndexKey = "BonusIndex";
    static constexpr auto kMoneyLabel = "Money: ";

    std::vector<DailyBonus> Bonuses;  ///< Day 1 first.
    Ref<Object> BonusesPanel;         ///< What shows and hides.
    Ref<Object> BonusListRect;        ///< Holds the day buttons.
    Template EmptyBonus;              ///< A day's button.
    Template InfoPrimitivePrefab;     ///< A line of a gift's contents.
    Ref<Object> GetBonusButton;
    Ref<Object> ContentContainer;  ///< Holds the contents lines.

    /// Of the chosen day's button, which its row leaves room for.
    static constexpr float kSelectedScale = 1.3f;

    /// Loads once; later calls do nothing.
    void Init();
    void ShowBonusesPanel();
    void HideBonusesPanel();
    void SelectBonusUIButton(DailyBonusUIButton& button);
    /// The collect button.
    void ProceedCurrentBonus();
    void WatchVideoAd();
    const DailyBonus& GetTodayBonus() const;

    /// Whether a calendar day has begun since the last collection.
    bool SomeBonusAvailable() const;
    bool IsShown() const { return BonusesPanel && BonusesPanel->IsActiveSelf(); }
    int CurrentBonusIndex() const { return currentBonusIndex; }
    Ref<DailyBonusUIButton> Selected() const { return currentSelected; }

private:
    void OnCreate() override { Init(); }
    void OnStart() override;
    Object& Panel() const { return *BonusesPanel; }
    void GenerateBonusList();
    void ShowContents(const DailyBonus& bonus);
    /// A stored index that no longer fits the cycle counts as its first day.
    int FitIndex(int index) const;

    int currentBonusIndex = 0;            ///< The next gift to pay.
    int todayBonusIndex = 0;              ///< The gift due today, as loaded.
    std::int64_t bonusReceivingTime = 0;  ///< The local midnight of the last collection, as a file time; 0 for never.
    Ref<DailyBonusUIButton> currentSelected;
    bool inited = false;
};

/// Clears a gift's contents. Nothing shows gifts through it any more.
class BonusInfoPanelManager : public Component, public Singleton<BonusInfoPanelManager> {
public:
    Template InfoPrimitivePrefab;
    Ref<Object> GetBonusButton;
    Ref<Object> ContentContainer;

    void ShowInfo(std::span<const DailyBonus> contents, bool isAvailable);

private:
    void OnCreate() override { ReplaceInstance(); }
};

}  // namespace Game
