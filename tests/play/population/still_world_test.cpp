#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/population/npc/base_npc.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/services/triggers/ads_triggers.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// How many of his parts the main camera's picture takes in, found by where they are drawn.
int PartsInThePicture(const BaseNPC& npc) {
    const Ref<Camera> camera = Camera::Main();
    const Mat4 toClip = camera->Projection(camera->NearClip, camera->FarClip) * camera->WorldToView();
    DrawList list;
    list.Collect({camera->Position(), camera->PictureRotation()}, Frustum(toClip), camera->CullingMask,
                 DrawList::Purpose::Picture);
    int parts = 0;
    for (const Ref<Renderer>& renderer : npc.Host().GetAllInChildren<Renderer>()) {
        const Bounds bounds = renderer->WorldBounds();
        for (const std::vector<DrawItem>* items : {&list.Opaque, &list.Blended}) {
            parts += static_cast<int>(std::ranges::count_if(*items, [&](const DrawItem& item) {
                return item.Extent.Min == bounds.Min && item.Extent.Max == bounds.Max;
            }));
        }
    }
    return parts;
}

// While the game stands still under the pause card, and while the break's card is up, a passer-by in front of the
// hero stays in the picture frame after frame, as many parts of him as before.
TEST(StillWorld, APasserByInViewStaysDrawnUnderACard) {
    GameDriver game = GameDriver::InCity();
    game.Wait(3s);
    Ref<BaseNPC> near;
    const auto away = [&](const Ref<BaseNPC>& npc) { return Distance(npc->Position(), game.Hero().Position()); };
    for (const Ref<BaseNPC>& npc : TrafficManager::Instance()->SpawnedNpcs()) {
        if (npc && npc->Host().IsActive() && (!near || away(npc) < away(near))) near = npc;
    }
    ASSERT_TRUE(near);

    const std::pair<const char*, std::function<void()>> cards[] = {
        {"pause", [&] { game.Press(Key::Escape); }},
        {"break", [&] { Scenes::Find<AdsTimer>()->CallAd(); }},
    };
    for (const auto& [name, open] : cards) {
        SCOPED_TRACE(name);
        game.PlaceHero(near->Position() + kBack * 15.0f, 0);
        game.RunFrames(30);
        const int seen = PartsInThePicture(*near);
        ASSERT_GT(seen, 0) << "he is not in view to begin with";
        open();
        for (int frame = 0; frame < 120; ++frame) {
            game.RunFrames();
            ASSERT_EQ(PartsInThePicture(*near), seen) << "frame " << frame << ", time scale " << Time::Scale();
        }
        game.Screenshot(fmt::format("still-world-{}", name));
        if (game.Shows("AdsCaller/Offer/Card/Close")) game.Touch("AdsCaller/Offer/Card/Close");
        if (game.Shows("Pause/Card/Resume")) game.Click("Pause/Card/Resume");
        game.RunFrames(5);
    }
}

}  // namespace
}  // namespace Testing
