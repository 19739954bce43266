#pragma once

#include "game/game.h"

namespace Engine::Ui {
class Text;
}

namespace Game {

/// The offer of a pickup zone: a short countdown and then a rewarded advert, whose grant delivers the pickup. The
/// weapon and the mounts may be paid for instead.
class ShowPickUpAd : public Component {
public:
    static constexpr int kPrice = 200;    ///< In money or gems, instead of the advert.
    static constexpr int kCountFrom = 3;  ///< Seconds shown before the advert.
    static constexpr auto kNotEnoughCash = "Not enough cash \n Watch a Video AD to get <color=yellow>1000 CASH</color>";
    static constexpr auto kNotEnoughGems = "Not enough gems \n Watch a Video AD to get <color=yellow>100 GEMS</color>";
    static constexpr auto kCountDownPrompt = "Advert in ";

    // What the zone offers; the first one set counts.
    bool isCash = false, isDiamond = false, isGun = false, isDragon = false, isDinosaur = false, isHorse = false;

    Ref<Ui::Text> description;
    Ref<Ui::Text> countDownText;
    Ref<Object> buyWithCoinsBtn, buyWithGemsBtn, skipAdBtn;
    int count = 5;  ///< Seconds left.

    void ShowRewardAd();
    void BuyWithCoins();
    void BuyWithGems();
    /// An interstitial instead, without the loading overlay.
    void ShowAD();
    /// Forgets every kind and every pickup request, before a zone sets its own.
    void DisableAll();

private:
    void OnEnable() override;
    void OnDisable() override { StopCountDown(); }
    void SetUp();
    void ShowButtons(bool skip, bool coins, bool gems);
    /// Whether a purse holding that much pays the price, and if not, tells the player.
    bool CanPay(int purse, const Ref<Object>& button, const char* shortfall);
    Routine CountDown();
    void StopCountDown() { StopAllRoutines(); }
    void RequestRewarded();
    void Close() { Host().SetActive(false); }
};

}  // namespace Game
