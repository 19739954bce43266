#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/preview/preview_parts.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "play/economy/open_shop.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// Where the solid triangles of everything under `root` lie, vertex by vertex, skins as their bones pose them.
/// Glows and light cones are left out: they are meant to spill.
std::vector<Vec3> SolidPoints(const Object& root) {
    std::vector<Vec3> points;
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->Shape) continue;
        if (std::ranges::all_of(renderer->Materials, [](const MaterialPtr& m) { return !m || m->Blends(); })) continue;
        const MeshData& mesh = renderer->Shape->Data();
        const auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(renderer.Get());
        if (skinned && !mesh.Skin.empty()) {
            const Drawable posed = renderer->Prepare({}, 0);
            for (std::size_t i = 0; i < mesh.Vertices.size(); ++i) {
                Vec4 at(0);
                for (int b = 0; b < 4; ++b) {
                    const auto bone = mesh.Skin[i].Bones[b];
                    if (mesh.Skin[i].Weights[b] > 0 && bone < posed.Bones.size())
                        at += mesh.Skin[i].Weights[b] * (posed.Bones[bone] * Vec4(mesh.Vertices[i].Position, 1));
                }
                points.emplace_back(at);
            }
        } else {
            const Mat4 toWorld = renderer->Host().LocalToWorld();
            for (const Vertex& vertex : mesh.Vertices) points.emplace_back(toWorld * Vec4(vertex.Position, 1));
        }
    }
    return points;
}

/// What the view of the selected entry is about: the model on the counter or in the garage, or the dummy with what
/// he wears or holds; in a close-up of his head or legs, only those.
std::vector<Vec3> Subject(const PreviewManager& room) {
    const Ref<Object> model = room.CurrentPreviewObject();
    if (model && !model->IsWithin(*room.PreviewDummy)) return SolidPoints(*model);
    std::vector<Vec3> points = SolidPoints(*room.PreviewDummy);
    const float feet = room.PreviewDummy->Parent()->Position().y;
    const std::string& view = room.CameraTarget()->Name();
    const auto cut = [&](auto away) { std::erase_if(points, away); };
    constexpr float kNeck = 1.5f, kHips = 1.0f;
    if (view == "Camera" + std::to_string(static_cast<int>(PreviewCameraPositions::WardrobeHead)))
        cut([&](Vec3 p) { return p.y - feet < kNeck; });
    if (view == "Camera" + std::to_string(static_cast<int>(PreviewCameraPositions::WardrobeLegs)))
        cut([&](Vec3 p) { return p.y - feet > kHips; });
    return points;
}

Rect OnScreen(const Camera& camera, const std::vector<Vec3>& points) {
    Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const Vec2 pixel(camera.WorldToScreen(point));
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return Rect::Between(low, high);
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Every entry of every tab, turned to every side, stands whole between the list, the panel, the top bar and the
/// screen's bottom edge, in the usual shapes of window; and it is not lost small in the middle either.
TEST(ShopView, EveryPreviewStandsWholeInTheFreePartOfTheScreen) {
    GameDriver game = GameDriver::InCity();
    PlayerInfoManager::SetLevel(40);
    OpenShopByKey(game);
    PreviewManager& room = *PreviewManager::Instance();
    ShopManager& shop = *ShopManager::Instance();
    for (const Int2& size : {Int2{1280, 720}, Int2{1280, 800}, Int2{1024, 768}, Int2{2520, 1080}}) {
        game.Resize(size);
        game.Wait(300ms);
        const Rect free = Scenes::FindObject("ShopScreen/Turntable")->Get<Ui::Rectangle>()->ScreenRect();
        for (const Ref<ShopCategory>& category : shop.GetShopCategores()) {
            game.Click("Categories/" + category->Host().Name());
            game.RunFrames();
            bool pictured = false;
            for (const Ref<ShopItem>& entry : category->Container->GetAllInChildren<ShopItem>()) {
                shop.SelectItem(*entry);
                game.Wait(1500ms);
                // A quarter turn at a time, as the stands turn by themselves and under a finger.
                const std::string what = fmt::format("{} at {}x{}", entry->Host().Name(), size.x, size.y);
                float largest = 0;
                for (int quarter = 0; quarter < 4; ++quarter) {
                    for (const Ref<Object>& stand : room.Get<PreviewRotator>()->RotatableTransforms)
                        stand->SetLocalRotation(Yaw(180.0f + 90.0f * static_cast<float>(quarter) + 45.0f));
                    game.RunFrames();
                    const Rect seen = OnScreen(*room.PreviewCamera, Subject(room));
                    EXPECT_TRUE(Within(seen, free))
                        << what << ": " << seen.x << " " << seen.y << " to " << seen.Max().x << " " << seen.Max().y
                        << " outside " << free.x << " " << free.y << " to " << free.Max().x << " " << free.Max().y;
                    largest = std::max({largest, seen.width / free.width, seen.height / free.height});
                }
                EXPECT_GT(largest, 0.3f) << what << " is lost in the room";
                if (!std::exchange(pictured, true))
                    game.Screenshot(fmt::format("shop-view-{}x{}-{}", size.x, size.y, category->Host().Name()));
            }
        }
    }
}

/// Across the room, from the garage to the wardrobe's close-up and back to the weapons: once the backdrop has risen
/// over the old view, whenever it lets the room be seen again, what the view heads for stands whole in the free part.
TEST(ShopView, AViewCrossingTheRoomKeepsItsSubjectInTheFreePart) {
    GameDriver game = GameDriver::InCity();
    OpenShopByKey(game);
    PreviewManager& room = *PreviewManager::Instance();
    ShopManager& shop = *ShopManager::Instance();
    const Ui::Image& backdrop = *shop.Links.Background;
    const Rect free = Scenes::FindObject("ShopScreen/Turntable")->Get<Ui::Rectangle>()->ScreenRect();
    for (const char* tab : {"Vehicles", "Clothes", "Guns"}) {
        game.Click(std::string("Categories/") + tab);
        game.RunFrames();
        int seenFrames = 0;
        bool covered = false;
        for (int frame = 0; frame == 0 || room.IsMoving(); ++frame) {
            ASSERT_LT(frame, 300) << tab;
            covered = covered || backdrop.Color.a > 0.9f;
            if (covered && backdrop.Color.a < 0.5f) {
                ++seenFrames;
                const Rect seen = OnScreen(*room.PreviewCamera, Subject(room));
                EXPECT_TRUE(Within(seen, free)) << tab << " at frame " << frame << ": " << seen.x << " " << seen.y
                                                << " to " << seen.Max().x << " " << seen.Max().y;
            }
            game.RunFrames();
        }
        EXPECT_GT(seenFrames, 10) << tab;
    }
}

}  // namespace
}  // namespace Testing
