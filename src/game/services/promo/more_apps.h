#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "game/game.h"

// The view side of the cross-promotion: the more-apps list, its built-in entries, the game's own full-screen house
// adverts, and the fixed buttons to other games of ours.

namespace Game {

/// One row of the more-apps list, as a handler passes it on.
struct ItemContainer {
    Ui::Sprite sprite;
    std::string appName;
    std::function<void()> btnAction;
};

/// Built-in entries, as scene data.
template <class Tag>
struct ItemElementOf {
    Ui::Sprite AppIcon;
    std::string AppName;
    std::string AppId;  ///< The store's package identifier.
};

namespace Perlune::MoreAppsPage {

/// On the row template.
class ItemView : public Component {
public:
    Ref<Ui::Image> icon;
    Ref<Ui::Text> appName;
    Ref<Ui::Button> btn;
};

class MoreAppsScrollController : public Component {
public:
    Template _itemPrefab;  ///< One row; its root carries an `ItemView`.
    Ref<Object> _fitter;   ///< The list's content; rows are its direct children.

    int ItemCount() const { return _itemCount; }
    void AddItem(const ItemContainer& item);
    void ClearList();

private:
    int _itemCount = 0;
};

class ItemLoader : public Component {
public:
    using ItemElement = ItemElementOf<ItemLoader>;

    std::vector<ItemElement> AndroidApps;
    std::vector<ItemElement> IosApps;
};

}  // namespace Perlune::MoreAppsPage

namespace Perlune::SelfCrossPromo {

/// Shaped like the list's loader; nothing reads them.
class SelfCrossPromoItemLoader : public Component {
public:
    using ItemElement = ItemElementOf<SelfCrossPromoItemLoader>;
    std::vector<ItemElement> AndroidApps;
    std::vector<ItemElement> IosApps;
};
class NativeAdsItemLoader : public Component {
public:
    using ItemElement = ItemElementOf<NativeAdsItemLoader>;
    std::vector<ItemElement> AndroidApps;
    std::vector<ItemElement> IosApps;
};

}  // namespace Perlune::SelfCrossPromo

/// How an advert ended, for whoever asked for it.
enum class AdsResult { Failed, Skipped, Finished };

/// A full-screen advert of our own, which needs no network. Its close button comes 5 s of real time after it shows.
class OfflineAdsFullscreen : public Component {
public:
    static constexpr float kCloseDelay = 5;  ///< Real seconds.

    Ref<Object> CloseButton;
    float timeToEnableCoseButton = 0;  ///< Real seconds since start.

    void ShowAd(std::function<void(AdsResult)> callback);
    void CloseButtonClick();
    /// The action of the advert's picture.
    virtual void Click() {}

    /// One for all house adverts.
    static std::function<void(AdsResult)>& callback();

private:
    void OnFrame() override;
};

class ExternalLinkFullscreen : public OfflineAdsFullscreen {
public:
    std::string ExternalLink;

    void Click() override;
};

/// A banner picture that follows the screen's orientation.
class OfflineAdsBanner : public Component {
public:
    enum Orientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4 };

    Ui::Sprite Land;
    Ui::Sprite Port;

    void SetOrientation(int orientation);
};

/// Four buttons to the store pages of four other games of ours.
class CrossPromotion : public Component {
public:
    static constexpr const char* kVelantrix = "games.harborlight.velantrix";
    static constexpr const char* kTessivaron = "games.harborlight.tessivaron";
    static constexpr const char* kCalvessa = "games.harborlight.calvessa";
    static constexpr const char* kBrundlemore = "games.harborlight.brundlemore";

    void Velantrix();
    void Tessivaron();
    void Calvessa();
    void Brundlemore();
};

}  // namespace Game
