#pragma once

#include <memory>
#include <span>
#include <string>

#include "content/content.h"

namespace Engine {
class Texture;
}

// Our other games, as the menu's promotions show them, and the addresses that stand for them. By default every
// address is bundled: the game contacts nobody.

namespace Content {

/// One of our other games.
struct PromoGame {
    const char* Title;
    const char* Id;  ///< The store's package identifier.
    const char* Tagline;
    Color Ground;  ///< The icon's background, from the top.
    Color Deep;    ///< The icon's background at the bottom.
    int Emblem;    ///< Which shape its icon carries.
};

std::span<const PromoGame> PromoGames();
const PromoGame& PromoGameById(std::string_view id);

/// The icon of a game, as the more-apps list shows it.
std::shared_ptr<Texture> PromoIcon(const PromoGame& game);

namespace PromoSettings {
inline constexpr const char* kSelfCrossPromo = "selfCrossPromo";
inline constexpr const char* kNativeAds = "nativeAds";
inline constexpr const char* kMoreApps = "moreApps";
inline constexpr const char* kAdsStatus = "adsStatus";
inline constexpr const char* kBannerStatus = "bannerStatus";
/// "card1Image", "card1Text", ... for each promo card.
std::string CardImage(int card);
std::string CardText(int card);
inline constexpr int kCards = 2;
}  // namespace PromoSettings

}  // namespace Content
