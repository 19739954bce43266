#include <gmock/gmock.h>

#include "content/templates/vehicles/cars.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/spring_effects.h"
#include "game/camera/effects/turning_effects.h"
#include "game/camera/modes/chase_camera_mode.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/gameplay_utils.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

class CameraFeel : public HeroScene {
protected:
    /// The most that `measure` gives after any frame.
    float Peak(Duration time, const std::function<float()>& measure) {
        float peak = -kInfinity;
        for (int frame = 0; frame < RoundToInt(time.count() / Time::kNominalFrame); ++frame) {
            game.RunFrames();
            peak = std::max(peak, measure());
        }
        return peak;
    }
    float LongestStep(Duration time) {
        Vec3 last = camera.Position();
        return Peak(time, [&] { return Distance(std::exchange(last, camera.Position()), camera.Position()); });
    }
    /// Whether the eye or a corner of the picture is in or behind one of the walls, seen from the hero.
    bool SeesIntoAWall() const {
        const Vec3 chest = hero.Position() + kUp;
        return std::ranges::any_of(std::array<Vec2, 4>{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}}, [&](Vec2 corner) {
            return Physics::Linecast(chest, camera.ViewportToWorld({corner, camera.NearClip}),
                                     LayerMask(Layer::SimpleStaticObject) | Layer::Terrain)
                .has_value();
        });
    }
    /// Two thirds up his solid parts, as the sight play-through has it.
    Vec3 HisChest() const {
        Bounds body;
        for (const Ref<Collider>& part : hero.Host().GetAllInChildren<Collider>()) {
            if (!part->IsTrigger() && part->IsEnabled()) body.Include(part->WorldBounds());
        }
        return {body.Center().x, Lerp(body.Min.y, body.Max.y, 0.63f), body.Center().z};
    }
    /// His chest well inside the picture, by a lens shifted no further than a picture that still looks like one.
    bool ShowsHisChest() const {
        constexpr float kMargin = 0.05f, kMostShift = 0.5f;
        const Vec3 seen = camera.WorldToViewport(HisChest());
        return seen.z > 0 && std::min(seen.x, seen.y) > kMargin && std::max(seen.x, seen.y) < 1 - kMargin &&
               std::max(std::abs(camera.LensShift.x), std::abs(camera.LensShift.y)) <= kMostShift;
    }
    bool LooksAwayOnPurpose() const {
        const auto* chase = dynamic_cast<const ChaseCameraMode*>(&*rig.GetCurrentCameraMode());
        return chase && chase->PlayerPitchedSteeply();
    }
    bool SeesIntoTheHero() const {
        const Vec3 spine = ClosestPointOnSegment(camera.Position(), hero.Position(), hero.Position() + kUp * 1.7f);
        return Distance(spine, camera.Position()) < 0.45f &&
               !hero.rootModel->GetInChildren<SkinnedMeshRenderer>()->HiddenFromView;
    }
    struct Flicks {
        int InWall = 0, InHero = 0, Lost = 0;  ///< Frames.
    };
    /// Quick flicks of the mouse this way and that, as a player who looks about in a hurry: the frames that show the
    /// inside of a wall or of the hero, or lose him.
    Flicks FlickTheMouse(std::uint64_t seed, int times) {
        Random hand(seed);
        Flicks flicks;
        for (int flick = 0; flick < times; ++flick) {
            const Vec2 pixels = hand.InsideUnitCircle() * Vec2{150, 60};
            for (int frame = 0; frame < 20; ++frame) {
                PostInput(MouseMoveEvent{.Delta = frame < 6 ? pixels : Vec2{}});
                game.RunFrames();
                flicks.InWall += SeesIntoAWall();
                flicks.InHero += SeesIntoTheHero();
                flicks.Lost += !ShowsHisChest() && !LooksAwayOnPurpose();
            }
        }
        return flicks;
    }
};

TEST_F(CameraFeel, ASprintShakesTheViewOnlyWhileItLastsAndNeverTurnsIt) {
    const Vec3 view = camera.Forward();
    const auto tremble = [&] { return Distance(camera.Forward(), view) * kRadToDeg; };
    game.KeyDown(Key::LeftShift);
    game.Wait(2s);
    EXPECT_THAT(Peak(1s, tremble), testing::AllOf(testing::Gt(0.1f), testing::Lt(1)));
    game.Screenshot("camera-sprint");
    game.KeyUp(Key::LeftShift);
    game.Wait(1s);
    EXPECT_LT(Peak(500ms, tremble), 0.02f);
    EXPECT_EQ(camera.FieldOfView, 60);
}

TEST_F(CameraFeel, AimingAGunNarrowsTheViewAndTurnsItOntoTheFoeUntilLetGo) {
    WeaponController& weapons = *hero.Get<WeaponController>();
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(108)), 2, false);
    weapons.ChooseSlot(2);
    Object& foe = AddBlock({2, 0.9f, 14}, {1.2f, 1.8f, 0.5f}, Layer::Character);
    HitEntity& body = foe.Add<HitEntity>();
    body.Faction = Faction::Gang;
    body.Health.Setup(1000, 1000);
    // The crosshair on his side, off his middle.
    LookAt(foe.Position() + Vec3{0.45f, 0.3f, 0});
    game.Wait(500ms);
    const auto offTheFoe = [&] { return Angle(camera.Forward(), foe.Position() - camera.Position()); };
    const float before = offTheFoe();

    // As the aim area does: aim and fire.
    game.KeyDown(Key::MouseRight);
    game.KeyDown(Key::MouseLeft);
    game.Wait(120ms);
    EXPECT_THAT(camera.FieldOfView, testing::AllOf(testing::Gt(41), testing::Lt(59)));
    game.Wait(300ms);
    EXPECT_NEAR(camera.FieldOfView, 40, 0.5f);
    EXPECT_LT(offTheFoe(), before / 2);
    game.Screenshot("camera-aim");
    game.KeyUp(Key::MouseRight);
    game.KeyUp(Key::MouseLeft);
    game.Wait(600ms);
    EXPECT_NEAR(camera.FieldOfView, 60, 0.5f);
}

TEST_F(CameraFeel, ALandingDipsTheViewButNotIntoTheGround) {
    game.Wait(4s);
    game.MoveMouseBy({0, 150});
    const float height = camera.Position().y;
    game.Press(Key::Space);
    game.WaitUntil([] { return EffectManager::Instance()->Create<Fall>().Playing; }, 4s);
    EXPECT_EQ(Peak(200ms, [&] { return SeesIntoAWall(); }), 0);
    // Paused in the middle of the dip, the view holds still.
    GameplayUtils::PauseGame();
    EXPECT_LT(LongestStep(500ms), 0.0001f);
    GameplayUtils::ResumeGame();
    EXPECT_EQ(Peak(300ms, [&] { return SeesIntoAWall(); }), 0);
    game.Wait(2s);
    EXPECT_NEAR(camera.Position().y, height, 0.05f);
}

TEST_F(CameraFeel, WildMouseMovesInACornerNeverShowTheInsideOfAWallOrOfTheHeroAndNeverLoseHim) {
    AddBlock({0, 3, -0.87f}, {8, 6, 1});
    AddBlock({0.87f, 3, 0}, {1, 6, 8});
    game.Wait(1s);
    game.Screenshot("camera-cornered");
    EXPECT_TRUE(ShowsHisChest());

    const Flicks flicks = FlickTheMouse(1, 60);
    EXPECT_EQ(flicks.InWall, 0);
    EXPECT_EQ(flicks.InHero, 0);
    EXPECT_EQ(flicks.Lost, 0);

    StandAt(street + kForward * 20.0f);
    EXPECT_FALSE(hero.rootModel->GetInChildren<SkinnedMeshRenderer>()->HiddenFromView);
}

TEST_F(CameraFeel, WildMouseMovesBetweenTwoCarsNeverLoseHim) {
    // Close over him between two roofs, the lens shift that frames him may reach into one: less of it must not leave
    // him at the picture's edge.
    AddBlock({0.9f, 0.75f, -0.5f}, {1.2f, 1.5f, 4});
    AddBlock({-0.9f, 0.75f, -0.5f}, {1.2f, 1.5f, 4});
    game.Wait(1s);
    EXPECT_EQ(FlickTheMouse(3, 40).Lost, 0);
}

TEST_F(CameraFeel, PressedCloseToHimTheCameraStillShowsHim) {
    struct Press {
        const char* Name;
        std::vector<std::pair<Vec3, Vec3>> Blocks;  ///< Middle and size.
    };
    const Press presses[] = {
        {"a wall a step behind him", {{{0, 3, -1.2f}, {8, 6, 1}}}},
        // Its side beside the line to him, as that of a car that he has just left.
        {"and a car at his side", {{{0, 3, -1.2f}, {8, 6, 1}}, {{0.9f, 0.75f, -0.5f}, {1.2f, 1.5f, 4}}}},
        // Nowhere behind him to stand: the camera can only stand beside him.
        {"a wall at his back", {{{0, 3, -0.83f}, {8, 6, 1}}}},
    };
    for (const Press& press : presses) {
        std::vector<Object*> blocks;
        for (const auto& [middle, size] : press.Blocks) blocks.push_back(&AddBlock(middle, size));
        game.Wait(1s);
        EXPECT_TRUE(ShowsHisChest()) << press.Name << ": the lens shifted by " << camera.LensShift.x << ", "
                                     << camera.LensShift.y;
        for (Object* block : blocks) block->Destroy();
        game.Wait(1s);
    }
}

TEST_F(CameraFeel, AWallAtHisBackTurnsThePictureToHimButNotTheAimThatHisWalkFollows) {
    const Vec3 view = camera.Forward();
    // Nowhere behind him to stand: the camera stands beside him, too far off his chest for a shift to frame him.
    AddBlock({0, 3, -0.83f}, {8, 6, 1});
    game.Wait(1s);
    const Vec3 pictured = camera.ViewportRay(Vec2(0.5f) + camera.LensShift).Direction;
    EXPECT_TRUE(ShowsHisChest());
    EXPECT_GT(Angle(pictured, view), 10) << "the picture should look towards him";
    // The map, the sounds and the vehicles read the same aim.
    EXPECT_LT(Angle(camera.Forward(), view), 1) << "the aim should stay where the player left it";

    // Frame after frame he walks the way the player looks, not the way the picture turned.
    const Vec3 start = hero.Position();
    game.KeyDown(Key::W);
    game.Wait(300ms);
    game.KeyUp(Key::W);
    EXPECT_LT(Angle(Horizontal(hero.Position() - start), Horizontal(view)), 5);
}

/// As by a mech or a van that he has just left: the wall at his back leaves the camera no room behind him.
TEST_F(CameraFeel, PullingHimselfUpALedgeWithAWallAtHisBackTheCameraStaysOutOfHim) {
    AddBlock({0, 3, -0.83f}, {8, 6, 1});
    AddBlock({0, 0.5f, 0.9f}, {4, 1, 1});
    game.Wait(1s);
    const auto solidParts = [&] {
        return std::ranges::count_if(hero.Host().GetAllInChildren<Collider>(),
                                     [](const Ref<Collider>& part) { return !part->IsTrigger() && part->IsEnabled(); });
    };
    game.KeyDown(Key::W);
    game.KeyDown(Key::Space);
    int climbing = 0, inHim = 0;
    for (int frame = 0; frame < 120; ++frame) {
        game.RunFrames();
        if (solidParts() > 0) continue;
        ++climbing;
        const Vec3 eye = camera.Position();
        const float off = Distance(eye, ClosestPointOnSegment(eye, hero.Position(), hero.Position() + kUp * 1.6f));
        inHim += off < 0.7f || hero.rootModel->GetInChildren<SkinnedMeshRenderer>()->HiddenFromView;
        if (climbing == 5) game.Screenshot("camera-ledge-wall-behind");
    }
    game.KeyUp(Key::Space);
    game.KeyUp(Key::W);
    EXPECT_GT(climbing, 0);
    EXPECT_EQ(inHim, 0) << "of " << climbing << " frames of the climb";
}

/// Boxed in as between a parked car and a mech's hull that hangs over him, with a wall at his back and one ahead: the
/// only room for the camera is over the car's roof.
TEST_F(CameraFeel, BoxedInBesideACarTheCameraStandsOverItsRoofAndNotInHim) {
    AddBlock({0, 3, -0.9f}, {8, 6, 1});               // At his back.
    AddBlock({0, 3, 0.9f}, {8, 6, 1});                // Ahead.
    AddBlock({-1.25f, 0.8f, 0}, {1.8f, 1.6f, 0.8f});  // The car, as high as his shoulders.
    AddBlock({1.35f, 1.9f, 0}, {2, 1.6f, 0.8f});      // The hull at his right,
    AddBlock({1.15f, 2.55f, 0}, {2.5f, 0.3f, 0.8f});  // and over his head.
    int inHim = 0, lost = 0;
    for (int frame = 0; frame < 90; ++frame) {
        game.RunFrames();
        const Vec3 eye = camera.Position();
        const float off = Distance(eye, ClosestPointOnSegment(eye, hero.Position(), hero.Position() + kUp * 1.6f));
        inHim += off < 0.7f || hero.rootModel->GetInChildren<SkinnedMeshRenderer>()->HiddenFromView;
        lost += !ShowsHisChest();
    }
    game.Screenshot("camera-boxed-in-beside-a-car");
    EXPECT_EQ(inHim, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_GT(camera.Position().y, 1.6f) << "over the car";
}

TEST_F(CameraFeel, ALampPostInTheWayFadesAloneAndDoesNotPullTheCameraIn) {
    const Ref<Object> lamp = Scenes::FindObject("City")->FindDeep("Street Lamp");
    const Renderer& looks = *lamp->Get<Renderer>();
    const MaterialPtr streetPaint = looks.SharedMaterial();
    lamp->SetParent({});
    lamp->SetActive(true);
    lamp->SetPosition(WithY(camera.Position() + camera.Forward() * 1.5f, street.y));
    EXPECT_LT(LongestStep(1s), 0.01f);
    game.Screenshot("camera-lamp");
    EXPECT_NEAR(looks.SharedMaterial()->GetColor().a, 0.5f, 0.01f);
    EXPECT_EQ(streetPaint->GetColor().a, 1);

    lamp->Move(kRight * 5.0f);
    game.WaitUntil([&] { return looks.SharedMaterial() == streetPaint; }, 2s);
}

/// A post beside the lens, off the line to him, would fill a band of the picture from top to bottom: it fades, and one
/// at the lens vanishes, as a tree beside it does; one further off is left as it stands.
TEST_F(CameraFeel, ALampPostOrATreeBesideTheLensFadesAndOneAtItVanishes) {
    // Ahead and to the right, where it stands in the picture though off the line to him.
    const Vec3 aside = Normalized(Horizontal(camera.Host().Right() + camera.Forward()));
    for (const char* name : {"Street Lamp", "Tree"}) {
        const Ref<Object> thing = Scenes::FindObject("City")->FindDeep(name);
        thing->SetParent({});
        thing->SetActive(true);
        const auto opacity = [&] {
            float most = 0;
            for (const Ref<MeshRenderer>& part : thing->GetAllInChildren<MeshRenderer>())
                most = std::max(most, part->SharedMaterial()->GetColor().a);
            return most;
        };
        // Its post's nearest side, metres beside the lens, and the most that it may still show.
        for (const auto [away, shown] : {std::pair{0.6f, 0.05f}, {2.4f, 0.52f}, {6.0f, 1.0f}}) {
            SCOPED_TRACE(fmt::format("{} {} m beside the lens", name, away));
            thing->SetPosition(WithY(camera.Position() + aside * (away + 0.15f), street.y));
            game.Wait(700ms);
            if (away < 3) game.Screenshot(fmt::format("camera-beside-the-lens-{}-{}", name, away));
            EXPECT_LE(opacity(), shown);
        }
        thing->Destroy();
        game.RunFrames();
    }
}

TEST_F(CameraFeel, AParasolWhoseClothAloneIsInTheWayFadesWholeAndLeavesTheCameraOut) {
    const Ref<Object> parasol = Scenes::FindObject("City")->FindDeep("Parasol");
    parasol->SetParent({});
    parasol->SetActive(true);
    const Vec3 eye = camera.Position(), chest = hero.Position() + kUp * 1.1f;
    constexpr float kCloth = 2.4f;  // the height of its middle
    ASSERT_GT(eye.y, kCloth);
    // Where the line to him runs through the cloth, the pole a metre aside.
    const Vec3 across = Lerp(eye, chest, (eye.y - kCloth) / (eye.y - chest.y));
    parasol->SetPosition(WithY(across + Normalized(Horizontal(camera.Host().Right())), street.y));
    EXPECT_LT(LongestStep(1s), 0.01f);
    game.Screenshot("camera-parasol");
    // Its cloth hangs just under the lens: it may vanish rather than only fade, but pole and cloth alike.
    const auto parts = parasol->GetAllInChildren<MeshRenderer>();
    for (const Ref<MeshRenderer>& part : parts) {
        EXPECT_LE(part->SharedMaterial()->GetColor().a, 0.51f) << part->Host().Path();
        EXPECT_NEAR(part->SharedMaterial()->GetColor().a, parts.front()->SharedMaterial()->GetColor().a, 0.01f)
            << part->Host().Path();
    }
}

TEST_F(CameraFeel, TheViewNeverJumpsWhenHeIsKnockedDownAndGetsUp) {
    hero.ReplaceOnRagdoll(true, false);
    EXPECT_LT(LongestStep(7s), 0.2f);
    EXPECT_TRUE(hero.IsLive());
}

TEST_F(CameraFeel, KnockedDownWhileTheViewLooksUpHeIsWatchedFromBackAndNotFromTheGroundAtHisSide) {
    LookAt(hero.Position() + hero.Forward() * 8.0f + kUp * 14.0f);
    ASSERT_GT(camera.Forward().y, 0.7f);
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(1500ms);
    const Object& hips = *hero.GetRagdollHips();
    game.Screenshot("camera-knocked-down-looking-up");
    float nearest = kInfinity, offMiddle = 0;
    for (int frame = 0; frame < 30; ++frame, game.RunFrames()) {
        const Vec3 seen = camera.WorldToViewport(hips.Position());
        nearest = std::min(nearest, seen.z);
        offMiddle = std::max({offMiddle, std::abs(seen.x - 0.5f), std::abs(seen.y - 0.5f)});
    }
    EXPECT_GT(nearest, 1.5f);
    EXPECT_LT(offMiddle, 0.3f);
}

TEST_F(CameraFeel, AHeroKnockedDownUnderALowRoofIsWatchedFromUnderIt) {
    hero.ReplaceOnRagdoll(true, false);
    game.Wait(1500ms);
    const Ref<Object> hips = hero.GetRagdollHips();
    ASSERT_TRUE(hips);
    // Just over his lying body, as a bench or a stall's board would be.
    constexpr float kUnderside = 0.45f;
    AddBlock(WithY(hips->Position() - street, kUnderside + 0.1f), {5, 0.2f, 5});
    game.Wait(500ms);
    game.Screenshot("camera-under-a-roof");
    EXPECT_LT(camera.Position().y, kUnderside);
    EXPECT_FALSE(Physics::Linecast(camera.Position(), hips->Position(), Layer::SimpleStaticObject));
}

TEST_F(CameraFeel, ABodyCaughtOnARoofsEdgeIsWatchedFromAboveTheRoof) {
    // Held as he falls past a roof's edge: the middle of his box is under the roof and his chest over it, and the
    // camera behind him would stay under the roof, where it cannot see him.
    const Ref<Object> body = hero.ReplaceOnRagdoll(true, false);
    for (const Ref<Rigidbody>& limb : body->GetAllInChildren<Rigidbody>()) limb->SetKinematic(true);
    const Ref<Object> hips = hero.GetRagdollHips();
    ASSERT_TRUE(hips);
    Bounds box;
    for (const Ref<Collider>& part : hips->GetAllInChildren<Collider>()) {
        if (!part->IsTrigger()) box.Include(part->WorldBounds());
    }
    const Vec3 chest{box.Center().x, Lerp(box.Min.y, box.Max.y, 0.63f), box.Center().z};
    const float roof = (box.Center().y + chest.y) / 2;
    const Vec3 back = Normalized(Horizontal(camera.Position() - hips->Position()));
    AddBlock(WithY(box.Center() - street + back * 2.45f, roof - street.y), {5, 0.1f, 5});
    game.Wait(300ms);
    game.Screenshot("camera-body-on-a-roofs-edge");
    EXPECT_GT(camera.Position().y, roof);
    EXPECT_FALSE(Physics::Linecast(camera.Position(), chest, Layer::SimpleStaticObject));
}

TEST_F(CameraFeel, ACarDrivingOverHimWhereHeLiesNeverHasTheCameraInsideIt) {
    // Along the view, from beyond him and from behind the camera: it runs over him and drags him, and the camera is
    // squeezed under its floor with him or pressed against its roof, where a ball that starts touching the car would
    // slip into it.
    for (const auto& [fromBeyond, aside, speed] : {std::tuple{true, 0.0f, 6.0f}, {false, 0.6f, 12.0f}}) {
        hero.ReplaceOnRagdoll(true, false);
        game.Wait(1500ms);
        const Vec3 hips = hero.GetRagdollHips()->Position();
        const Vec3 back = Normalized(Horizontal(camera.Position() - hips)), side = Cross(kUp, back);
        const Vec3 way = fromBeyond ? -back : back;
        const Vec3 start = hips - way * (fromBeyond ? 14.0f : 12.0f) + side * aside;
        DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
            Content::CarTemplate(Content::CarKind::Pickup), WithY(start, street.y + 0.1f), LookRotation(way));
        int inside = 0;
        for (int frame = 0; frame < RoundToInt(26 / speed * 60); ++frame) {
            car.MainRigidbody()->SetVelocity(way * speed);
            game.RunFrames();
            if (frame % 40 == 20) game.Screenshot(fmt::format("camera-car-over-him-{}-{}", fromBeyond, frame));
            const bool in = std::ranges::any_of(
                Physics::OverlapSphere(camera.Position(), 0.05f),
                [&](const Ref<Collider>& part) { return !part->IsTrigger() && part->Host().IsWithin(car.Host()); });
            if (in && inside++ == 0) game.Screenshot(fmt::format("camera-under-a-car-{}", fromBeyond));
        }
        EXPECT_EQ(inside, 0) << (fromBeyond ? "coming from beyond him" : "coming from behind the camera");
        car.DestroyVehicle();
        game.Wait(4s);
    }
}

TEST_F(CameraFeel, LookingUpFromBehindALowWallTheCameraSeesHimWellClearOfItsTop) {
    // A planter's wall behind him, or the front of a shop's roof that he lies on: its top edge leaves the line to
    // his chest only just free where the camera comes in no further than it must, and his body settling by a few
    // millimetres as the picture is drawn hides him.
    constexpr float kTop = 0.8f, kClearance = 0.03f;
    const Object& wall = AddBlock({0, kTop / 2, -2.2f}, {8, kTop, 0.3f});
    for (const float up : {17.0f, 18.0f, 19.0f}) {
        LookAt(hero.Position() + hero.Forward() * 30.0f + kUp * up);
        game.Wait(1s);
        const Vec3 eye = camera.Position(), chest = HisChest();
        ASSERT_LT(eye.y, kTop) << "looking " << up << " m up, the camera is not below the wall's top";
        for (const RaycastHit& hit :
             Physics::SphereCastAll(eye, kClearance, chest - eye, Distance(eye, chest) - 2 * kClearance))
            EXPECT_NE(&hit.Collider->Host(), &wall) << "looking " << up << " m up, the line from the camera at "
                                                    << eye.y << " m grazes the wall's top at " << hit.Point.y << " m";
    }
}

TEST_F(CameraFeel, TheRopeChangesTheCameraTwiceWithoutTurningTheView) {
    AddBlock({0, 10, 45}, {30, 20, 10});
    LookAt(street + Vec3(10, 12, 40));
    const Vec3 view = camera.Forward();
    game.Press(Key::Q);
    game.WaitUntil([&] { return rig.GetCurrentCameraMode()->Type() == Modes::Type::Fly; }, 1s);
    EXPECT_LT(Peak(4s, [&] { return SeesIntoAWall() ? 180 : Angle(camera.Forward(), view); }), 1);
    EXPECT_EQ(rig.GetCurrentCameraMode()->Type(), Modes::Type::ThirdPerson);
    game.Screenshot("camera-on-the-wall");
}

TEST_F(CameraFeel, BackOnFootAfterAFlightTheCameraIsNotPulledInByAWallThatIsNotInTheWay) {
    const auto nearest = [&](Duration time) {
        return -Peak(time, [&] { return -Distance(camera.Position(), hero.Position() + kUp * 1.6f); });
    };
    const float free = nearest(500ms);
    rig.SetMode(Modes::Type::Fly);
    game.Wait(1s);
    // Turned about in the air, so that the camera stands between him and the wall when he lands.
    LookAt(street - kForward * 30.0f);
    game.Wait(1500ms);
    AddBlock({0, 1.5f, -1.8f}, {6, 3, 0.4f});
    game.RunFrames(5);
    rig.ResetCameraMode();
    // Without the glide back, the camera stands where the mode puts it.
    rig.SkipTransition();
    EXPECT_GT(nearest(1500ms), free - 0.5f);
}

TEST_F(CameraFeel, ItCirclesTheDeadHeroFromAbove) {
    // A real death would fade to black and revive him before the glide is over.
    hero.ReplaceOnRagdoll(false, false);
    game.Wait(1500ms);
    const float heading = Heading(camera.Forward());
    game.Wait(500ms);
    game.Screenshot("camera-dead");
    EXPECT_NEAR(DeltaAngle(heading, Heading(camera.Forward())) * kDegToRad, 0.25f, 0.02f);
    EXPECT_NEAR(camera.Host().EulerAngles().x, 50, 0.5f);
    EXPECT_GT(Distance(camera.Position(), hero.GetRagdollHips()->Position()), 4);
}

}  // namespace
}  // namespace Testing
