#pragma once

#include "game/core/profile/player_info_manager.h"

namespace Engine::Ui {
class Image;
class Slider;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// Shows one of the player's counters, and again whenever it changes, also while hidden.
class PlayerInfoDisplayBase : public Component {
public:
    int InfoValue = 0;  ///< The last value shown.

    virtual PlayerInfoType GetInfoType() const = 0;
    virtual void Display() = 0;
    void OnChangeValue(int newValue);

protected:
    void OnCreate() override;
};

/// `BeforeText` and the value.
class PlayerIntInfoDisplay : public PlayerInfoDisplayBase {
public:
    PlayerInfoType InfoType = PlayerInfoType::Money;
    Ref<Ui::Text> TextLink;
    std::string BeforeText;

    PlayerInfoType GetInfoType() const override { return InfoType; }
    void Display() override;
};

/// "value/need" towards the next level, and a slider of the same.
class PlayerExperienceDisplay : public PlayerInfoDisplayBase {
public:
    Ref<Ui::Text> TextLink;
    Ref<Ui::Slider> SliderLink;

    PlayerInfoType GetInfoType() const override { return PlayerInfoType::Experience; }
    void Display() override;

protected:
    int need = 0;  ///< Of the next level, when last shown.
};

/// The shop's VIP badge of the player's VIP level; nothing at level 0.
class PlayerVipLevelDisplay : public PlayerInfoDisplayBase {
public:
    Ref<Ui::Image> ImageLink;

    PlayerInfoType GetInfoType() const override { return PlayerInfoType::VipLvL; }
    void Display() override;
};

/// Shows its object exactly while the player has upgrade points to spend.
class LevelUpedButton : public Component {
public:
    void Activator(int upgradePoints);

private:
    void OnCreate() override;
};

}  // namespace Game
