/*
 * Downloads the pictures and addresses of the promo cards into one shared list and shows them on
 * the cards. The manager walks its list at start, one request at a time; a card finds its entry
 * there by CpID, uses what has already come and fetches the rest itself, writing it back for later
 * cards. Pictures are checked and decoded inside the request, and the texture is made once the
 * waiting routine goes on. The list may change during a wait, so entries are looked up again
 * afterwards instead of being held by pointer.
 */
#include "game/services/promo/promo_cards.h"

#include <any>

#include "engine/device/device.h"
#include "engine/online/http.h"
#include "engine/online/store.h"
#include "engine/render/picture_codec.h"
#include "engine/ui/controls/button.h"

namespace Game {
namespace {

PerRun<Ref<cpManager>> theManager;

/// Leading and trailing blanks and line ends, which a text file's address usually carries.
std::string Trimmed(const std::string& text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    // " a b\n" has its first kept character at 1 and its last at 3, so 3 characters are taken: "a
    // b". Text of blanks alone gives an empty string.
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<float> ReadNumber(const std::string& text) {
    try {
        std::size_t used = 0;
        const float number = std::stof(Trimmed(text), &used);
        // The whole trimmed text must be the number: "2.5\n" gives 2.5, while "1.2.3" gives none,
        // since stof stops after 3 of its 5 characters. Empty or out-of-range text makes stof
        // throw, which also ends as none.
        return used == Trimmed(text).size() ? std::optional(number) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

/// A card's picture, checked and decoded on the online worker.
struct CheckedPicture {
    std::optional<DecodedPicture> Picture;
    std::string Fault;
};

Online::HttpRequest GetPicture(const std::string& address) {
    return Online::Get(address, {.Bytes = cpManager::kLargestPicture}, [](const std::string& body) -> std::any {
        // The fault is looked for first, so a picture over the side limit is never handed to the
        // decoder.
        CheckedPicture checked{{}, PictureFault(body, cpManager::kLargestPictureSide)};
        if (checked.Fault.empty()) checked.Picture = DecodePixels(body, cpManager::kLargestPictureSide);
        if (!checked.Picture && checked.Fault.empty()) checked.Fault = "is no picture";
        return checked;
    });
}

/// Empty, and said once, for an answer that is no fitting picture.
std::shared_ptr<Texture> PictureOf(const Online::HttpRequest& request, const std::string& name) {
    // The pointer form of any_cast gives null, not an exception, when the request holds no
    // CheckedPicture.
    const auto* checked = std::any_cast<CheckedPicture>(&request.Value());
    if (!checked || !checked->Picture) {
        // Each screen with the card asks again; the refusal is the same.
        Log::OncePerRun(Log::Level::Warning, request.Address(), "Promo card {}: {} {}", name, request.Address(),
                        checked ? checked->Fault : "is no picture");
        return nullptr;
    }
    return MakeTexture(*checked->Picture, name);
}

}  // namespace

Ref<cpManager> cpManager::instance() { return *theManager; }

void cpManager::OnCreate() {
    // A manager already stands: the newcomer removes its own host, so the first one keeps what it
    // has fetched and cards go on sharing one list.
    if (*theManager) {
        Host().Destroy();
        return;
    }
    *theManager = *this;
    Host().MakePersistent();
}

void cpManager::OnStart() {
    StartRoutine(GetTexture());
    StartRoutine(GetText());
    // Without this flag neither status address is asked, and both version numbers keep their
    // values.
    if (!isAdBackendCall) return;
    StartRoutine(checkAdsStatus());
    StartRoutine(checkBannerAds());
    // A version that is not one plain number counts as 0.
    versionID = ReadNumber(std::string(Device::Version())).value_or(0);
}

Routine cpManager::GetTexture() {
    for (std::size_t i = 0; i < _links.size(); ++i) {
        const Online::HttpRequest request = GetPicture(_links[i].ImageUrl);
        // The request is a local of the routine and so outlives the wait, which is why the lambda
        // may hold it by reference.
        co_await Until([&request] { return request.IsDone(); });
        // A failed download leaves the entry without a picture, and a card that starts later tries
        // again. The index is tested anew because the list may have shrunk during the wait.
        if (request.Failed() || i >= _links.size()) continue;
        if (auto picture = PictureOf(request, _links[i].name)) _links[i].CpTexture = std::move(picture);
    }
}

Routine cpManager::GetText() {
    for (std::size_t i = 0; i < _links.size(); ++i) {
        const Online::HttpRequest request = Online::Get(_links[i].TextUrl, {.Bytes = kLargestText});
        co_await Until([&request] { return request.IsDone(); });
        if (request.Failed() || i >= _links.size()) continue;
        Log::Info("{}", request.Body());
        // Kept exactly as it came, line end included; OpenLink trims it on use.
        _links[i].Link = request.Body();
    }
}

Routine cpManager::checkAdsStatus() {
    const Online::HttpRequest request = Online::Get(AdsStatusLink, {.Bytes = kLargestText});
    co_await Until([&request] { return request.IsDone(); });
    Log::Info("{}", request.Body());
    getAdsStatus = request.Body();
    // An answer that is no number leaves AdsVersionID alone; the raw text stays in getAdsStatus
    // either way.
    if (const std::optional<float> number = ReadNumber(getAdsStatus)) AdsVersionID = *number;
}

Routine cpManager::checkBannerAds() {
    const Online::HttpRequest request = Online::Get(bannerAdLink, {.Bytes = kLargestText});
    co_await Until([&request] { return request.IsDone(); });
    Log::Info("{}", request.Body());
    getBannerStatus = request.Body();
}

cpManager::Links* LoadCp::Entry() const {
    const Ref<cpManager> manager = cpManager::instance();
    if (!manager || CpID < 0 || CpID >= static_cast<int>(manager->_links.size())) return nullptr;
    return &manager->_links[static_cast<std::size_t>(CpID)];
}

void LoadCp::OnStart() {
    // Hidden and dead first, so an entry that is missing or still loading never shows a blank card
    // that can be pressed.
    if (YourRawImage) YourRawImage->SetEnabled(false);
    if (const Ref<Ui::Button> button = YourRawImage ? YourRawImage->Get<Ui::Button>() : Ref<Ui::Button>{}) {
        button->Interactable = false;
    }
    cpManager::Links* entry = Entry();
    if (!entry) return;
    if (entry->CpTexture) {
        ShowCard();
    } else {
        StartRoutine(GetTextureOnline());
    }
    if (!entry->Link.empty()) {
        link = entry->Link;
    } else {
        StartRoutine(GetTextOnline());
    }
}

void LoadCp::ShowCard() {
    const cpManager::Links* entry = Entry();
    if (!entry || !entry->CpTexture || !YourRawImage) return;
    YourRawImage->Texture = entry->CpTexture;
    YourRawImage->SetEnabled(true);
    if (const Ref<Ui::Button> button = YourRawImage->Get<Ui::Button>()) button->Interactable = true;
    const std::vector<Ref<Object>> children = YourRawImage->Host().Children();
    if (!children.empty()) children.front()->SetActive(true);
}

Routine LoadCp::GetTextureOnline() {
    // OnStart begins this only after finding an entry, so the first lookup is not tested. The
    // address is copied, as the entry may be gone after the wait.
    const std::string address = Entry()->ImageUrl;
    const Online::HttpRequest request = GetPicture(address);
    co_await Until([&request] { return request.IsDone(); });
    cpManager::Links* entry = Entry();
    if (request.Failed() || !entry) co_return;
    if (auto picture = PictureOf(request, entry->name)) {
        // Stored in the shared entry before showing, because ShowCard reads the texture from
        // there.
        entry->CpTexture = std::move(picture);
        ShowCard();
    }
}

Routine LoadCp::GetTextOnline() {
    const std::string address = Entry()->TextUrl;
    const Online::HttpRequest request = Online::Get(address, {.Bytes = cpManager::kLargestText});
    co_await Until([&request] { return request.IsDone(); });
    cpManager::Links* entry = Entry();
    if (request.Failed() || !entry) co_return;
    Log::Info("{}", request.Body());
    entry->Link = request.Body();
}

void LoadCp::OpenLink() {
    const cpManager::Links* entry = Entry();
    // Read from the shared entry at the moment of the click, so an address that came after the
    // card's start counts too.
    const std::string address = entry ? Trimmed(entry->Link) : std::string();
    Log::Info("link is {}", address);
    // Downloaded text: only a web address is opened, and never through a shell.
    if (!address.empty()) Online::OpenAddress(address);
}

}  // namespace Game
