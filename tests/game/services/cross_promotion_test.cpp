/*
 * Runs the cross-promotion card against a scripted server and a real data folder. A card first
 * reads the cached descriptor, then downloads the served one and takes it over if its version is
 * newer, fetching the icons along with it. The tests put files in the folder or answers on the
 * server before spawning the card, run enough frames for both passes, and then look at the card,
 * the files and the log. Several of them start a second run on the files left by the first.
 */
#include <fstream>

#include "engine/device/device.h"
#include "engine/online/http.h"
#include "engine/online/store.h"
#include "engine/render/picture_codec.h"
#include "engine/serial/json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/services/promo/cross_promotion.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

// Names ending in .invalid are reserved and never resolve, so nothing but the bundled answers can
// reach the card.
constexpr const char* kDescriptor = "https://promo.test.invalid/list.json";

std::string Icon() {
    // Two by two pixels of four bytes each make the 16 bytes.
    Texture picture("icon", {2, 2}, [] { return Texture::Bytes(16, 200); });
    return EncodePng(picture);
}

/// The start of a PNG that claims to be 4096 pixels square: a few bytes that would decode into 64 MB.
std::string HugeIcon() {
    // The length is given because the text holds zero bytes, and a plain C string would end at the
    // first. The signature takes 8 bytes, the chunk's length and name 8, its data 13, together 29.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x10\0\0\0\x10\0\x08\x06\0\0\0", 29);
    return bytes + std::string(4096, '\0');
}

std::string IconAddress(int n) { return fmt::format("https://promo.test.invalid/icon{}.png", n); }

std::string Descriptor(int version, const std::vector<std::string>& ids) {
    Json::Array apps;
    // The icon address follows the place in the list and not the id, so the first game of any list
    // has icon0.png.
    for (std::size_t i = 0; i < ids.size(); ++i) {
        apps.push_back(Json(Json::Members{{"AppTitle", Json("Game " + ids[i])},
                                          {"IconUrl", Json(IconAddress(static_cast<int>(i)))},
                                          {"Id", Json(ids[i])}}));
    }
    return Json(Json::Members{{"Version", Json(version)}, {"AppsList-Android", Json(std::move(apps))}}).ToText();
}

class CrossPromotionTest : public SceneTest {
protected:
    // A test that wants another descriptor calls Serve again before it spawns its card.
    void SetUp() override { Serve(); }

    /// What the server holds in this run.
    void Serve(const std::string& descriptor = Descriptor(1, {"a.one", "a.two"})) {
        // The text is captured by value, because the answer is made when the request comes, after
        // Serve has returned.
        Online::Bundle(kDescriptor, [descriptor] { return descriptor; });
        // Six icons cover the longest list used here, which has five games.
        for (int i = 0; i < 6; ++i) Online::Bundle(IconAddress(i), [] { return Icon(); });
    }

    SelfCrossPromotionHandler& Card(std::string address = kDescriptor) {
        // The address and the controls are filled in by the callback given to Spawn, so they are
        // there when the handler begins its work.
        return Spawn<SelfCrossPromotionHandler>([address](SelfCrossPromotionHandler& handler) {
            Object& host = handler.Host();
            handler.configFileUrl = address;
            handler.PromoImage = host.AddChild("PromoImage").Add<Ui::Image>();
            handler.PlayBtn = host.AddChild("PlayBtn").Add<Ui::Button>();
            handler.OkBtn = host.AddChild("OkBtn").Add<Ui::Button>();
            handler.closeBtn = host.AddChild("closeBtn");
        });
    }

    // Both paths are built from the handler's own file names, so the tests look where it writes.
    std::filesystem::path Cache() const { return hardware.DataFolder / kSelfCrossPromoFiles.SettingsFile; }
    std::filesystem::path IconFile(int i) const {
        return hardware.DataFolder / fmt::format("{}{}.png", kSelfCrossPromoFiles.IconPrefix, i);
    }
    /// A new run, as a player's next start is.
    void NextRun(const std::string& descriptor) {
        // The data folder keeps its files over a restart, which is what lets the second run find
        // the cache of the first. The server's answers are then set for the new run.
        Restart();
        Serve(descriptor);
    }
};

TEST_F(CrossPromotionTest, TheFirstRunDownloadsTheListAndItsIconsAndShowsOneGame) {
    SelfCrossPromotionHandler& card = Card();
    RunFrames(10);
    ASSERT_TRUE(card.CurrentDescriptor());
    EXPECT_EQ(card.CurrentDescriptor()->AppsCount, 2);
    EXPECT_TRUE(std::filesystem::exists(Cache()));
    EXPECT_TRUE(std::filesystem::exists(IconFile(0)) && std::filesystem::exists(IconFile(1)));
    EXPECT_TRUE(card.PromoImage->Sprite);
    EXPECT_TRUE(card.closeBtn->IsActive());

    card.PlayBtn->Click();
    ASSERT_EQ(Online::OpenedAddresses().size(), 1u);
    // Either of the two games may have been picked, so the opened page is compared with the id the
    // card itself holds.
    EXPECT_THAT(Online::OpenedAddresses()[0], testing::EndsWith("id=" + card.id));
}

TEST_F(CrossPromotionTest, ANewerVersionReplacesTheCacheAndDropsSurplusIcons) {
    Serve(Descriptor(4, {"a.1", "a.2", "a.3", "a.4", "a.5"}));
    Card();
    RunFrames(20);
    ASSERT_TRUE(std::filesystem::exists(IconFile(4)));

    // Five icons shrink to three: numbers 0 to 2 stay in use, while 3 and 4 belong to no game and
    // must be deleted.
    NextRun(Descriptor(5, {"b.1", "b.2", "b.3"}));
    SelfCrossPromotionHandler& card = Card();
    RunFrames(20);
    EXPECT_EQ(card.CurrentDescriptor()->Version, 5);
    EXPECT_FALSE(std::filesystem::exists(IconFile(3)));
    EXPECT_FALSE(std::filesystem::exists(IconFile(4)));
    EXPECT_TRUE(std::filesystem::exists(IconFile(2)));

    // The version is again 5, so this list is not taken although its content differs, and the
    // cache still names b.3.
    NextRun(Descriptor(5, {"c.1"}));
    Card();
    RunFrames(20);
    EXPECT_EQ(log.Count("Downloaded version is not new."), 0) << "logged only with logOn";
    std::ifstream cached(Cache());
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(cached), {}), testing::HasSubstr("b.3"));
}

/// Descriptors as a bad disk or a bad server may hand them over.
const std::string kDamagedDescriptors[] = {
    "",
    "{\"Version\": ",
    "[1, 2, 3]",
    "{\"Version\": \"two\", \"AppsList-Android\": []}",
    "{\"Version\": 1}",
    "{\"Version\": 1, \"AppsList-Android\": {\"AppTitle\": \"T\"}}",
    "{\"Version\": 1, \"AppsList-Android\": [null]}",
    "{\"Version\": 1, \"AppsList-Android\": [{\"AppTitle\": 5, \"IconUrl\": \"x\", \"Id\": \"y\"}]}",
    "{\"Version\": 1, \"AppsList-Android\": [{\"AppTitle\": \"no icon or id\"}]}",
    "{\"Version\": 1e999, \"AppsList-Android\": []}",
    std::string(200000, '[') + std::string(200000, ']'),
    std::string("\xff\xfe\0{\"Version\"", 14),
};

TEST_F(CrossPromotionTest, ADamagedCacheIsLoggedAndDownloadedAgain) {
    // The cases run from empty and unfinished text over well-formed JSON of the wrong shape to a
    // number beyond the range of a double and brackets nested 200000 deep. Each must end as one
    // logged parse error.
    for (const std::string& damaged : kDamagedDescriptors) {
        Restart();
        Serve();
        // Binary mode and the string's own length carry the zero bytes and the line ends of a case
        // to the file unchanged.
        std::ofstream(Cache(), std::ios::binary) << damaged;
        SelfCrossPromotionHandler& card = Card();
        RunFrames(10);
        EXPECT_EQ(log.TakeErrors("Json parse error"), 1) << damaged.substr(0, 60);
        ASSERT_TRUE(card.CurrentDescriptor()) << "the broken cache stopped every later download";
        // A cache that cannot be read gives no version to compare with, so the served version 1
        // counts as new.
        EXPECT_EQ(card.CurrentDescriptor()->AppsCount, 2);
        EXPECT_TRUE(card.PromoImage->Sprite);
    }
}

TEST_F(CrossPromotionTest, ADamagedDownloadIsLoggedAndTheCacheKept) {
    for (const std::string& damaged : kDamagedDescriptors) {
        Restart();
        Serve(damaged);
        // The cache holds the same version as most of the damaged downloads, and one game whose id
        // cannot come from the server.
        std::ofstream(Cache()) << Descriptor(1, {"kept.game"});
        SelfCrossPromotionHandler& card = Card();
        RunFrames(10);
        EXPECT_EQ(log.TakeErrors("Json parse error"), 1) << damaged.substr(0, 60);
        // One failure is logged twice: by the parser, and by the handler that asked for the
        // download.
        EXPECT_EQ(log.TakeErrors("Error parsing downloaded descriptor file"), 1);
        EXPECT_EQ(card.id, "kept.game");
        std::ifstream cached(Cache());
        // The file is compared as a whole, since a failed download must leave it as it was written
        // above.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cached), {}), Descriptor(1, {"kept.game"}));
    }
}

TEST_F(CrossPromotionTest, AnEmptyListShowsNoCardAndStillChecksForUpdates) {
    // A valid list with no games leaves nothing to pick, but its version 1 still has to be
    // compared with the served 2.
    std::ofstream(Cache()) << Descriptor(1, {});
    Serve(Descriptor(2, {"a.one"}));
    SelfCrossPromotionHandler& card = Card();
    RunFrames(10);
    EXPECT_EQ(card.CurrentDescriptor()->Version, 2);
    EXPECT_EQ(card.id, "a.one");
}

TEST_F(CrossPromotionTest, EachPassReplacesTheButtonsAction) {
    // The cached list makes the first pass and the newer download the second, so the buttons are
    // set up twice on the same card.
    std::ofstream(Cache()) << Descriptor(1, {"old.game"});
    Serve(Descriptor(2, {"new.game"}));
    SelfCrossPromotionHandler& card = Card();
    RunFrames(10);
    ASSERT_EQ(card.id, "new.game");
    card.PlayBtn->Click();
    card.OkBtn->Click();
    // Two clicks must open two pages. An action left over from the first pass would add a third
    // and a fourth, for old.game.
    ASSERT_EQ(Online::OpenedAddresses().size(), 2u);
    for (const std::string& page : Online::OpenedAddresses()) EXPECT_THAT(page, testing::EndsWith("id=new.game"));
}

TEST_F(CrossPromotionTest, ThisGameIsShownWithoutItsPictureOrCloseButton) {
    // The list holds the running game alone, so no other entry can be picked.
    Serve(Descriptor(1, {std::string(Device::ApplicationId())}));
    SelfCrossPromotionHandler& card = Card();
    RunFrames(10);
    EXPECT_FALSE(card.PromoImage->IsEnabled());
    EXPECT_FALSE(card.closeBtn->IsActive());
}

TEST_F(CrossPromotionTest, TheCachedDescriptorIsReadOffTheFrame) {
    std::ofstream(Cache()) << Descriptor(1, {"kept.game"});
    // The same version with another id: if the download were wrongly taken over, the card would
    // show other.game.
    Serve(Descriptor(1, {"other.game"}));
    SelfCrossPromotionHandler& card = Card();
    // A single frame is too short for the background read to be handed back, so an empty
    // descriptor here proves that the start did not wait for the file.
    RunFrames();
    EXPECT_FALSE(card.CurrentDescriptor()) << "parsed on the frame that started the card";
    RunFrames(10);
    ASSERT_TRUE(card.CurrentDescriptor());
    EXPECT_EQ(card.id, "kept.game");
    EXPECT_TRUE(card.PromoImage->Sprite);
}

TEST_F(CrossPromotionTest, AnIconTooLargeForAnIconIsRefusedFromItsHeader) {
    // Replaces the answer that SetUp gave for icon 1; icon 0 stays good, to show that one refusal
    // does not hold up the rest.
    Online::Bundle(IconAddress(1), [] { return HugeIcon(); });
    SelfCrossPromotionHandler& card = Card();
    RunFrames(10);
    ASSERT_TRUE(card.CurrentDescriptor());
    EXPECT_TRUE(std::filesystem::exists(IconFile(0)));
    EXPECT_FALSE(std::filesystem::exists(IconFile(1))) << "a refused icon is not saved";
    EXPECT_EQ(log.Count("is a picture of 4096 × 4096, larger than 512 × 512"), 1);
    EXPECT_EQ(log.Count("Failded to load image"), 1);

    // One left in the data folder by an older build is refused as well, and downloaded again.
    NextRun(Descriptor(1, {"a.one", "a.two"}));
    // Written after the restart and before the card is spawned, so the card finds it as a saved
    // icon.
    std::ofstream(IconFile(0), std::ios::binary) << HugeIcon();
    // The first run logged the same words, so the second run is judged by the increase.
    const int before = log.Count("larger than 512 × 512");
    SelfCrossPromotionHandler& again = Card();
    RunFrames(10);
    EXPECT_EQ(log.Count("the saved icon 0 is a picture of 4096 × 4096"), 1);
    EXPECT_EQ(log.Count("larger than 512 × 512"), before + 1) << "icon 1 is served as it should be now";
    EXPECT_TRUE(std::filesystem::exists(IconFile(1)));
    std::ifstream saved(IconFile(0), std::ios::binary);
    // The file now holds the served picture byte for byte, so the refused one was overwritten.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}), Icon());
    EXPECT_EQ(again.CurrentDescriptor()->AppsCount, 2);
}

TEST_F(CrossPromotionTest, DownloadedDataIsCheckedBeforeUse) {
    Json::Array apps;
    // The first address is not a web address; the second is, but answers with a page instead of a
    // picture. Each counts as one failed image and saves no file.
    const char* icons[] = {"file:///etc/hostname", "https://promo.test.invalid/not-a-picture"};
    for (const char* icon : icons) {
        apps.push_back(Json(Json::Members{{"AppTitle", Json("T")}, {"IconUrl", Json(icon)}, {"Id", Json("x&y=1 z")}}));
    }
    Serve(Json(Json::Members{{"Version", Json(1)}, {"AppsList-Android", Json(std::move(apps))}}).ToText());
    Online::Bundle("https://promo.test.invalid/not-a-picture", [] { return std::string("<html>"); });
    SelfCrossPromotionHandler& card = Card();
    RunFrames(10);
    EXPECT_FALSE(std::filesystem::exists(IconFile(0)));
    EXPECT_FALSE(std::filesystem::exists(IconFile(1)));
    EXPECT_FALSE(card.PromoImage->Sprite);
    EXPECT_EQ(log.Count("Failded to load image"), 2);
    card.PlayBtn->Click();
    // The id x&y=1 z has its &, = and space escaped as %26, %3D and %20, so it stays a single
    // query value and cannot add parameters to the store page.
    EXPECT_THAT(Online::OpenedAddresses().at(0), testing::EndsWith("?id=x%26y%3D1%20z"));
}

}  // namespace
}  // namespace Testing
