/*
 * Turns the lifecycle values of adverts into analytics event names and sends them, along with
 * events for levels. `LogSender` asks `EventName` for the text and passes it to `LogGAEvent`,
 * which writes a debug line and then sends the event. `EventName` looks the value up in a table of
 * names and builds the text from three parts, format, stage and tier, each found by searching the
 * name for key words. The level events build their text directly from their arguments. No state is
 * kept between calls.
 */
#include "game/services/online/advela_log_helper.h"

#include <fmt/format.h>

#include "game/services/network/logging.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {
namespace {

// The order must be that of `AdvelaEvents`, since `EventName` uses the value as the index:
// `LoadInterstitial_High_Ecpm` has the value 2 and is the third entry. A swapped pair still
// compiles but logs each event under the other's name. More than 95 strings do not compile, while
// fewer leave empty names at the end, which would come out as `Advela_iAd_ShowCall_L_Ecpm`. The
// odd spellings are harmless as long as the key words searched for below stay whole.
constexpr std::array<std::string_view, 95> kNames = {"Initializing",
                                                     "Initialized",
                                                     "LoadInterstitial_High_Ecpm",
                                                     "LoadInterstitial_Medium_Ecpm",
                                                     "LoadIntersitiatial_Low_Ecpm",
                                                     "ShowInterstitial_High_Ecpm",
                                                     "ShowInterstitial_Medium_Ecpm",
                                                     "ShowIntersititial_Low_Ecpm",
                                                     "Interstitial_WillDisplay_High_Ecpm",
                                                     "Interstitial_WillDisplay_Medium_Ecpm",
                                                     "Interstitial_WillDisplay_Low_Ecpm",
                                                     "Interstitial_Displayed_High_Ecpm",
                                                     "Interstilial_Displayed_Medium_Ecpm",
                                                     "Interstital_Displayed_Low_Ecpm",
                                                     "Interstitial_NoInventory_High_Ecpm",
                                                     "Interstilial_NoInventory_Medium_Ecpm",
                                                     "Interstitial_NoInventory_Low_Ecpm",
                                                     "Interstitial_Closed_High_Ecpm",
                                                     "Interstitial_Closed_Medium_Ecpm",
                                                     "Interstitial_Closed_Low_Ecpm",
                                                     "Interstitial_Loaded_High_Ecpm",
                                                     "Interstitial_Loaded_Medium_Ecpm",
                                                     "Interstitial_Loaded_Low_Ecpm",
                                                     "SmallBanner_Load_HighEcpm",
                                                     "SmallBanner_Load_MediumEcpm",
                                                     "SmallBanner_Load_LowEcpm",
                                                     "SmallBanner_Show_HighEcpm",
                                                     "SmallBanner_Show_MediumEcpm",
                                                     "SmallBanner_Show_LowEcpm",
                                                     "SmallBanner_Loaded_HighEcpm",
                                                     "SmallBannner_Loaded_MediumEcpm",
                                                     "SmallBanner_Loaded_LowEcpm",
                                                     "SmallBanner_Displayed_HighEcpm",
                                                     "SmallBanner_Displayed_MediumEcpm",
                                                     "SmallBanner_Displayed_LowEcpm",
                                                     "SmallBanner_NoInventory_HighEcpm",
                                                     "SmallBanner_NoInventory_MediumEcpm",
                                                     "SmallBanner_NoInventory_LowEcpm",
                                                     "MediumBanner_Load_HighEcpm",
                                                     "MediumBanner_Load_MediumEcpm",
                                                     "MediumBanner_Load_LowEcpm",
                                                     "MediumBanner_Show_HighEcpm",
                                                     "MediumBanner_Show_MediumEcpm",
                                                     "MediumBanner_Show_LowEcpm",
                                                     "MediumBanner_Loaded_HighEcpm",
                                                     "MediumBanner_Loaded_MediumEcpm",
                                                     "MediumBanner_Loaded_LowEcpm",
                                                     "MediumBanner_Displayed_HighEcpm",
                                                     "MediumBanner_Displayed_MediumEcpm",
                                                     "MediumBanner_Displayed_LowEcpm",
                                                     "MediumBanner_NoInventory_HighEcpm",
                                                     "MediumBanner_NoInventory_MediumEcpm",
                                                     "MediumBanner_NoInventory_LowEcpm",
                                                     "LoadRewardedVideo_High_Ecpm",
                                                     "LoadRewardedVideo_Medium_Ecpm",
                                                     "LoadRewardedVideo_Low_Ecpm",
                                                     "ShowRewardedVideo_High_Ecpm",
                                                     "ShowRewardedVideo_Medium_Ecpm",
                                                     "ShowRewardedVideo_Low_Ecpm",
                                                     "RewardedVideo_WillDisplay_High_Ecpm",
                                                     "RewardedVideo_WillDisplay_Medium_Ecpm",
                                                     "RewardedVideo_WillDisplay_Low_Ecpm",
                                                     "RewardedVideo_Displayed_High_Ecpm",
                                                     "RewardedVideo_Displayed_Medium_Ecpm",
                                                     "RewardedVideo_Displayed_Low_Ecpm",
                                                     "RewardedVideo_NoInventory_High_Ecpm",
                                                     "RewardedVideo_NoInventory_Medium_Ecpm",
                                                     "RewardedVideo_NoInventory_Low_Ecpm",
                                                     "RewardedVideo_Closed_High_Ecpm",
                                                     "RewardedVideo_Closed_Medium_Ecpm",
                                                     "RewardedVideo_Closed_Low_Ecpm",
                                                     "RewardedVideo_Loaded_High_Ecpm",
                                                     "RewardedVideo_Loaded_Medium_Ecpm",
                                                     "RewardedVideo_Loaded_Low_Ecpm",
                                                     "RewardedAdReward_H_ECPM",
                                                     "RewardedAdReward_M_ECPM",
                                                     "RewardedAdReward_L_ECPM",
                                                     "LoadRewardedInterstitialAd_H_ECPM",
                                                     "LoadRewardedInterstitialAd_M_ECPM",
                                                     "LoadRewardedInterstitialAd_L_ECPM",
                                                     "ShowRewardedInterstitialAd_H_ECPM",
                                                     "ShowRewardedInterstitialAd_M_ECPM",
                                                     "ShowRewardedInterstitialAd_L_ECPM",
                                                     "RewardedInterstitialNoInventory_H_ECPM",
                                                     "RewardedInterstitialNoInventory_M_ECPM",
                                                     "RewardedInterstitialNoInventory_L_ECPM",
                                                     "RewardedInterstitialAdDisplayed_H_ECPM",
                                                     "RewardedInterstitialAdClosed_H_ECPM",
                                                     "RewardedInterstitialAdReward_H_ECPM",
                                                     "RewardedInterstitialAdDisplayed_M_ECPM",
                                                     "RewardedInterstitialAdClosed_M_ECPM",
                                                     "RewardedInterstitialAdReward_M_ECPM",
                                                     "RewardedInterstitialAdDisplayed_L_ECPM",
                                                     "RewardedInterstitialAdClosed_L_ECPM",
                                                     "RewardedInterstitialAdReward_L_ECPM"};

// Matches anywhere in the name, and case counts: `Load` is also found in `Loaded`, but `AdReward`
// is not found in `LoadRewardedVideo`.
bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

/// The format's code, from the value's name; the names are spelt in many ways, their key words are not.
std::string_view FormatCode(std::string_view name) {
    // Tested on its own because these names hold neither `RewardedVideo` nor `RewardedAd` and
    // would otherwise fall through to `iAd`.
    if (Has(name, "RewardedInterstitial")) return "riAd";
    if (Has(name, "RewardedVideo") || Has(name, "RewardedAd")) return "rAd";
    // The shortened word is the stem shared by `SmallBanner` and `SmallBannner`; the full word
    // would miss the second, and its event would be filed under `iAd`.
    if (Has(name, "SmallBann")) return "AB";
    if (Has(name, "MediumBanner")) return "MB";
    // Plain interstitials are recognised by elimination, so `Interstilial`, `Interstital` and
    // `Intersitiatial` need no test of their own.
    return "iAd";
}

// Finds the step of the advert's life that the name tells of. The code is needed too, because the
// banners spell one of the stages differently.
std::string_view Stage(std::string_view name, std::string_view code) {
    const bool banner = code == "AB" || code == "MB";
    if (Has(name, "WillDisplay")) return "WillDisplay";
    if (Has(name, "Displayed")) return "Displayed";
    // Both spellings go out in the event text, so evening them out would rename events: a small
    // banner gives `Advela_AB_NoInventory_H_Ecpm`, an interstitial
    // `Advela_iAd_NoInventery_H_Ecpm`.
    if (Has(name, "NoInventory")) return banner ? "NoInventory" : "NoInventery";
    if (Has(name, "Closed")) return "Closed";
    if (Has(name, "Loaded")) return "Loaded";
    // Requests are named in two ways, `LoadRewardedVideo_...` and `SmallBanner_Load_...`. The
    // closing underscore keeps `_Loaded_` from matching.
    if (name.starts_with("Load") || Has(name, "_Load_")) return "LoadRequest";
    // What is left is taken for a show call. A reward name would end here too, so `EventName` has
    // to drop those first.
    return "ShowCall";
}

std::string_view Tier(std::string_view name) {
    // The medium banner's own name must not pass for its tier.
    if (name.starts_with("MediumBanner")) name.remove_prefix(std::string_view("MediumBanner").size());
    // Names end either in a whole word or in a letter such as `_H_ECPM`; the underscores keep a
    // stray capital from matching. `MediumBanner_Load_LowEcpm` arrives here as `_Load_LowEcpm` and
    // falls to `L`; with its prefix it would have given `M`.
    if (Has(name, "High") || Has(name, "_H_")) return "H";
    if (Has(name, "Medium") || Has(name, "_M_")) return "M";
    return "L";
}

}  // namespace

// Builds the name from the table's text alone: `Interstilial_Displayed_Medium_Ecpm` gives `iAd`,
// `Displayed` and `M`, and so `Advela_iAd_Displayed_M_Ecpm`. Callers must be ready for an empty
// result, which means that nothing is to be logged.
std::string Advela_LogHelper::EventName(AdvelaEvents event) {
    // The first two values have neither format nor tier; the steps below would turn both into
    // `Advela_iAd_ShowCall_L_Ecpm`.
    if (event == AdvelaEvents::Initializing) return "AdvelaInitializing";
    if (event == AdvelaEvents::Initialized) return "AdvelaInitialized";
    // A value outside the table, such as a number cast to the enum, throws `std::out_of_range`
    // here.
    const std::string_view name = kNames.at(static_cast<std::size_t>(event));
    // The underscore and the capital A matter: `Reward` alone would also match names such as
    // `RewardedVideo_Closed_Low_Ecpm` and silence their events.
    if (Has(name, "Reward_") || Has(name, "AdReward")) return {};
    const std::string_view code = FormatCode(name);
    return fmt::format("Advela_{}_{}_{}_Ecpm", code, Stage(name, code), Tier(name));
}

void Advela_LogHelper::LogGAEvent(std::string name) {
    // Builds the debug line before the name is moved away below.
    Logging::Log("WV >> " + name);
    tallyhubcall::LogGAEvent(std::move(name));
}

// Name and level become part of the event itself: "City" and 3 send `LevelStarted_City_Level_3`.
void Advela_LogHelper::MissionOrLevelStartedEventLog(std::string name, int level) {
    const std::string event = fmt::format("LevelStarted_{}_Level_{}", name, level);
    Logging::Log("WV >> " + event);
    tallyhubcall::LogGAEvent(event);
}

// The only level event whose debug line differs from what is sent, hence two separate texts:
// "City" and 3 log `LevelFail_City_Level_Number_3` but send `LevelFail_City_Level_3`.
void Advela_LogHelper::MissionOrLevelFailEventLog(std::string name, int level) {
    Logging::Log(fmt::format("WV >> LevelFail_{}_Level_Number_{}", name, level));
    tallyhubcall::LogGAEvent(fmt::format("LevelFail_{}_Level_{}", name, level));
}

void Advela_LogHelper::MissionOrLevelCompletedEventLog(std::string name, int level) {
    const std::string event = fmt::format("LevelComplete_{}_Level_{}", name, level);
    Logging::Log("WV >> " + event);
    tallyhubcall::LogGAEvent(event);
}

void Advela_LogHelper::LogSender(AdvelaEvents event) {
    // An empty name stops here, so a reward value leaves neither a debug line nor an event.
    if (std::string name = EventName(event); !name.empty()) LogGAEvent(std::move(name));
}

}  // namespace Game
