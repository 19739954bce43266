#pragma once

#include <string>

namespace Game {

/// The identifiers of the game's applications and advert units at the two networks.
struct ADVelaID {
    std::string SorelId;  ///< The application at the second network.
    std::string Sorel_Interstitial_ID;
    std::string Sorel_RewardedVideo;
    std::string AdvelaAPPID;  ///< The application at the primary network.
    std::string Intersitial;
    std::string SmallBanner_L_Medium_Ecpm;  ///< Left small banner, higher price floor.
    std::string Small_banners_L_Low_Ecpm;
    std::string SmallBanner_R_Medium_Ecpm;  ///< Right small banner, higher price floor.
    std::string Small_banners_R_Low_Ecpm;
    std::string MediumBanner_Medium_Ecpm;
    std::string MediumBanner_Low_Ecpm;
    std::string RewardedVideo;
    std::string RewardedInt;
};

/// The app-open units: the higher floors share one, and the all-price unit is the other.
struct AppOpenUnits {
    std::string HighAndMedium;
    std::string AllPrice;
};

/// The built-in identifiers, for the live game and for test adverts.
ADVelaID LiveAdvertUnits();
ADVelaID TestAdvertUnits();
AppOpenUnits LiveAppOpenUnits();

}  // namespace Game
