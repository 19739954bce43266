/*
 * Shows promoted games from a JSON descriptor that is kept on disk with its icons and renewed over
 * the network. A start with a cached descriptor displays it first and then checks for a newer one;
 * a start without one goes straight to the download. Both ways meet in updateUI, which gets the
 * icons one after another and then calls Display, where the card and list handlers differ.
 * Reading, parsing and decoding in these routines run on a worker, while textures and interface
 * changes are made after the wait. The handlers share these routines but keep separate files and
 * update flags.
 */
#include "game/services/promo/cross_promotion.h"

#include <any>
#include <fstream>
#include <sstream>

#include "engine/device/device.h"
#include "engine/online/http.h"
#include "engine/online/store.h"
#include "engine/render/picture_codec.h"
#include "engine/serial/json.h"
#include "game/services/promo/store_presence.h"

namespace Game {
namespace {

constexpr float kItemLoaderLife = 0.1f;  // Seconds.

// One flag for each kind of handler, so that a finished check by one does not hold back the
// others. They last for the run, not for one component.
struct UpdatesFlags {
    bool SelfCrossPromo = false;
    bool NativeAds = false;
    bool MoreApps = false;
};
PerRun<UpdatesFlags> updatesChecked;

// Shared by all the handlers, so the run gets one unconditional line about a failed request,
// whichever handler meets it first.
struct Offline {
    bool Noted = false;
};
PerRun<Offline> offline;

// A file that cannot be opened gives nullopt, while an empty file gives an empty string.
// LoadCachedDescriptor relies on the difference to tell an unreadable cache from one that does not
// parse.
std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    return static_cast<bool>(file);
}

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

namespace {

std::filesystem::path SettingsPathOf(const PromoFiles& files) { return Device::DataFolder() / files.SettingsFile; }

std::filesystem::path ImagePathOf(const PromoFiles& files, int index) {
    return Device::DataFolder() / fmt::format("{}{}.png", files.IconPrefix, index);
}

std::shared_ptr<Texture> LoadPicture(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    return bytes ? DecodePicture(*bytes, path.filename().string(), PromoHandler::kLargestIconSide) : nullptr;
}

/// An icon as the online worker checked and decoded it.
struct CheckedIcon {
    std::optional<DecodedPicture> Picture;
    std::string Fault;  ///< Why it is no fitting icon, as a phrase for the log.
    bool Saved = false;
};

/// Off the frame: checks the size from the header before decoding, then saves the bytes to `cache` if it is given.
CheckedIcon CheckIcon(const std::string& bytes, const std::filesystem::path& cache) {
    CheckedIcon icon;
    icon.Fault = PictureFault(bytes, PromoHandler::kLargestIconSide);
    // The decoder is reached only when the header check found no fault. A picture that passes it
    // and still fails to decode gets the general fault below.
    if (icon.Fault.empty()) icon.Picture = DecodePixels(bytes, PromoHandler::kLargestIconSide);
    if (!icon.Picture) {
        if (icon.Fault.empty()) icon.Fault = "is no picture";
        return icon;
    }
    // Saving comes after decoding, so bytes that are no fitting picture do not reach the cache. An
    // empty path means that nothing is to be saved, as when the bytes were just read from disk.
    icon.Saved = !cache.empty() && WriteFile(cache, bytes);
    return icon;
}

std::shared_ptr<PromoDescriptor> ParseDescriptor(const std::string& json) {
    const Json root = Json::Parse(json);
    auto descriptor = std::make_shared<PromoDescriptor>();
    descriptor->Version = static_cast<int>(root.At(PromoHandler::KEY_VERSION).AsInteger());
    const Json::Array& apps = root.At(std::string(PromoHandler::KEY_APPLIST) + PromoHandler::KEY_ANDROID).AsArray();
    // AppsCount equals the length of Items by construction, and the loops over AppsCount index
    // Items on that ground.
    descriptor->AppsCount = static_cast<int>(apps.size());
    for (const Json& app : apps) descriptor->Items.push_back(PromoHandler::parseItem(app));
    return descriptor;
}

/// Runs on the online worker: a descriptor of a few hundred kilobytes takes long enough to stall a frame.
ParsedDescriptor ParseOffFrame(const std::string& json) {
    try {
        return {ParseDescriptor(json), {}};
    } catch (const std::exception& failure) {
        // The exception becomes text here, so the caller gets a result with no descriptor and a
        // reason, and can log it on its own side.
        return {nullptr, failure.what()};
    }
}

/// The worker's value, or what went wrong when there is none.
template <class T>
const T* ValueOf(const std::any& value) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing, so callers test the pointer. The pointer refers into the given value and is good
    // only as long as that lives.
    return std::any_cast<T>(&value);
}

Ui::Sprite SpriteOf(const PromoFiles& files, std::shared_ptr<Texture> picture) {
    if (!picture) {
        Log::Warning("{}: there is no picture to make a sprite of", files.Prefix);
        return {};
    }
    picture->HasMipmaps = false;
    return Ui::Picture{.Texture = std::move(picture)};
}

/// An icon that never arrived is what every start without a network has: that is no warning.
Ui::Sprite IconSpriteOf(const PromoFiles& files, int index) {
    const std::filesystem::path path = ImagePathOf(files, index);
    if (!std::filesystem::exists(path)) {
        Log::Info("{}: icon {} has not been downloaded", files.Prefix, index);
        return {};
    }
    return SpriteOf(files, LoadPicture(path));
}

}  // namespace

template <const PromoFiles& kFiles>
std::filesystem::path PromoUtils<kFiles>::GetSettingsFilePath() {
    return SettingsPathOf(kFiles);
}

template <const PromoFiles& kFiles>
bool PromoUtils<kFiles>::ConfigFileExists() {
    return !Device::DataFolder().empty() && std::filesystem::exists(GetSettingsFilePath());
}

template <const PromoFiles& kFiles>
std::filesystem::path PromoUtils<kFiles>::GetImagePath(int index) {
    return ImagePathOf(kFiles, index);
}

template <const PromoFiles& kFiles>
std::shared_ptr<Texture> PromoUtils<kFiles>::LoadPNG(const std::filesystem::path& path) {
    return LoadPicture(path);
}

template <const PromoFiles& kFiles>
Ui::Sprite PromoUtils<kFiles>::SpriteFromTex2d(std::shared_ptr<Texture> picture) {
    return SpriteOf(kFiles, std::move(picture));
}

template <const PromoFiles& kFiles>
Ui::Sprite PromoUtils<kFiles>::GetSprite(int index) {
    return IconSpriteOf(kFiles, index);
}

// The member definitions are in this source file, so other sources can link only against the
// instantiations listed here. A further set of files needs its own line.
template struct PromoUtils<kSelfCrossPromoFiles>;
template struct PromoUtils<kNativeAdsFiles>;
template struct PromoUtils<kMoreAppsFiles>;

std::filesystem::path PromoHandler::SettingsPath() const { return SettingsPathOf(Files()); }
std::filesystem::path PromoHandler::ImagePath(int index) const { return ImagePathOf(Files(), index); }
// Out of range and not loaded are treated alike: an empty sprite, which the caller can test.
Ui::Sprite PromoHandler::Sprite(int index) const {
    if (index >= 0 && static_cast<std::size_t>(index) < icons.size() && icons[static_cast<std::size_t>(index)]) {
        return SpriteOf(Files(), icons[static_cast<std::size_t>(index)]);
    }
    // Said once already when it was loaded or downloaded; a picture is never decoded here, on the frame.
    Log::Info("{}: icon {} is not there", Files().Prefix, index);
    return {};
}

// The index must not be negative, because it is converted to an unsigned size. A gap is filled
// with empty slots: index 3 on an empty vector makes four slots, the first three null.
void PromoHandler::KeepIcon(int index, std::shared_ptr<Texture> picture) {
    const auto at = static_cast<std::size_t>(index);
    if (icons.size() <= at) icons.resize(at + 1);
    icons[at] = std::move(picture);
}

void PromoHandler::Note(std::string_view text) const {
    if (logOn) Log::Info("{}: {}", Files().Prefix, text);
}

// The key joins prefix, source and text, so the same fault from the same source is logged once a
// run, while a different fault from it is still logged.
void PromoHandler::Complain(std::string_view source, std::string_view text) const {
    Log::OncePerRun(Log::Level::Error, fmt::format("{} {} {}", Files().Prefix, source, text), "{}: {}", Files().Prefix,
                    text);
}

void PromoHandler::NoteOffline(std::string_view text) const {
    // exchange returns the old value. The first call in the run sees false and logs below even
    // with logOn off; later calls see true and go through Note, which obeys logOn.
    if (std::exchange(offline->Noted, true)) return Note(text);
    Log::Info("{}: {}", Files().Prefix, text);
}

void PromoHandler::OnStart() {
    // Comes before either route, so a handler can hide its parts until there is something to
    // display.
    Prepare();
    if (!Device::DataFolder().empty() && std::filesystem::exists(SettingsPath())) {
        loadConfig();
    } else {
        checkForUpdates();
    }
    Note(fmt::format("data path: {}", SettingsPath().string()));
}

AppItem PromoHandler::parseItem(const Json& node) {
    return {node.At("AppTitle").AsText(), node.At("IconUrl").AsText(), node.At("Id").AsText()};
}

// Parses on the caller's thread, unlike the routines below, so a large descriptor holds the caller
// up. It returns null after logging when the text does not parse.
std::shared_ptr<PromoDescriptor> PromoHandler::parseResponse(const std::string& json) const {
    ParsedDescriptor parsed = ParseOffFrame(json);
    if (!parsed.Descriptor) Complain(configFileUrl, fmt::format("Json parse error: {}", parsed.Error));
    return std::move(parsed.Descriptor);
}

void PromoHandler::checkForUpdates() {
    // Set before the download starts, so the updateUI that ends it finds the flag true and does
    // not begin another check. This method does not test the flag itself; updateUI does.
    _updatesChecked() = true;
    StartRoutine(DownloadJsonDescriptor());
}

void PromoHandler::loadConfig() { StartRoutine(LoadCachedDescriptor()); }

Routine PromoHandler::LoadCachedDescriptor() {
    const Online::Offloaded reading = Online::Offload([path = SettingsPath()]() -> std::any {
        const std::optional<std::string> text = ReadFile(path);
        // A file that cannot be opened gives a result with neither descriptor nor error, which the
        // branches below report as a cache that could not be read.
        return text ? ParseOffFrame(*text) : ParsedDescriptor{};
    });
    co_await Until([&reading] { return reading.IsDone(); });
    const auto* parsed = ValueOf<ParsedDescriptor>(reading.Value());
    if (parsed && parsed->Descriptor) {
        _currentDesc = parsed->Descriptor;
        // False lets the saved icons be used again, and lets updateUI start the update check once
        // the cached list is displayed.
        co_await updateUI(false);
        co_return;
    }
    const std::string cache = SettingsPath().string();
    if (!parsed || !parsed->Error.empty()) {
        Complain(cache, fmt::format("Json parse error: {}", parsed ? parsed->Error : reading.Error()));
    } else {
        Log::OncePerRun(Log::Level::Warning, cache, "{}: could not read the descriptor's cache", Files().Prefix);
    }
    // A cache that does not read is no cache: without this, every later run would fail the same way.
    _currentDesc = nullptr;
    // Adopt reads this to decide whether icon files already on disk may be used with the new list.
    cacheUnreadable = true;
    checkForUpdates();
}

std::function<void()> PromoHandler::getBtnAction(std::string id) const {
    // The page is worked out now and the closure holds only that, so a press needs neither this
    // handler nor the descriptor the id came from.
    return [page = StorePage(id)] { Online::OpenAddress(page); };
}

Routine PromoHandler::DownloadJsonDescriptor() {
    const Online::HttpRequest request =
        Online::Get(configFileUrl, {.Bytes = kLargestDescriptor},
                    [](const std::string& body) -> std::any { return ParseOffFrame(body); });
    co_await Until([&request] { return request.IsDone(); });
    if (request.Failed()) {
        // Nothing is changed on failure: a list displayed from the cache stays as it is.
        NoteOffline(fmt::format("WWW error: {}", request.Error()));
        co_return;
    }
    Note("Descriptor downloaded");
    const auto* parsed = ValueOf<ParsedDescriptor>(request.Value());
    std::shared_ptr<PromoDescriptor> downloaded = parsed ? parsed->Descriptor : nullptr;
    std::string error = parsed ? parsed->Error : std::string();
    // The body goes along as received, because Adopt saves that text as the cache and the next
    // start parses it again.
    co_await Adopt(request.Body(), std::move(downloaded), std::move(error));
}

Routine PromoHandler::updateMoreAppsPage(std::string responseJson) {
    // The text is shared with the worker, which may still be parsing it after this routine has
    // ended with its object. Adopt needs it as well.
    auto text = std::make_shared<const std::string>(std::move(responseJson));
    const Online::Offloaded parsing = Online::Offload([text]() -> std::any { return ParseOffFrame(*text); });
    co_await Until([&parsing] { return parsing.IsDone(); });
    const auto* parsed = ValueOf<ParsedDescriptor>(parsing.Value());
    std::shared_ptr<PromoDescriptor> downloaded = parsed ? parsed->Descriptor : nullptr;
    std::string error = parsed ? parsed->Error : parsing.Error();
    co_await Adopt(*text, std::move(downloaded), std::move(error));
}

// Takes over a parsed descriptor: checks its version, removes surplus icons, saves the text and
// redraws. A null descriptor is only logged, and the current one stays.
Routine PromoHandler::Adopt(std::string responseJson, std::shared_ptr<PromoDescriptor> downloaded, std::string error) {
    if (!downloaded) {
        Complain(configFileUrl, fmt::format("Json parse error: {}", error));
        Complain(configFileUrl, "Error parsing downloaded descriptor file");
        co_return;
    }
    bool forceReplace = false;
    if (_currentDesc) {
        // Only a higher version replaces the current list. With version 5 loaded, a download of 5
        // or 4 ends here and 6 goes on.
        if (_currentDesc->Version >= downloaded->Version) {
            Note("Downloaded version is not new.");
            co_return;
        }
        // Icon files are numbered by position, so a shorter list leaves some over. Going from 6
        // apps to 4 removes icons 4 and 5; a list of equal or greater length removes none.
        for (int i = downloaded->AppsCount; i < _currentDesc->AppsCount; ++i) {
            std::error_code ignored;
            std::filesystem::remove(ImagePath(i), ignored);
        }
        // The same number may now belong to another app, so the saved icons must be downloaded
        // again rather than matched by position.
        forceReplace = true;
    } else {
        Note("First time file load");
        // Icons left by a cache that did not read may belong to another list.
        forceReplace = cacheUnreadable;
    }
    // A failed write costs only the cache. The new list is still adopted and shown in this run.
    if (!Device::DataFolder().empty() && !WriteFile(SettingsPath(), responseJson)) {
        Log::OncePerRun(Log::Level::Warning, "write " + SettingsPath().string(),
                        "{}: could not write the descriptor's cache", Files().Prefix);
    }
    _currentDesc = downloaded;
    co_await updateUI(forceReplace);
}

// Fills the icons in list order, one at a time, then displays. With forceReplace the files on disk
// are ignored and every icon is downloaded.
Routine PromoHandler::updateUI(bool forceReplace) {
    if (!_currentDesc) {
        Complain(SettingsPath().string(), "desciptor is NULL");
        co_return;
    }
    // Held, so that a newer descriptor arriving meanwhile cannot pull the list away from under the loop.
    const std::shared_ptr<PromoDescriptor> shown = _currentDesc;
    // Drops the earlier textures, so an icon that fails in this pass cannot show the picture that
    // had its position before.
    icons.assign(static_cast<std::size_t>(shown->AppsCount), nullptr);
    for (int i = 0; i < shown->AppsCount; ++i) {
        bool present = false;
        // A saved icon that does not load leaves present false and falls through to the download.
        if (!forceReplace && std::filesystem::exists(ImagePath(i))) present = co_await LoadIcon(i);
        if (!present) {
            present = co_await downloadImage(i);
            if (!present) Log::Info("{}: Failded to load image", Files().Prefix);
        }
        // Called for absent icons too, so each handler decides what a missing picture means for
        // it.
        IconReady(shown->Items[static_cast<std::size_t>(i)], i, present);
    }
    Display();
    // This is the check that follows a cached start. After a first download forceReplace may also
    // be false, but the flag is already set by then, so the two do not loop.
    if (!forceReplace && !_updatesChecked()) checkForUpdates();
}

RoutineOf<bool> PromoHandler::LoadIcon(int index) {
    const Online::Offloaded reading = Online::Offload([path = ImagePath(index)]() -> std::any {
        const std::optional<std::string> bytes = ReadFile(path);
        return bytes ? CheckIcon(*bytes, {}) : CheckedIcon{.Fault = "could not be read"};
    });
    co_await Until([&reading] { return reading.IsDone(); });
    const auto* icon = ValueOf<CheckedIcon>(reading.Value());
    if (!icon || !icon->Picture) {
        Log::OncePerRun(Log::Level::Warning, ImagePath(index).string(),
                        "{}: the saved icon {} {}; it is downloaded again", Files().Prefix, index,
                        icon ? icon->Fault : reading.Error());
        co_return false;
    }
    // The worker hands over pixels only; the texture is made here, after the wait.
    KeepIcon(index, MakeTexture(*icon->Picture, ImagePath(index).filename().string()));
    co_return true;
}

RoutineOf<bool> PromoHandler::downloadImage(int index) {
    // Copied before the wait, so the address used in the log below does not depend on the
    // descriptor still being there.
    const std::string address = _currentDesc->Items.at(static_cast<std::size_t>(index)).IconUrl;
    const std::filesystem::path cache = Device::DataFolder().empty() ? std::filesystem::path() : ImagePath(index);
    // Only web addresses, and only so much: a descriptor must not make us read local files or fill the disk.
    const Online::HttpRequest request =
        Online::Get(address, {.Bytes = kLargestIcon},
                    [cache](const std::string& body) -> std::any { return CheckIcon(body, cache); });
    co_await Until([&request] { return request.IsDone(); });
    if (request.Failed()) {
        NoteOffline(fmt::format("WWW error: {}", request.Error()));
        co_return false;
    }
    const auto* icon = ValueOf<CheckedIcon>(request.Value());
    if (!icon || !icon->Picture) {
        Log::OncePerRun(Log::Level::Warning, fmt::format("{} {}", Files().Prefix, address), "{}: {} {}", Files().Prefix,
                        address, icon ? icon->Fault : "is no picture");
        co_return false;
    }
    KeepIcon(index, MakeTexture(*icon->Picture, cache.filename().string()));
    // True means that the icon was also saved to disk. The texture is kept in memory either way,
    // so Sprite can return it even when this is false.
    co_return icon->Saved;
}

// The image stays hidden until Display has a picture for it.
void PromoCardHandler::Prepare() {
    if (PromoImage) PromoImage->SetEnabled(false);
}

void PromoCardHandler::Display() {
    const std::vector<AppItem>& items = _currentDesc->Items;
    if (items.empty()) {
        // An empty list shows no card, and the update check still comes.
        Show(CloseObject(), false);
        if (PromoImage) PromoImage->SetEnabled(false);
        return;
    }
    randomNumberofApps = Dice().Range(0, static_cast<int>(items.size()));
    id = items[static_cast<std::size_t>(randomNumberofApps)].Id;
    // When the pick is the running game itself, the close object and the image are both hidden
    // instead of advertising it.
    const bool isThisGame = id == Device::ApplicationId();
    Show(CloseObject(), !isThisGame);
    if (PromoImage) {
        // An icon that never arrived leaves no blank square in its place.
        Ui::Sprite icon = isThisGame ? Ui::Sprite{} : Sprite(randomNumberofApps);
        PromoImage->SetEnabled(static_cast<bool>(icon));
        if (icon) PromoImage->Sprite = std::move(icon);
    }
    // Each pass replaces the earlier action, or one press would open every game shown so far.
    for (const Ref<Ui::Button>& button : {PlayBtn, SecondButton()}) {
        if (!button) continue;
        // Removes only the actions this handler added; those of other owners stay on the button.
        button->Clicked.RemoveAll(this);
        button->Clicked.Add(this, getBtnAction(id));
    }
}

bool& SelfCrossPromotionHandler::_updatesChecked() const { return updatesChecked->SelfCrossPromo; }
bool& NativeAdsHandler::_updatesChecked() const { return updatesChecked->NativeAds; }
bool& MoreAppsHandler::_updatesChecked() const { return updatesChecked->MoreApps; }

void MoreAppsHandler::Prepare() {
    // Hidden first; loadStaticItems shows it again at once if the list already has something to
    // offer.
    if (_moreAppsBtn) _moreAppsBtn->Host().SetActive(false);
    loadStaticItems();
}

// Fills the list from the loader's bundled apps, leaving out the running game, so there is
// something to show before any descriptor is read.
void MoreAppsHandler::loadStaticItems() {
    if (const Ref<Perlune::MoreAppsPage::ItemLoader> loader = Get<Perlune::MoreAppsPage::ItemLoader>()) {
        for (const auto& app : loader->AndroidApps) {
            if (app.AppId == Device::ApplicationId()) continue;
            list->AddItem({app.AppIcon, app.AppName, getBtnAction(app.AppId)});
        }
        CallAfter(kItemLoaderLife, &MoreAppsHandler::DestroyItemLoader);
    }
    ShowMoreAppsButton();
}

void MoreAppsHandler::DestroyItemLoader() {
    // Looked up again rather than carried over from loadStaticItems, since the component may have
    // gone during the delay.
    if (const Ref<Perlune::MoreAppsPage::ItemLoader> loader = Get<Perlune::MoreAppsPage::ItemLoader>()) {
        loader->DestroyComponent();
    }
}

void MoreAppsHandler::IconReady(const AppItem& app, int index, bool present) {
    if (!present) return;
    // The bundled items stay until the first icon of a pass is ready, and only then is the list
    // emptied. If no icon arrives, the earlier list remains. The running game's own icon empties
    // it too, as its check comes afterwards.
    if (!std::exchange(listCleared, true)) list->ClearList();
    if (app.Id == Device::ApplicationId()) return;
    list->AddItem({Sprite(index), app.AppTitle, getBtnAction(app.Id)});
}

void MoreAppsHandler::Display() {
    // Ends the pass, so that a newer descriptor clears the list again at its first ready icon
    // instead of adding to it.
    listCleared = false;
    ShowMoreAppsButton();
}

void MoreAppsHandler::ShowMoreAppsButton() {
    // A missing or empty list hides the button, so it does not open a page with nothing on it.
    if (_moreAppsBtn) _moreAppsBtn->Host().SetActive(list && list->ItemCount() >= 1);
}

}  // namespace Game
