/*
 * Sets the hero on the street and turns the view by moving the mouse, as a player would. The
 * driver launches the city before the fixture's references to hero and camera are bound, so its
 * member has to stay first.
 */
#include "support/hero_scene.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_math.h"
#include "game/character/target_manager.h"

namespace Testing {

HeroScene::HeroScene() { StandAt(street); }

void HeroScene::StandAt(Vec3 position, float heading) {
    hero.Host().SetPose(position, Yaw(heading));
    hero.MainRigidbody()->SetVelocity(kZero);
    // With the view left where it was, a standing hero would turn to face it.
    Game::CameraManager::Instance()->CutToTarget();
    game.Wait(1500ms);
    LookAt(position + Yaw(heading) * kForward * 30.0f);
}

void HeroScene::LookAt(Vec3 point) {
    constexpr float kPixelsPerRadian = 250;
    constexpr int kGlances = 12;
    // The camera may shift as it turns, so each glance measures again what is left and corrects
    // it. A heading 90 degrees off is 1.57 radians, which makes a first move of about 393 pixels.
    for (int i = 0; i < kGlances; ++i) {
        const Vec3 aim = Game::TargetManager::Instance()->GetCameraScreenPointToRay().Direction;
        const Vec3 toPoint = point - camera.Position();
        const float right = DeltaAngle(Heading(aim), Heading(toPoint)) * kDegToRad;
        const float up = Game::Math::ToSpherical(toPoint).y - Game::Math::ToSpherical(aim).y;
        game.MoveMouseBy(Vec2(right, up) * kPixelsPerRadian);
    }
}

Object& HeroScene::AddBlock(Vec3 offset, Vec3 size, Layer layer) {
    Object& block = Scenes::Current().Add("Block", street + offset);
    block.SetLayer(layer);
    // Collider and model share one size, so what is seen is what is hit.
    block.Add<BoxCollider>(size);
    Content::AddModel(block, Content::ToMesh(Content::BevelledBox(size, 0.05f, Colors::Grey)),
                      std::make_shared<Material>());
    return block;
}

}  // namespace Testing
