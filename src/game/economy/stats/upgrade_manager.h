#pragma once

#include "game/core/singleton.h"
#include "game/economy/stats_list.h"

namespace Engine::Ui {
class Image;
class Slider;
}  // namespace Engine::Ui

namespace Game {

/// The tabs of the upgrade screen.
enum class PanelsList { none = -1, MeleeWeapon, RangeWeapon, Fly, Personage, Car, Defence, Special };

struct UpgradePanel {
    PanelsList type = PanelsList::none;
    Ref<Object> OnState, OffState;
};

/// The button and the level bar of one stat.
class UpgradeElement : public Component {
public:
    PanelsList panel = PanelsList::none;
    StatsList stat = StatsList::none;
    Ref<Ui::Image> ButtonImage;  ///< Dimmed while the stat cannot be raised.
    Ref<Ui::Slider> progressBar;

    bool IsCanRaise() const;
    void Upgrade();
    /// Selects its tab.
    void SwitchButton();
    void UpdateButtonImage();

private:
    void OnEnable() override { UpdateButtonImage(); }
    void OnStart() override;
};

/// The upgrade screen, where the points from level-ups buy stat levels.
class UpgradeManager : public Component, public Singleton<UpgradeManager, Lookup::Search> {
public:
    std::vector<UpgradePanel> Panels;
    /// The player's level needed to raise a stat from each of its six levels; empty for no gates.
    std::vector<int> LevelPerStatLevel;

    bool EnoughLevelForStatUping(const UpgradeElement& element) const;
    void Upgrade(UpgradeElement& element);
    void UpgradeStat(UpgradeElement& element) { Upgrade(element); }
    void SwitchBackground(PanelsList tab);

private:
    void OnCreate() override { RegisterInstance(); }
};

}  // namespace Game
