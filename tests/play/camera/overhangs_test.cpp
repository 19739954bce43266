#include "content/city/city_objects.h"
#include "content/city/model/site.h"
#include "content/city/pieces/walls.h"
#include "game/camera/collision/camera_collision.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using CameraUnderOverhangs = HeroScene;
using Game::TransparentCollision;

bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
    const std::optional<float> crossing = box.Raycast(Ray(from, to - from));
    return box.Contains(from) || (crossing && *crossing < Distance(from, to));
}

/// A shop front with an awning over its door, and two floors of balconies above, all built as the city builds them:
/// the hero stands pressed against it under the cloth while the view turns right round and up and down. What juts out
/// of the wall between the camera and his chest is seen through within a moment, and gone while the lens is in it.
TEST_F(CameraUnderOverhangs, TheViewTurnedRoundAHeroAgainstAShopFrontSeesThroughTheAwningAndTheBalconies) {
    constexpr int kFadingFrames = 8;                    ///< A fade takes a moment to come in.
    constexpr float kSeenThrough = 0.6f, kGone = 0.1f;  ///< Alphas.
    static Content::CityModel model;
    const Vec3 front = street + Vec3{9, 0, 0};
    // Facing the street along -x, its wall at x = 9.
    const Content::Site wall = Content::Site(model).At(front, -90);
    wall.AddSolid(Content::BoxBetween({-8, 0, 0}, {8, 12, 6}, Colors::Grey));
    Content::AddAwning(wall, 7, Colors::Cyan);
    Content::AddBalconies(wall, 16, Content::kGroundFloorHeight, 2, Colors::White);
    Object& shop = Scenes::Current().Add("Shop");
    for (const auto& [cell, tile] : model.Tiles) {
        Content::AddLooks(shop, tile);
        Content::AddColliders(shop, tile);
    }

    const auto between = [&](Vec3 from, Vec3 to) {
        Bounds box;
        box.Include(wall.ToWorld(from));
        box.Include(wall.ToWorld(to));
        return box;
    };
    const Bounds awning = between({-3.5f, 2.28f, -1.3f}, {3.5f, 2.98f, 0});
    const Bounds balconies = between({-8, Content::kGroundFloorHeight + 0.55f, -0.8f},
                                     {8, Content::kGroundFloorHeight + Content::kFloorHeight + 1.4f, 0});

    const Vec3 door = wall.ToWorld({0, 0, -0.5f});
    StandAt(door, Heading(wall.ToWorld({0, 0, 1}) - door));
    game.Screenshot("overhangs-start");
    int failed = 0, crossings = 0, inside = 0;
    std::map<const Renderer*, int> inTheWay;
    for (const Vec2 step : {Vec2{30, 0}, Vec2{30, -6}, Vec2{30, 8}}) {
        for (int i = 0; i < 60 && failed < 4; ++i) {
            game.MoveMouseBy(step);
            const Vec3 eye = camera.Position(), chest = hero.Position() + kUp * 1.3f;
            std::map<const Renderer*, int> wasInTheWay = std::exchange(inTheWay, {});
            for (const Ref<MeshRenderer>& drawn : shop.GetAllInChildren<MeshRenderer>()) {
                const Bounds bounds = drawn->WorldBounds();
                for (const Bounds& box : {awning, balconies}) {
                    if (!bounds.Intersects(box) || !Crosses(box, eye, chest) || !Crosses(bounds, eye, chest)) continue;
                    ++crossings;
                    const int frames = inTheWay[&*drawn] = wasInTheWay[&*drawn] + 1;
                    const bool atTheLens = bounds.Expanded(0.3f).Contains(eye);
                    inside += atTheLens;
                    const float alpha = drawn->SharedMaterial()->GetColor().a;
                    const bool fades = drawn->GetInParents<TransparentCollision>() != nullptr;
                    if (fades && (frames < kFadingFrames || alpha <= (atTheLens ? kGone : kSeenThrough))) continue;
                    if (++failed == 1) game.Screenshot("overhangs-hidden-by-what-juts-out");
                    ADD_FAILURE() << drawn->Host().Path() << (fades ? "" : ", which does not fade,") << " at alpha "
                                  << alpha << " stands between the camera " << Distance(eye, chest)
                                  << " m from his chest, " << eye.y << " m up, and him"
                                  << (atTheLens ? ", the lens in it" : "");
                    break;
                }
            }
        }
    }
    game.Screenshot("overhangs-under-the-awning");
    // The turn must have brought the camera over and into what it looks through.
    EXPECT_GT(crossings, 0);
    EXPECT_GT(inside, 0);
}

}  // namespace
}  // namespace Testing
