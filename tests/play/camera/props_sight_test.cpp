#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/collision/transparency_manager.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

using SeeThroughProps = HeroScene;

Bounds DrawnBounds(const Object& thing) {
    Bounds drawn;
    for (const Ref<Renderer>& part : thing.GetAllInChildren<Renderer>()) drawn.Include(part->WorldBounds());
    return drawn;
}

/// Of the most opaque of its models.
float Opacity(const Object& thing) {
    float most = 0;
    for (const Ref<MeshRenderer>& part : thing.GetAllInChildren<MeshRenderer>())
        most = std::max(most, part->SharedMaterial()->GetColor().a);
    return most;
}

/// Things that stop nothing, a pickup with its trigger or an offer on its plinth, stood on the line from the camera to
/// the hero's head as on a ledge or a stair: each fades, comes back once it is out of the way, and vanishes at the
/// lens rather than fill the view.
TEST_F(SeeThroughProps, AThingWithOnlyATriggerFadesInTheWayAndVanishesAtTheLens) {
    const float faded = TransparencyManager::Instance()->TransparencyMax + 0.02f;
    const Vec3 eye = camera.Position(), head = hero.Position() + kUp * 1.6f;
    for (const char* name : {"MoneyPickup", "CashOffer Zone", "QuestPickUpCase", "HealthPackLarge"}) {
        SCOPED_TRACE(name);
        Object& thing = Template::Find(name).Instantiate(street + kRight * 30.0f);
        game.RunFrames();
        const auto standAt = [&](Vec3 point) { thing.Move(point - DrawnBounds(thing).Center()); };

        standAt(Lerp(eye, head, 0.5f));
        game.Wait(500ms);
        EXPECT_LE(Opacity(thing), faded);
        standAt(Lerp(eye, head, 0.5f) + kRight * 4.0f);
        game.Wait(1s);
        EXPECT_EQ(Opacity(thing), 1);
        standAt(eye + camera.Forward() * 0.3f);
        game.Wait(500ms);
        EXPECT_LT(Opacity(thing), 0.05f);
        game.Screenshot(fmt::format("see-through-{}-at-the-lens", name));
        thing.Destroy();
        game.RunFrames();
    }
}

/// A turning set piece, a carousel's roof or a wheel, has nothing solid either: it fades alone, not the rest of the
/// city that shares its paint.
TEST_F(SeeThroughProps, ATurningSetPieceInTheWayFadesAloneAndComesBack) {
    Object& spinner = *Scenes::FindObject("City")->FindDeep("Spinner");
    const MaterialPtr paint = spinner.GetInChildren<MeshRenderer>()->SharedMaterial();
    const Vec3 eye = camera.Position(), head = hero.Position() + kUp * 1.6f;
    const Vec3 home = spinner.Position();
    spinner.Move(Lerp(eye, head, 0.5f) - DrawnBounds(spinner).Center());
    game.Wait(500ms);
    EXPECT_LE(Opacity(spinner), TransparencyManager::Instance()->TransparencyMax + 0.02f);
    EXPECT_EQ(paint->GetColor().a, 1) << "everything painted like it faded too";
    spinner.SetPosition(home);
    game.Wait(1s);
    EXPECT_EQ(Opacity(spinner), 1);
}

/// A tree of the city in the way fades alone, trunk and all, and one at the lens vanishes: its leaves never fill half
/// the picture nor hide him. They still stop a flyer, and the camera passes through them.
TEST_F(SeeThroughProps, ATreeInTheWayFadesAloneAndOneAtTheLensVanishes) {
    Object& tree = *Scenes::FindObject("City")->FindDeep("Tree");
    const MaterialPtr paint = tree.GetInChildren<MeshRenderer>()->SharedMaterial();
    const Collider& leaves = *tree.GetInChildren<Collider>();
    EXPECT_EQ(CameraCollision::Instance()->GetCollisionClass(leaves), CollisionClass::IgnoreTransparent);
    EXPECT_FALSE(leaves.IsTrigger());
    const Vec3 eye = camera.Position(), head = hero.Position() + kUp * 1.6f;
    const Vec3 home = tree.Position();
    const auto standAt = [&](Vec3 point) { tree.Move(point - DrawnBounds(tree).Center()); };

    standAt(Lerp(eye, head, 0.5f));
    game.Wait(500ms);
    EXPECT_LE(Opacity(tree), TransparencyManager::Instance()->TransparencyMax + 0.02f);
    EXPECT_EQ(paint->GetColor().a, 1) << "everything painted like it faded too";
    game.Screenshot("see-through-tree-in-the-way");
    standAt(eye);
    game.Wait(500ms);
    EXPECT_LT(Opacity(tree), 0.05f);
    game.Screenshot("see-through-tree-at-the-lens");
    tree.SetPosition(home);
    game.Wait(1s);
    EXPECT_EQ(Opacity(tree), 1);
}

}  // namespace
}  // namespace Testing
