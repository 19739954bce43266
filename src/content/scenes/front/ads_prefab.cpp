/*
 * Hangs the advert and connection components on one root object and joins them up. The shower and
 * the loading overlay both hold the AdvelaAdsManager as their handler, the manager holds the
 * overlay in turn, and the connection check holds its message. The caller gets the root back
 * already switched on and may add more to it.
 */
#include "content/scenes/front/ads_prefab.h"

#include "content/screens/rewards/advert_cards.h"
#include "game/services/ads_shower.h"
#include "game/services/app_open_ad_manager.h"
#include "game/services/loading_ads.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/services/offers/data_dravlock.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/services/triggers/ads_triggers.h"

namespace Content {

Object& AddAdsPrefab(Scene& scene) {
    Object& root = scene.Add("AdsPrefabController");
    // Wired whole before its components wake, also when added to a scene that runs already.
    root.SetActive(false);
    root.Add<AdsPrefabController>();

    AdvelaAdsManager& manager = root.Add<AdvelaAdsManager>();
    manager.AndroidAdvela_ID = LiveAdvertUnits();
    // Both sets of IDs are handed over; nothing here chooses between them.
    manager.TestAdvela_ID = TestAdvertUnits();
    root.Add<ADsShower>().AdsHandler = manager;
    root.Add<RewardedAdsController>();
    AppOpenAdManager& appOpen = root.Add<AppOpenAdManager>();
    const AppOpenUnits appOpenUnits = LiveAppOpenUnits();
    // The high and medium tiers share one unit ID; only the all-price tier has its own.
    appOpen.HIGH_AD_UNIT_ID = appOpen.MED_AD_UNIT_ID = appOpenUnits.HighAndMedium;
    appOpen.ALLPRICE_AD_UNIT_ID = appOpenUnits.AllPrice;
    root.Add<tallyhubcall>();
    root.Add<Data_Dravlock>();
    CheckInternetConnection& connection = root.Add<CheckInternetConnection>();

    const AdvertOverlays overlays = AddAdvertOverlays(root);
    overlays.Loading.Add<LoadingAds>().handler = manager;
    manager.Loading = overlays.Loading;
    connection.internetMsg = overlays.InternetMessage;
    AddAdvertCards(root);
    root.SetActive(true);
    return root;
}

}  // namespace Content
