#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "content/scenes/shop_room/dummy.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scenes.h"
#include "game/economy/preview/preview_framing.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/preview/preview_parts.h"

// The shop's room, far out at sea where no one sees it: a wardrobe, a weapons stand, a counter and a garage bay, a
// camera that glides between them, and the dummy that wears what the player looks at.

namespace Content {
namespace {

using Cam = PreviewCameraPositions;
using DummyPlace = PreviewDummyPositions;
using ItemPlace = PreviewItemPositions;

constexpr Vec3 kRoomPlace{4000, 0, 4000};  ///< Past the sector grid's edge.
constexpr Vec3 kRoomSize{26, 7, 16};       ///< Metres; the back wall stands at +z.
constexpr float kWallThickness = 0.3f;
constexpr Vec3 kHiddenPlace{0, -40, 0};  ///< Where the dummy waits while a vehicle shows.

/// Where the camera stands for a place, and what it must show whole there: an upright cylinder around what turns.
struct Viewpoint {
    Cam Position;
    Vec3 Eye;
    Vec3 LookAt;
    Vec3 Base;
    float Radius;  ///< Metres: the dummy with its longest gun, or the longest car, turning.
    float Height;
};

constexpr Vec3 kWardrobe{-7, 0, 2};
constexpr Vec3 kWeaponry{0, 0, 2};
constexpr Vec3 kCounterTop{3.2f, 1.0f, 2};
constexpr Vec3 kGarageBay{8.5f, 0, 2.8f};
constexpr Vec3 kHead = kWardrobe + Vec3{0, 1.45f, 0};

const Viewpoint kViewpoints[] = {
    {Cam::Сounter, {3.2f, 1.7f, -0.7f}, kCounterTop + Vec3{0, 0.15f, 0}, kCounterTop, 0.45f, 0.6f},
    {Cam::Wardrobe, {-7, 1.25f, -2.6f}, kWardrobe + Vec3{0, 0.95f, 0}, kWardrobe, 0.9f, 2.2f},
    {Cam::Weaponry, {0, 1.4f, -1.3f}, kWeaponry + Vec3{0, 1.2f, 0}, kWeaponry, 1.2f, 2.0f},
    {Cam::Garage, {8.5f, 2.7f, -6.2f}, kGarageBay + Vec3{0, 0.7f, 0}, kGarageBay, 3.2f, 2.2f},
    {Cam::WardrobeHead, {-7, 1.7f, 0.65f}, kWardrobe + Vec3{0, 1.66f, 0}, kHead, 0.26f, 0.55f},
    {Cam::WardrobeLegs, {-7, 0.75f, -0.3f}, kWardrobe + Vec3{0, 0.5f, 0}, kWardrobe, 0.5f, 1.0f},
    {Cam::GarageRobot, {8.5f, 3.4f, -7.0f}, kGarageBay + Vec3{0, 1.8f, 0}, kGarageBay, 0.8f, 2.1f},
    {Cam::CounterHigh, {3.2f, 2.3f, 0.2f}, kCounterTop, kCounterTop, 0.45f, 0.6f},
};

MeshPtr Slab(Vec3 size, Color color) { return ToMesh(BevelledBox(size, 0.04f, color)); }

void AddSlab(Object& room, std::string name, Vec3 centre, Vec3 size, Color color) {
    AddModel(room.AddChild(std::move(name), centre), Slab(size, color));
}

void AddShell(Object& room) {
    const Vec3 half = kRoomSize / 2.0f;
    AddSlab(room, "Floor", {0, -0.1f, 0}, {kRoomSize.x, 0.2f, kRoomSize.z}, Palette::Charcoal);
    AddSlab(room, "BackWall", {0, half.y, half.z}, {kRoomSize.x, kRoomSize.y, kWallThickness}, Palette::Gunmetal);
    AddSlab(room, "FrontWall", {0, half.y, -half.z}, {kRoomSize.x, kRoomSize.y, kWallThickness}, Palette::Gunmetal);
    AddSlab(room, "LeftWall", {-half.x, half.y, 0}, {kWallThickness, kRoomSize.y, kRoomSize.z}, Palette::Gunmetal);
    AddSlab(room, "RightWall", {half.x, half.y, 0}, {kWallThickness, kRoomSize.y, kRoomSize.z}, Palette::Gunmetal);
    AddSlab(room, "Ceiling", {0, kRoomSize.y, 0}, {kRoomSize.x, 0.2f, kRoomSize.z}, Palette::Charcoal);
    // A round stage under each place where the dummy stands, and amber strips along the back wall.
    for (const Vec3& stage : {kWardrobe, kWeaponry}) {
        AddSlab(room, "Stage", stage + Vec3{0, 0.04f, 0}, {1.8f, 0.08f, 1.8f}, Palette::Slate);
    }
    AddSlab(room, "Counter", kCounterTop - Vec3{0, 0.5f, 0}, {1.8f, 1.0f, 0.9f}, Palette::Wood);
    AddSlab(room, "CounterTop", kCounterTop - Vec3{0, 0.02f, 0}, {1.9f, 0.04f, 1.0f}, Palette::Slate);
    AddSlab(room, "GarageFloor", kGarageBay + Vec3{0, 0.02f, 0}, {6, 0.04f, 7}, Palette::Asphalt);
    // Down by the floor, where no viewpoint sees it run behind the dummy's head or the shop's top bar.
    AddSlab(room, "Band", {0, 0.4f, half.z - 0.2f}, {kRoomSize.x - 2, 0.12f, 0.05f}, Palette::Amber);
}

void AddLights(Object& room) {
    for (const Vec3& place : {kWardrobe, kWeaponry, kCounterTop, kGarageBay}) {
        Light& light = room.AddChild("Lamp", place + Vec3{0, 3.5f, -1.5f}).Add<Light>(Light::Kind::Point);
        light.Tint = Color::Hex(0xFFF1DC);
        light.Intensity = 0.7f;
        light.Range = 9;
    }
}

Game::PreviewManager& AddManager(Object& root) {
    Game::PreviewManager& manager = root.Add<Game::PreviewManager>();
    // The shop's backdrop covers the room while the view crosses it from one stand to another.
    manager.UseFadeOut = true;
    Object& shown = root.AddChild("ShopObject");
    manager.ShopObject = shown;
    AddShell(shown);
    AddLights(shown);

    const Viewpoint& start = kViewpoints[static_cast<int>(Cam::Weaponry)];
    Object& eye = shown.AddChild("PreviewCamera", start.Eye, LookRotation(start.LookAt - start.Eye));
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = 42;
    camera.NearClip = 0.05f;
    camera.FarClip = 40;
    camera.Clearing = Camera::Clear::SolidColor;
    camera.Background = Palette::Charcoal;
    camera.Depth = -2;
    manager.PreviewCamera = camera;
    for (const Viewpoint& view : kViewpoints) {
        Object& mark = shown.AddChild("Camera" + std::to_string(static_cast<int>(view.Position)), view.Eye,
                                      LookRotation(view.LookAt - view.Eye));
        Game::PreviewFrame& frame = mark.Add<Game::PreviewFrame>();
        frame.Base = view.Base;
        frame.Radius = view.Radius;
        frame.Height = view.Height;
        manager.CamPositionsToTransforms.push_back({view.Position, mark});
    }

    Game::PreviewRotator& rotator = root.Add<Game::PreviewRotator>();
    const auto place = [&](std::string name, Vec3 at, bool spins) -> Object& {
        // Facing the cameras, which look along +z.
        Object& mark = shown.AddChild(std::move(name), at, Yaw(180));
        if (spins) rotator.RotatableTransforms.push_back(mark);
        return mark;
    };
    manager.DummyPositionsToTransforms = {
        {DummyPlace::None, place("DummyHidden", kHiddenPlace, false)},
        {DummyPlace::Wardrobe, place("DummyWardrobe", kWardrobe, true)},
        {DummyPlace::Weaponry, place("DummyWeaponry", kWeaponry, true)},
        {DummyPlace::Garage, place("DummyGarage", kGarageBay + Vec3{-2.4f, 0, -1.2f}, false)},
    };
    manager.ItemPositionsToTransforms = {
        {ItemPlace::None, place("ItemHidden", kHiddenPlace, false)},
        {ItemPlace::Сounter, place("ItemCounter", kCounterTop, true)},
        {ItemPlace::Garage, place("ItemGarage", kGarageBay, true)},
    };
    Object& dummy =
        AddPreviewDummy(*manager.DummyPositionsToTransforms[static_cast<int>(DummyPlace::Weaponry)].DummyTransform);
    manager.PreviewDummy = dummy;
    return manager;
}

void BuildShopRoom(Scene& scene) {
    Object& root = scene.Add("PreviewManager", kRoomPlace);
    // After the city's shop, whose events it listens to.
    AddManager(root).SetCreationOrder(200);
}

const Registration kScene([] { Scenes::Define("ShopRoom", BuildShopRoom); });

}  // namespace
}  // namespace Content
