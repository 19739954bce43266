#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/services/promo/more_apps.h"

namespace Engine {
class Texture;
class Json;
}  // namespace Engine

// Other games of ours, from a small descriptor on a web server that can change without a new build. Three handlers
// read it, each with a cache of its own: two show one game as a card, the third fills the more-apps list.

namespace Game {

struct AppItem {
    std::string AppTitle;
    std::string IconUrl;
    std::string Id;  ///< The store's package identifier.
};

struct PromoDescriptor {
    int AppsCount = 0;
    int Version = 0;
    std::vector<AppItem> Items;
};

/// What the online worker made of a descriptor's text.
struct ParsedDescriptor {
    std::shared_ptr<PromoDescriptor> Descriptor;
    std::string Error;  ///< Why the text is no descriptor, when it is none.
};

/// The files and log prefix that tell the handlers apart.
struct PromoFiles {
    const char* Prefix;
    const char* SettingsFile;
    const char* IconPrefix;
};

inline constexpr PromoFiles kSelfCrossPromoFiles{"SelfCrossPromo", "Perlune_SelfCrossPromo.json", "SelfCrossPromo_"};
inline constexpr PromoFiles kNativeAdsFiles{"NativeAds", "Perlune_NativeAds.json", "NativeAds_"};
inline constexpr PromoFiles kMoreAppsFiles{"MoreAppsPage", "Perlune_MoreApps.json", "MoreAppIcon_"};

/// The cache files of one handler, in the data folder.
template <const PromoFiles& kFiles>
struct PromoUtils {
    static std::filesystem::path GetSettingsFilePath();
    static bool ConfigFileExists();
    static std::filesystem::path GetImagePath(int index);
    /// Empty when the file is missing or is no picture.
    static std::shared_ptr<Texture> LoadPNG(const std::filesystem::path& path);
    /// Empty, and logged, for a missing picture.
    static Ui::Sprite SpriteFromTex2d(std::shared_ptr<Texture> picture);
    static Ui::Sprite GetSprite(int index);
};

namespace Perlune::SelfCrossPromo {
using SelfCrossPromoUtils = PromoUtils<kSelfCrossPromoFiles>;
using NativeAdsUtils = PromoUtils<kNativeAdsFiles>;
}  // namespace Perlune::SelfCrossPromo
namespace Perlune::MoreAppsPage {
using Utils = PromoUtils<kMoreAppsFiles>;
}  // namespace Perlune::MoreAppsPage

/// What the three handlers share: the descriptor, its cache, the version rule and the icon downloads.
class PromoHandler : public Component {
public:
    static constexpr const char* KEY_VERSION = "Version";
    static constexpr const char* KEY_APPLIST = "AppsList";
    static constexpr const char* KEY_ANDROID = "-Android";
    static constexpr const char* KEY_IOS = "-iOS";
    static constexpr std::size_t kLargestIcon = 1 << 20;          ///< Bytes.
    static constexpr std::size_t kLargestDescriptor = 256 << 10;  ///< Bytes.
    /// Pixels a side: an icon is drawn small, and a small file may hold a huge picture.
    static constexpr int kLargestIconSide = 512;

    bool logOn = false;
    std::string configFileUrl;

    const std::shared_ptr<PromoDescriptor>& CurrentDescriptor() const { return _currentDesc; }

    static AppItem parseItem(const Json& node);
    /// Null for text that is not a descriptor.
    std::shared_ptr<PromoDescriptor> parseResponse(const std::string& json) const;
    void checkForUpdates();
    /// Reads and parses the cache off the frame, then shows it, or downloads the descriptor when it does not read.
    void loadConfig();
    /// Opens the store page of that game.
    std::function<void()> getBtnAction(std::string id) const;

protected:
    virtual const PromoFiles& Files() const = 0;
    /// This class's flag: set when a check starts, never cleared in the run.
    virtual bool& _updatesChecked() const = 0;
    /// Before the cache is read.
    virtual void Prepare() {}
    /// Entry `index` has its icon, or failed to get one.
    virtual void IconReady(const AppItem& app, int index, bool present) {}
    /// After all icons.
    virtual void Display() = 0;

    Routine DownloadJsonDescriptor();
    /// Parses the text off the frame, then takes it as a download.
    Routine updateMoreAppsPage(std::string responseJson);
    Routine updateUI(bool forceReplace);
    /// Downloads, checks and saves an icon; the picture is decoded off the frame and kept for the sprites.
    RoutineOf<bool> downloadImage(int index);

    std::filesystem::path SettingsPath() const;
    std::filesystem::path ImagePath(int index) const;
    Ui::Sprite Sprite(int index) const;
    void Note(std::string_view text) const;
    /// Damaged data from `source`, which the game gets over; said as an error once a run, since a retry finds the same.
    void Complain(std::string_view source, std::string_view text) const;
    /// A download that did not come; without a network that is every start, so it is said once a run.
    void NoteOffline(std::string_view text) const;

    std::shared_ptr<PromoDescriptor> _currentDesc;

private:
    void OnStart() override;
    Routine LoadCachedDescriptor();
    /// A downloaded descriptor, parsed already: it replaces an older cached one.
    Routine Adopt(std::string responseJson, std::shared_ptr<PromoDescriptor> downloaded, std::string error);
    /// The saved icon, read and decoded off the frame; false when it is not a fitting picture.
    RoutineOf<bool> LoadIcon(int index);
    void KeepIcon(int index, std::shared_ptr<Texture> picture);

    bool cacheUnreadable = false;
    /// The decoded icons of the list shown, by index.
    std::vector<std::shared_ptr<Texture>> icons;
};

/// A card that shows one of our games, chosen at random on each pass.
class PromoCardHandler : public PromoHandler {
public:
    Ref<Ui::Image> PromoImage;
    Ref<Ui::Button> PlayBtn;
    int randomNumberofApps = -1;
    std::string id;

protected:
    virtual Ref<Object> CloseObject() const = 0;
    virtual Ref<Ui::Button> SecondButton() const { return {}; }

private:
    /// The picture waits, hidden, for its icon to be read or fetched.
    void Prepare() override;
    void Display() override;
};

class SelfCrossPromotionHandler : public PromoCardHandler {
public:
    using CrossPromoDescriptor = PromoDescriptor;
    Ref<Ui::Button> OkBtn;
    Ref<Object> closeBtn;

    Routine updateMoreAppsPage(std::string responseJson) { return PromoHandler::updateMoreAppsPage(responseJson); }

private:
    const PromoFiles& Files() const override { return kSelfCrossPromoFiles; }
    bool& _updatesChecked() const override;
    Ref<Object> CloseObject() const override { return closeBtn; }
    Ref<Ui::Button> SecondButton() const override { return OkBtn; }
};

class NativeAdsHandler : public PromoCardHandler {
public:
    using CrossPromoDescriptor = PromoDescriptor;
    Ref<Object> closeButton;

    Routine updateNativeAds(std::string responseJson) { return PromoHandler::updateMoreAppsPage(responseJson); }

private:
    const PromoFiles& Files() const override { return kNativeAdsFiles; }
    bool& _updatesChecked() const override;
    Ref<Object> CloseObject() const override { return closeButton; }
};

/// Fills the more-apps list: first with its built-in entries, then with the downloaded ones that have their icon.
class MoreAppsHandler : public PromoHandler {
public:
    using MoreAppsDescriptor = PromoDescriptor;
    Ref<Ui::Button> _moreAppsBtn;
    Ref<Perlune::MoreAppsPage::MoreAppsScrollController> list;

    void loadStaticItems();

private:
    const PromoFiles& Files() const override { return kMoreAppsFiles; }
    bool& _updatesChecked() const override;
    void Prepare() override;
    void IconReady(const AppItem& app, int index, bool present) override;
    void Display() override;
    void ShowMoreAppsButton();
    void DestroyItemLoader();

    bool listCleared = false;
};

}  // namespace Game
