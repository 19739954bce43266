/*
 * Builds the records of application and advert unit identifiers. Live records pass each field
 * through Unit, which prefers a value from the service settings to the built-in one, while the
 * test record is made of constants alone. Each call builds a new record, so a changed setting
 * reaches only the records made after it.
 */
#include "game/services/network/advela_id.h"

#include "engine/online/services.h"

namespace Game {
namespace {

/// The service settings may name another live unit, under the field's name.
std::string Unit(std::string_view name, const char* builtIn) {
    std::string chosen = Engine::Online::Services::AdUnit(name);
    // An empty answer counts as no override, so a setting cannot blank out a unit.
    return chosen.empty() ? std::string(builtIn) : chosen;
}

}  // namespace

// The quoted names are the lookup keys in the settings and must keep matching the names used
// there. The initializers must follow the field order of ADVelaID.
ADVelaID LiveAdvertUnits() {
    return {
        .SorelId = Unit("SorelId", "hl-sorel-app-5820147"),
        .Sorel_Interstitial_ID = Unit("Sorel_Interstitial_ID", "hl-sorel-interstitial"),
        .Sorel_RewardedVideo = Unit("Sorel_RewardedVideo", "hl-sorel-rewarded"),
        .AdvelaAPPID = Unit("AdvelaAPPID", "hl-advela-app-3391~0071"),
        .Intersitial = Unit("Intersitial", "hl-advela/interstitial/1104"),
        .SmallBanner_L_Medium_Ecpm = Unit("SmallBanner_L_Medium_Ecpm", "hl-advela/banner-left-mid/1201"),
        .Small_banners_L_Low_Ecpm = Unit("Small_banners_L_Low_Ecpm", "hl-advela/banner-left-low/1202"),
        .SmallBanner_R_Medium_Ecpm = Unit("SmallBanner_R_Medium_Ecpm", "hl-advela/banner-right-mid/1203"),
        .Small_banners_R_Low_Ecpm = Unit("Small_banners_R_Low_Ecpm", "hl-advela/banner-right-low/1204"),
        .MediumBanner_Medium_Ecpm = Unit("MediumBanner_Medium_Ecpm", "hl-advela/rectangle-mid/1301"),
        .MediumBanner_Low_Ecpm = Unit("MediumBanner_Low_Ecpm", "hl-advela/rectangle-low/1302"),
        .RewardedVideo = Unit("RewardedVideo", "hl-advela/rewarded/1401"),
        .RewardedInt = Unit("RewardedInt", "hl-advela/rewarded-interstitial/1501"),
    };
}

// Skips the settings, so an override meant for live adverts cannot slip into a test run. A field
// left out here would compile and be an empty string.
ADVelaID TestAdvertUnits() {
    return {
        .SorelId = "test-sorel-app-0000001",
        .Sorel_Interstitial_ID = "test-sorel-interstitial",
        .Sorel_RewardedVideo = "test-sorel-rewarded",
        .AdvelaAPPID = "test-advela-app-0000~0000",
        .Intersitial = "test-advela/interstitial/0104",
        .SmallBanner_L_Medium_Ecpm = "test-advela/banner-left-mid/0201",
        .Small_banners_L_Low_Ecpm = "test-advela/banner-left-low/0202",
        .SmallBanner_R_Medium_Ecpm = "test-advela/banner-right-mid/0203",
        .Small_banners_R_Low_Ecpm = "test-advela/banner-right-low/0204",
        .MediumBanner_Medium_Ecpm = "test-advela/rectangle-mid/0301",
        .MediumBanner_Low_Ecpm = "test-advela/rectangle-low/0302",
        .RewardedVideo = "test-advela/rewarded/0401",
        .RewardedInt = "test-advela/rewarded-interstitial/0501",
    };
}

// The keys carry an AppOpen prefix that the field names lack, so a setting must use the longer
// name.
AppOpenUnits LiveAppOpenUnits() {
    return {.HighAndMedium = Unit("AppOpenHighAndMedium", "hl-advela/app-open-floor/1601"),
            .AllPrice = Unit("AppOpenAllPrice", "hl-advela/app-open-all/1602")};
}

}  // namespace Game
