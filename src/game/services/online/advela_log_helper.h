/*
 * Gives advert code a list of lifecycle values and the calls that report them to analytics. A
 * caller passes a value to `LogSender`, which derives the event's name through `EventName` and
 * sends it, or passes a text of its own to `LogGAEvent`. The level calls stand apart from the enum
 * and put their text together from a name and a number. All calls are static, so no object is
 * needed.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Game {

/// The advert services' lifecycle, as analytics hears it.
enum class AdvelaEvents {
    // Values count up from 0 and serve as indexes into the table of names in the source file, so
    // the two lists must change together. A value inserted in the middle of only one list shifts
    // the events of those after it.
    Initializing,
    Initialized,
    LoadInterstitial_High_Ecpm,
    LoadInterstitial_Medium_Ecpm,
    // The text sent comes from the table, not from this identifier, so respelling it here alone
    // changes no event.
    LoadIntersitiatial_Low_Ecpm,
    ShowInterstitial_High_Ecpm,
    ShowInterstitial_Medium_Ecpm,
    ShowIntersititial_Low_Ecpm,
    Interstitial_WillDisplay_High_Ecpm,
    Interstitial_WillDisplay_Medium_Ecpm,
    Interstitial_WillDisplay_Low_Ecpm,
    Interstitial_Displayed_High_Ecpm,
    Interstilial_Displayed_Medium_Ecpm,
    Interstital_Displayed_Low_Ecpm,
    Interstitial_NoInventory_High_Ecpm,
    Interstilial_NoInventory_Medium_Ecpm,
    Interstitial_NoInventory_Low_Ecpm,
    Interstitial_Closed_High_Ecpm,
    Interstitial_Closed_Medium_Ecpm,
    Interstitial_Closed_Low_Ecpm,
    Interstitial_Loaded_High_Ecpm,
    Interstitial_Loaded_Medium_Ecpm,
    Interstitial_Loaded_Low_Ecpm,
    SmallBanner_Load_HighEcpm,
    SmallBanner_Load_MediumEcpm,
    SmallBanner_Load_LowEcpm,
    SmallBanner_Show_HighEcpm,
    SmallBanner_Show_MediumEcpm,
    SmallBanner_Show_LowEcpm,
    SmallBanner_Loaded_HighEcpm,
    SmallBannner_Loaded_MediumEcpm,
    SmallBanner_Loaded_LowEcpm,
    SmallBanner_Displayed_HighEcpm,
    SmallBanner_Displayed_MediumEcpm,
    SmallBanner_Displayed_LowEcpm,
    SmallBanner_NoInventory_HighEcpm,
    SmallBanner_NoInventory_MediumEcpm,
    SmallBanner_NoInventory_LowEcpm,
    MediumBanner_Load_HighEcpm,
    MediumBanner_Load_MediumEcpm,
    MediumBanner_Load_LowEcpm,
    MediumBanner_Show_HighEcpm,
    MediumBanner_Show_MediumEcpm,
    MediumBanner_Show_LowEcpm,
    MediumBanner_Loaded_HighEcpm,
    MediumBanner_Loaded_MediumEcpm,
    MediumBanner_Loaded_LowEcpm,
    MediumBanner_Displayed_HighEcpm,
    MediumBanner_Displayed_MediumEcpm,
    MediumBanner_Displayed_LowEcpm,
    MediumBanner_NoInventory_HighEcpm,
    MediumBanner_NoInventory_MediumEcpm,
    MediumBanner_NoInventory_LowEcpm,
    LoadRewardedVideo_High_Ecpm,
    LoadRewardedVideo_Medium_Ecpm,
    LoadRewardedVideo_Low_Ecpm,
    ShowRewardedVideo_High_Ecpm,
    ShowRewardedVideo_Medium_Ecpm,
    ShowRewardedVideo_Low_Ecpm,
    RewardedVideo_WillDisplay_High_Ecpm,
    RewardedVideo_WillDisplay_Medium_Ecpm,
    RewardedVideo_WillDisplay_Low_Ecpm,
    RewardedVideo_Displayed_High_Ecpm,
    RewardedVideo_Displayed_Medium_Ecpm,
    RewardedVideo_Displayed_Low_Ecpm,
    RewardedVideo_NoInventory_High_Ecpm,
    RewardedVideo_NoInventory_Medium_Ecpm,
    RewardedVideo_NoInventory_Low_Ecpm,
    RewardedVideo_Closed_High_Ecpm,
    RewardedVideo_Closed_Medium_Ecpm,
    RewardedVideo_Closed_Low_Ecpm,
    RewardedVideo_Loaded_High_Ecpm,
    RewardedVideo_Loaded_Medium_Ecpm,
    RewardedVideo_Loaded_Low_Ecpm,
    // The three values from here tell of a reward earned, and `EventName` gives an empty text for
    // them.
    RewardedAdReward_H_ECPM,
    RewardedAdReward_M_ECPM,
    RewardedAdReward_L_ECPM,
    LoadRewardedInterstitialAd_H_ECPM,
    LoadRewardedInterstitialAd_M_ECPM,
    LoadRewardedInterstitialAd_L_ECPM,
    ShowRewardedInterstitialAd_H_ECPM,
    ShowRewardedInterstitialAd_M_ECPM,
    ShowRewardedInterstitialAd_L_ECPM,
    RewardedInterstitialNoInventory_H_ECPM,
    RewardedInterstitialNoInventory_M_ECPM,
    RewardedInterstitialNoInventory_L_ECPM,
    // From here the values are grouped by tier instead of by stage: displayed, closed and reward
    // for H, then for M, then for L.
    RewardedInterstitialAdDisplayed_H_ECPM,
    RewardedInterstitialAdClosed_H_ECPM,
    RewardedInterstitialAdReward_H_ECPM,
    RewardedInterstitialAdDisplayed_M_ECPM,
    RewardedInterstitialAdClosed_M_ECPM,
    RewardedInterstitialAdReward_M_ECPM,
    RewardedInterstitialAdDisplayed_L_ECPM,
    RewardedInterstitialAdClosed_L_ECPM,
    // The last value is 94, matching a table of 95 names; one added after it needs a name at the
    // table's end and a larger array size.
    RewardedInterstitialAdReward_L_ECPM
};

/// Analytics calls of the advert services, each with its debug line first.
struct Advela_LogHelper {
    // Sends the text unchanged; only the debug line gets the `WV >> ` prefix.
    static void LogGAEvent(std::string name);
    static void MissionOrLevelStartedEventLog(std::string name, int level);
    static void MissionOrLevelFailEventLog(std::string name, int level);
    static void MissionOrLevelCompletedEventLog(std::string name, int level);
    // Does nothing for the reward values and throws for a value outside the enum.
    static void LogSender(AdvelaEvents event);

    /// The event name of a lifecycle value; empty for the reward values, which log nothing.
    static std::string EventName(AdvelaEvents event);
};

}  // namespace Game
