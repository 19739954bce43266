/*
 * Points the promo handlers at a server on the loopback interface and checks what they show, what
 * they keep on disk and how often they complain. Serve picks each answer from the path alone, and
 * Address makes such a path fetchable. A test spawns a handler, runs frames on the wall clock
 * until the log or a field shows that the answer was dealt with, and then checks. Restart begins a
 * new run, in which a once-a-run complaint is due again, while the log's counts carry over.
 */
#include <fstream>
#include <thread>

#include "engine/render/picture_codec.h"
#include "engine/serial/json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/services/promo/cross_promotion.h"
#include "game/services/promo/promo_cards.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

// Serves both to fill the cache and as the text expected back, so the file is compared whole. The
// icon's host lies under the reserved invalid domain, which never resolves.
std::string Listed(const std::string& id) {
    Json::Array apps;
    apps.push_back(Json(
        Json::Members{{"AppTitle", Json("Cached")}, {"IconUrl", Json("https://x.invalid/i.png")}, {"Id", Json(id)}}));
    return Json(Json::Members{{"Version", Json(1)}, {"AppsList-Android", Json(std::move(apps))}}).ToText();
}

/// The start of a PNG that claims to be 4096 pixels square: a few kilobytes that would decode into 64 MB.
std::string HugePng() {
    // The length is given because the text holds zero bytes, and a plain C string would end at the
    // first. It is 8 bytes of signature, 4 of length, 4 of chunk type and 13 of header, 29 in all;
    // width and height are each 00 00 10 00, or 4096.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x10\0\0\0\x10\0\x08\x06\0\0\0", 29);
    return bytes + std::string(4096, '\0');
}

class PromoOverTheNetwork : public SceneTest {
protected:
    static std::string Serve(const std::string& path, const std::atomic<bool>&) {
        if (path == "/huge.png") return LoopbackServer::Answer(200, HugePng());
        if (path == "/small.png") {
            Texture picture("small", {4, 4}, [] { return Texture::Bytes(64, 120); });
            return LoopbackServer::Answer(200, EncodePng(picture));
        }
        if (path == "/eight-huge-icons") {
            Json::Array apps;
            for (int i = 0; i < 8; ++i) {
                // Eight ids share one icon address, so a warning given once for a picture can be
                // told from one given for each icon.
                apps.push_back(Json(Json::Members{{"AppTitle", Json("T")},
                                                  {"IconUrl", Json(Address("/huge.png"))},
                                                  {"Id", Json(fmt::format("a.game{}", i))}}));
            }
            return LoopbackServer::Answer(
                200, Json(Json::Members{{"Version", Json(1)}, {"AppsList-Android", Json(std::move(apps))}}).ToText());
        }
        if (path == "/broken") return LoopbackServer::Answer(503, "down for repairs");
        if (path == "/not-json") return LoopbackServer::Answer(200, "{\"Version\": 2, \"AppsList-Android\": [");
        if (path == "/huge") return LoopbackServer::Answer(200, std::string(PromoHandler::kLargestDescriptor + 1, ' '));
        // Any other path, such as /garbage, gets bytes without an HTTP status line.
        return "\x16\x03\x01 garbage, not an answer\r\n\r\n";
    }

    /// Runs frames, on the wall clock, until the condition holds or five seconds have gone.
    bool RunUntil(const std::function<bool()>& condition) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        // The condition is tried before the first frame, so one that already holds costs none, and
        // again after the loop, so one met by the last frame still counts.
        while (!condition() && std::chrono::steady_clock::now() < giveUp) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return condition();
    }

    static std::string Address(const std::string& path) { return server->Address(path); }

    // Serve and the card functions without captures have no fixture to ask, so they reach the
    // server through this pointer. It is null until SetUp sets it for the current test, and
    // Address must not be called before that.
    static inline LoopbackServer* server = nullptr;
    LoopbackServer serving{&PromoOverTheNetwork::Serve};
    void SetUp() override { server = &serving; }
};

TEST_F(PromoOverTheNetwork, HugePicturesAreRefusedBeforeTheyAreDecodedAndSaidSoOnceARun) {
    constexpr auto kTooLargeForAnIcon = "/huge.png is a picture of 4096 × 4096, larger than 512 × 512";
    const auto card = [](NativeAdsHandler& handler) {
        handler.configFileUrl = Address("/eight-huge-icons");
        handler.PromoImage = handler.Host().AddChild("PromoImage").Add<Ui::Image>();
        handler.PlayBtn = handler.Host().AddChild("PlayBtn").Add<Ui::Button>();
    };
    const NativeAdsHandler& first = Spawn<NativeAdsHandler>(card);
    // All eight icons must have been tried by the time the id is set, for the count is checked
    // next without further waiting.
    ASSERT_TRUE(RunUntil([&] { return !first.id.empty(); }));
    EXPECT_EQ(log.Count(kTooLargeForAnIcon), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(std::filesystem::exists(Perlune::SelfCrossPromo::NativeAdsUtils::GetImagePath(i)));
    EXPECT_FALSE(first.PromoImage->Sprite);
    // The menu built again tries each icon again, and finds the same.
    const NativeAdsHandler& again = Spawn<NativeAdsHandler>(card);
    ASSERT_TRUE(RunUntil([&] { return log.Count(kTooLargeForAnIcon) == 16; }));
    EXPECT_FALSE(again.PromoImage->Sprite);
    // Repeats within a run are still logged, but not as warnings: sixteen lines, one of them a
    // warning.
    EXPECT_EQ(log.Warnings(kTooLargeForAnIcon), 1) << "one picture, refused for sixteen icons";

    // A promo card may be larger than an icon, but not without end; a fitting one shows.
    constexpr auto kTooLargeForACard = "/huge.png is a picture of 4096 × 4096, larger than 2048 × 2048";
    Spawn<cpManager>([](cpManager& manager) {
        manager._links = {{"huge", Address("/broken"), Address("/huge.png"), "", nullptr},
                          {"small", Address("/broken"), Address("/small.png"), "", nullptr}};
    });
    // Each card is awaited by its own sign: the small one by its texture, the huge one by its log
    // line, since its texture stays empty.
    ASSERT_TRUE(RunUntil([] { return cpManager::instance()->_links[1].CpTexture != nullptr; }));
    ASSERT_TRUE(RunUntil([this] { return log.Count("Promo card huge") == 1; }));
    EXPECT_EQ(log.Count(kTooLargeForACard), 1);
    EXPECT_FALSE(cpManager::instance()->_links[0].CpTexture);
    EXPECT_EQ(cpManager::instance()->_links[1].CpTexture->Size(), (Int2{4, 4}));
    // Each screen that shows the card asks for the picture it lacks.
    for (int screen = 0; screen < 2; ++screen) Spawn<LoadCp>();
    ASSERT_TRUE(RunUntil([this] { return log.Count(kTooLargeForACard) == 3; }));
    EXPECT_EQ(log.Warnings(kTooLargeForACard), 1);

    Restart();
    // Restart does not empty the log, so the wait counts on from here: 16 lines become 24.
    const int before = log.Count(kTooLargeForAnIcon);
    Spawn<NativeAdsHandler>(card);
    ASSERT_TRUE(RunUntil([&] { return log.Count(kTooLargeForAnIcon) == before + 8; }));
    EXPECT_EQ(log.Warnings(kTooLargeForAnIcon), 2) << "once in each run";
}

TEST_F(PromoOverTheNetwork, ADescriptorThatDoesNotParseIsAnErrorOnceARun) {
    const auto card = [](MoreAppsHandler& handler) { handler.configFileUrl = Address("/not-json"); };
    // Nothing restarts between the three starts, so they belong to one run: the message is logged
    // three times but raised as an error once. Waiting for each line before the next start keeps
    // the count in step.
    for (int start = 1; start <= 3; ++start) {
        Spawn<MoreAppsHandler>(card);
        ASSERT_TRUE(RunUntil([&] { return log.Count("Error parsing downloaded descriptor file") == start; }));
    }
    EXPECT_EQ(log.TakeErrors("Json parse error"), 1);
    EXPECT_EQ(log.TakeErrors("Error parsing downloaded descriptor file"), 1);
    EXPECT_FALSE(std::filesystem::exists(Perlune::MoreAppsPage::Utils::GetSettingsFilePath()));
}

TEST_F(PromoOverTheNetwork, ABadServerIsLoggedAndTheCachedListStays) {
    for (const char* path : {"/broken", "/huge", "/garbage"}) {
        // The failure is logged once a run, so without a new run only the first path would add a
        // line.
        Restart();
        const std::filesystem::path cache = hardware.DataFolder / kNativeAdsFiles.SettingsFile;
        // The list must be on disk before the handler is spawned. The unnamed stream closes at the
        // end of this statement, which writes it out.
        std::ofstream(cache) << Listed("kept.game");
        NativeAdsHandler& card = Spawn<NativeAdsHandler>([&](NativeAdsHandler& handler) {
            handler.configFileUrl = Address(path);
            handler.PromoImage = handler.Host().AddChild("PromoImage").Add<Ui::Image>();
            handler.PlayBtn = handler.Host().AddChild("PlayBtn").Add<Ui::Button>();
            handler.closeButton = handler.Host().AddChild("closeButton");
        });
        const int before = log.Count("WWW error");
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (log.Count("WWW error") == before && std::chrono::steady_clock::now() < giveUp) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(log.Count("WWW error"), before + 1) << path;
        EXPECT_EQ(card.id, "kept.game") << path;
        std::ifstream cached(cache);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(cached), {}), Listed("kept.game")) << path;
        RunFrames(3);
    }
}

TEST_F(PromoOverTheNetwork, AMissingNetworkIsSaidOnceARun) {
    const auto card = [this]<class Handler>(Handler& handler) {
        handler.configFileUrl = Address("/broken");
        handler.PromoImage = handler.Host().AddChild("PromoImage").template Add<Ui::Image>();
        handler.PlayBtn = handler.Host().AddChild("PlayBtn").template Add<Ui::Button>();
    };
    const auto runAWhile = [this] {
        // A fixed time, not RunUntil: the point is that no second line comes, and stopping at the
        // first would not show it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (std::chrono::steady_clock::now() < until) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    Spawn<NativeAdsHandler>(card);
    Spawn<SelfCrossPromotionHandler>(card);
    runAWhile();
    EXPECT_EQ(log.Count("WWW error"), 1);

    // A cached list whose icons never came: the card shows without its picture, and says so quietly.
    Restart();
    Json::Array apps;
    for (const char* id : {"a.one", "a.two"}) {
        apps.push_back(
            Json(Json::Members{{"AppTitle", Json("T")}, {"IconUrl", Json(Address("/broken"))}, {"Id", Json(id)}}));
    }
    std::ofstream(hardware.DataFolder / kNativeAdsFiles.SettingsFile)
        << Json(Json::Members{{"Version", Json(1)}, {"AppsList-Android", Json(std::move(apps))}}).ToText();
    const NativeAdsHandler& cached = Spawn<NativeAdsHandler>(card);
    runAWhile();
    EXPECT_FALSE(cached.id.empty());
    EXPECT_FALSE(cached.PromoImage->Sprite);
    // The count covers both runs: one line from the two handlers before, one from this handler,
    // though its descriptor and icon addresses all answer 503.
    EXPECT_EQ(log.Count("WWW error"), 2) << "once in each run";
    EXPECT_EQ(log.Count("no picture to make a sprite of"), 0);
}

}  // namespace
}  // namespace Testing
