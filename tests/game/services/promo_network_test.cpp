#include <fstream>
#include <thread>

#include "engine/serial/json.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/services/promo/cross_promotion.h"
#include "support/loopback_server.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

std::string Listed(const std::string& id) {
    Json::Array apps;
    apps.push_back(Json(
        Json::Members{{"AppTitle", Json("Cached")}, {"IconUrl", Json("https://x.invalid/i.png")}, {"Id", Json(id)}}));
    return Json(Json::Members{{"Version", Json(1)}, {"AppsList-Android", Json(std::move(apps))}}).ToText();
}

class PromoOverTheNetwork : public SceneTest {
protected:
    static std::string Serve(const std::string& path, const std::atomic<bool>&) {
        if (path == "/broken") return LoopbackServer::Answer(503, "down for repairs");
        if (path == "/huge") return LoopbackServer::Answer(200, std::string(PromoHandler::kLargestDescriptor + 1, ' '));
        return "\x16\x03\x01 garbage, not an answer\r\n\r\n";
    }

    LoopbackServer server{&PromoOverTheNetwork::Serve};
};

TEST_F(PromoOverTheNetwork, ABadServerIsLoggedAndTheCachedListStays) {
    for (const char* path : {"/broken", "/huge", "/garbage"}) {
        Restart();
        const std::filesystem::path cache = hardware.DataFolder / kNativeAdsFiles.SettingsFile;
        std::ofstream(cache) << Listed("kept.game");
        NativeAdsHandler& card = Spawn<NativeAdsHandler>([&](NativeAdsHandler& handler) {
            handler.configFileUrl = server.Address(path);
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
        handler.configFileUrl = server.Address("/broken");
        handler.PromoImage = handler.Host().AddChild("PromoImage").template Add<Ui::Image>();
        handler.PlayBtn = handler.Host().AddChild("PlayBtn").template Add<Ui::Button>();
    };
    const auto runAWhile = [this] {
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
        apps.push_back(Json(
            Json::Members{{"AppTitle", Json("T")}, {"IconUrl", Json(server.Address("/broken"))}, {"Id", Json(id)}}));
    }
    std::ofstream(hardware.DataFolder / kNativeAdsFiles.SettingsFile)
        << Json(Json::Members{{"Version", Json(1)}, {"AppsList-Android", Json(std::move(apps))}}).ToText();
    const NativeAdsHandler& cached = Spawn<NativeAdsHandler>(card);
    runAWhile();
    EXPECT_FALSE(cached.id.empty());
    EXPECT_FALSE(cached.PromoImage->Sprite);
    EXPECT_EQ(log.Count("WWW error"), 2) << "once in each run";
    EXPECT_EQ(log.Count("no picture to make a sprite of"), 0);
}

}  // namespace
}  // namespace Testing
