#pragma once

#include <boost/describe/enum.hpp>

#include "game/game.h"

namespace Game {

BOOST_DEFINE_ENUM_CLASS(HelpfullAdsType, None, Heal, Time, Stamina, VehicleRepair, Money, Ammo, FreeMoney, FreeGems)

/// How an advert ended.
enum class AdsResult { Failed, Skipped, Finished };

/// One kind of help that the helpful-advert manager can offer, and what it does once its advert has paid.
class HelpfulAds : public Component {
public:
    std::string Message;  ///< The offer's question.

    virtual HelpfullAdsType HelpType() const { return HelpfullAdsType::None; }
    virtual void HelpAccepted() {}
};

/// Gives back a share of the player's health.
class HealingAds : public HelpfulAds {
public:
    float HealProcent = 0.25f;  ///< Of his maximum health.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Heal; }
    void HelpAccepted() override;
};

/// Adds a share of the running quest's time.
class TimeAds : public HelpfulAds {
public:
    float ProcentTime = 0.25f;  ///< Of the quest's whole time.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Time; }
    void HelpAccepted() override;
};

/// Gives back a share of the player's stamina.
class SecondBreathAds : public HelpfulAds {
public:
    float RecoveryProcent = 0.5f;  ///< Of his maximum stamina.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Stamina; }
    void HelpAccepted() override;
};

/// Mends the vehicle that the player drove last.
class RepairAds : public HelpfulAds {
public:
    float RepairProcent = 0.5f;  ///< Of its maximum health.

    HelpfullAdsType HelpType() const override { return HelpfullAdsType::VehicleRepair; }
    void HelpAccepted() override;
};

/// Money, or gems, for an advert. One scene may hold several, each serving its own kind.
class MoneyAds : public HelpfulAds {
public:
    int AddedMoney = 300;
    HelpfullAdsType AdsType = HelpfullAdsType::Money;
    bool ByGems = false;  ///< Pays gems instead of money.

    HelpfullAdsType HelpType() const override { return AdsType; }
    void HelpAccepted() override;
};

/// A stack of ammunition for the weapon in hand.
class AmmoAds : public HelpfulAds {
public:
    HelpfullAdsType HelpType() const override { return HelpfullAdsType::Ammo; }
    void HelpAccepted() override;
};

}  // namespace Game
