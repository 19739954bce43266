#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/game.h"

namespace Game {

/// Fetches, once a run, the picture and the click-through address of each promo card, for every card to share.
class cpManager : public Component {
public:
    struct Links {
        std::string name;
        std::string TextUrl;   ///< A plain text whose whole content is the card's address.
        std::string ImageUrl;  ///< The card's picture.
        std::string Link;
        std::shared_ptr<Texture> CpTexture;
    };

    static constexpr std::size_t kLargestPicture = 2 << 20;  ///< Bytes.
    static constexpr std::size_t kLargestText = 4096;        ///< Bytes.
    /// Pixels a side, checked from the picture's header before it is decoded.
    static constexpr int kLargestPictureSide = 2048;

    static Ref<cpManager> instance();

    std::vector<Links> _links;
    bool isAdBackendCall = false;
    std::string AdsStatusLink;
    std::string getAdsStatus;
    std::string bannerAdLink;
    std::string getBannerStatus;
    float AdsVersionID = 0;
    float versionID = 0;

    Routine GetTexture();
    Routine GetText();
    Routine checkAdsStatus();
    Routine checkBannerAds();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// One promo card on a screen. It stays hidden, and its button dead, until its picture is there.
class LoadCp : public Component {
public:
    int CpID = 0;
    /// Carries a button, and a first child that shows with the picture.
    Ref<Ui::RawImage> YourRawImage;
    std::string link;

    Routine GetTextureOnline();
    Routine GetTextOnline();
    /// The card's button action.
    void OpenLink();

private:
    void OnStart() override;
    void ShowCard();
    /// Empty when there is no manager or no such entry.
    cpManager::Links* Entry() const;
};

}  // namespace Game
