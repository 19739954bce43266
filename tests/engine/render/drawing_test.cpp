/*
 * Draws small scenes and compares single pixels, draw calls and counts of remade data with values
 * worked out by hand. The fixture supplies a camera at the origin with a plain blue background,
 * and tests put coloured cards in front of it. SeenAt projects a world point to a pixel and
 * captures the picture there, so a test can speak in world positions throughout. The later tests
 * count how often meshes and textures are made, which shows when their copies are let go.
 */
#include "engine/render/drawing.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/projector.h"
#include "engine/render/effects/world_text.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/resources.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

// The differences of the three channels are added up and alpha is ignored: 0.01 off in each
// passes, 0.02 off in each does not.
MATCHER_P(Looks, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.05f;
}

/// A camera at the origin that looks along z at blue.
class DrawingTest : public SceneTest {
protected:
    DrawingTest() {
        camera.Clearing = Camera::Clear::SolidColor;
        camera.Background = Colors::Blue;
        // Fog would tint the cards with distance, and the colours could no longer be compared as
        // painted.
        Lighting::Current().HasFog = false;
    }

    /// Faces -z.
    static MeshPtr Square(float half) {
        MeshData data;
        data.AddQuad({{-half, -half, 0}, kBack}, {{-half, half, 0}, kBack}, {{half, half, 0}, kBack},
                     {{half, -half, 0}, kBack});
        return std::make_shared<Mesh>(data);
    }
    static MaterialPtr Paint(Color color, Shader shader = Shader::Unlit) {
        auto material = std::make_shared<Material>(shader);
        material->SetColor(color);
        return material;
    }
    // Without a rotation the card faces the camera. Euler(90, 0, 0) turns it face up, as the
    // grounds below need.
    static MeshRenderer& Card(Vec3 position, float half, MaterialPtr material, Quat rotation = kNoRotation) {
        return Scenes::Current().Add("Card", position, rotation).Add<MeshRenderer>(Square(half), std::move(material));
    }
    // Captures the picture anew on each call and reads the pixel that the point falls in. What
    // comes back is whatever covers that pixel, not necessarily a thing at the point's depth. The
    // point must be in view, or the pixel lies outside the picture.
    Color SeenAt(Vec3 point) {
        const Vec3 pixel = camera.WorldToScreen(point);
        return Drawing::Capture().At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(DrawingTest, XIsToTheRightYIsUpAndBackFacesAreHidden) {
    Card({3, 2, 10}, 1, Paint(Colors::Red));
    // Turned by 180 degrees, this card shows the camera its back, so the blue behind it must
    // appear.
    Card({-3, 0, 10}, 1, Paint(Colors::Red), Yaw(180));
    EXPECT_THAT(SeenAt({3, 2, 10}), Looks(Colors::Red));
    EXPECT_THAT(SeenAt({-3, 0, 10}), Looks(Colors::Blue));
    // The viewport runs from 0 to 1 with y upwards, so right and up both mean more than 0.5. Its z
    // keeps the depth, without which the way back to the world point would be lost.
    const Vec3 viewport = camera.WorldToViewport({3, 2, 10});
    EXPECT_TRUE(viewport.x > 0.5f && viewport.y > 0.5f);
    EXPECT_THAT(camera.ViewportToWorld(viewport), IsNear(Vec3(3, 2, 10), 1e-4f));
}

/// The picture, the points that the camera reports and the rays that it casts move together, the sky's too.
TEST_F(DrawingTest, AShiftedLensMovesThePictureAndItsPointsAlike) {
    Card({0, 0, 10}, 0.5f, Paint(Colors::Red));
    camera.LensShift = {0.25f, -0.1f};
    const Vec3 pixel = camera.WorldToScreen({0, 0, 10});
    // A point straight ahead moves from the middle by the shift itself: 0.5 + 0.25 and 0.5 - 0.1.
    EXPECT_THAT(Vec2(pixel) / camera.PixelRect().Size(), IsNear(Vec2(0.75f, 0.4f), 1e-4f));
    EXPECT_THAT(SeenAt({0, 0, 10}), Looks(Colors::Red));
    // Straight ahead, in the middle of the screen, there is now only the background.
    const Vec2 middle = camera.PixelRect().Center();
    EXPECT_THAT(Drawing::Capture().At(static_cast<int>(middle.x), static_cast<int>(middle.y)), Looks(Colors::Blue));
    const Ray ray = camera.ScreenRay(Vec2(pixel));
    // The ray is followed to the plane z = 10 from wherever it starts, which need not be the
    // camera's position.
    EXPECT_THAT(ray.Origin + ray.Direction * (10 - ray.Origin.z) / ray.Direction.z, IsNear(Vec3(0, 0, 10), 1e-3f));
    EXPECT_THAT(camera.ViewportToWorld(camera.WorldToViewport({3, 2, 10})), IsNear(Vec3(3, 2, 10), 1e-4f));
}

TEST_F(DrawingTest, FarSurfacesKeepTheirOrderAtATinyNearPlane) {
    // A near plane this close leaves a conventional depth buffer little precision far away, where
    // the red and green cards are only 0.05 apart.
    camera.NearClip = 0.01f;
    Card({0, 0, 400}, 100, Paint(Colors::Red));
    Card({0, 0, 400.05f}, 100, Paint(Colors::Green));
    // Tiny and off to the side, this card covers its own test point but not the line to the far
    // ones.
    Card({0.01f, 0, 0.05f}, 0.002f, Paint(Colors::Yellow));
    EXPECT_THAT(SeenAt({0, 0, 400}), Looks(Colors::Red));
    EXPECT_THAT(SeenAt({0.01f, 0, 0.05f}), Looks(Colors::Yellow));
}

TEST_F(DrawingTest, TheSunCastsShadowsOnlyAtLevelsThatHaveThem) {
    // A quarter turn about x points the light straight down.
    Scenes::Current().Add("Sun", kZero, Euler(90, 0, 0)).Add<Light>();
    Card({0, -3, 10}, 8, Paint(Colors::Grey, Shader::Lit), Euler(90, 0, 0));
    // The upper card is out of the picture. Its shadow covers x from -1 to 1 on the ground, so the
    // contrast compares x = 3 in the light with x = 0 in the shade.
    Card({0, 20, 10}, 1, Paint(Colors::Grey, Shader::Lit), Euler(90, 0, 0));
    const auto contrast = [&] { return SeenAt({3, -3, 10}).r - SeenAt({0, -3, 10}).r; };
    for (const int level : {7, 8, 9}) {
        Quality::SetLevel(level);
        EXPECT_GT(contrast(), 0.2f) << level;
    }
    Quality::SetLevel(6);
    // Without shadows both points get the same light, so the values are equal exactly.
    EXPECT_EQ(contrast(), 0);
}

TEST_F(DrawingTest, AShadowTakesOneCallForPartsThatAreCulledAlike) {
    Scenes::Current().Add("Sun", kZero, Euler(90, 0, 0)).Add<Light>();
    Quality::SetLevel(8);
    Card({0, -3, 10}, 8, Paint(Colors::Grey, Shader::Lit), Euler(90, 0, 0));
    // Three squares side by side, one material each.
    const MeshPtr parts = Square(1);
    MeshData& data = parts->Edit();
    for (const float x : {2.5f, 5.0f}) {
        // New indices count from the vertices already there, 4 for the second square and 8 for the
        // third.
        const auto first = static_cast<std::uint32_t>(data.Vertices.size());
        for (std::uint32_t i = 0; i < 4; ++i) data.Vertices.push_back(data.Vertices[i]);
        for (std::uint32_t i = 0; i < 4; ++i) data.Vertices[first + i].Position.x += x;
        // Taken before the indices are added, this marks where the part begins: 6, then 12. The
        // first part starts at 0 without an entry.
        data.PartStarts.push_back(static_cast<std::uint32_t>(data.Indices.size()));
        for (std::uint32_t i = 0; i < 6; ++i) data.Indices.push_back(data.Indices[i] + first);
    }
    MeshRenderer& awning = Scenes::Current().Add("Awning", {-4, 20, 10}, Euler(90, 0, 0)).Add<MeshRenderer>();
    awning.Shape = parts;
    awning.Materials = {Paint(Colors::Red, Shader::Lit), Paint(Colors::Red, Shader::Lit),
                        Paint(Colors::Green, Shader::Lit)};
    // A two-sided part needs a different culling state, so it cannot share a shadow call with the
    // other two. Their separate materials do not matter there.
    awning.Materials[2]->TwoSided = true;

    // The awning is above the picture, which shows only the ground. The shadow takes the ground and one call for
    // each way of culling.
    EXPECT_EQ(Drawing::DrawOffScreen().DrawCalls, 1 + 1 + 2);
    // Now all three parts are culled alike and fit into one shadow call, though one is green.
    awning.Materials[2]->TwoSided = false;
    EXPECT_EQ(Drawing::DrawOffScreen().DrawCalls, 1 + 1 + 1);
    // These are the centres of the three shadows, -4 plus 0, 2.5 and 5. The last one ends at x =
    // 2, which leaves x = 3 lit, so a part missing from the joint call would show here.
    for (const float x : {-4.0f, -1.5f, 1.0f}) EXPECT_GT(SeenAt({3, -3, 10}).r - SeenAt({x, -3, 10}).r, 0.2f) << x;

    // Behind the camera, its shadow falls where nobody sees it.
    awning.Host().SetPosition({-4, 20, -10});
    EXPECT_EQ(Drawing::DrawOffScreen().DrawCalls, 1 + 1);
}

TEST_F(DrawingTest, FogGrowsLinearlyWithDepth) {
    // Assigning the whole struct also replaces the HasFog = false from the fixture by its default.
    // Depth 20 is halfway from 10 to 30, so black becomes half white.
    Lighting::Current() = {.FogColor = Colors::White, .FogStart = 10, .FogEnd = 30};
    Card({0, 0, 20}, 1, Paint(Colors::Black));
    EXPECT_THAT(SeenAt({0, 0, 20}), Looks(Colors::Grey));
}

TEST_F(DrawingTest, BlendedThingsAreDrawnBackToFront) {
    // The nearer card is added first, so drawing in the order of creation would fail.
    Card({0, 0, 5}, 1, Paint(Colors::Red.WithAlpha(0.5f)));
    Card({0, 0, 6}, 1, Paint(Colors::Green.WithAlpha(0.5f)));
    // Green over blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25). The other
    // order would end in (0.25, 0.5, 0.25).
    EXPECT_THAT(SeenAt({0, 0, 5}), Looks(Color{0.5f, 0.25f, 0.25f}));
}

TEST_F(DrawingTest, ASkinFollowsItsBone) {
    const MeshPtr skin = Square(0.5f);
    // All four vertices follow bone 1, which is the hand in the list given to Bind.
    skin->Edit().Skin.assign(4, {.Bones = {1}});
    Object& body = Scenes::Current().Add("Body", {0, 0, 10});
    Object& hand = body.AddChild("Hand", kUp);
    // Binding takes the hand's pose, one unit up, as the one at rest. Only the later move of 3 may
    // shift the skin; if the unit upwards counted too, the square would miss y = 0.
    body.Add<SkinnedMeshRenderer>(skin, Paint(Colors::Red)).Bind({body, hand});
    hand.Move({3, 0, 0});
    EXPECT_THAT(SeenAt({3, 0, 10}), Looks(Colors::Red));
    EXPECT_THAT(SeenAt({0, 0, 10}), Looks(Colors::Blue));
}

TEST_F(DrawingTest, ASecondCameraFillsItsRectangleOrATexture) {
    Camera& inset = Spawn<Camera>();
    // The greater depth draws the inset after the main camera, whose picture it must cover.
    inset.Depth = 1;
    inset.Viewport = {0, 0.5f, 0.25f, 0.5f};
    inset.Background = Colors::Green;
    // No object is on this layer yet, so the inset shows nothing but its green background.
    inset.CullingMask = Layer::MiniMap;
    MeshRenderer& monitor = Card({0, 0, 10}, 1, Paint(Colors::White));
    // The rectangle takes the left quarter of the upper half: (0.1, 0.9) lies in it and (0.1, 0.4)
    // just below.
    EXPECT_THAT(SeenAt(camera.ViewportToWorld({0.1f, 0.9f, 1})), Looks(Colors::Green));
    EXPECT_THAT(SeenAt(camera.ViewportToWorld({0.1f, 0.4f, 1})), Looks(Colors::Blue));

    inset.Viewport = {0, 0, 1, 1};
    inset.Target = std::make_shared<Texture>("Feed", Int2(16), nullptr);
    // The card's white colour leaves the texture's green as it is.
    monitor.OwnMaterial().SetTexture(inset.Target);
    EXPECT_THAT(SeenAt({0, 0, 10}), Looks(Colors::Green));

    // Drawn anew at its new size, to every edge.
    inset.Host().SetPosition({0, 100, 0});
    Card({0, 100, 5}, 20, Paint(Colors::Red)).Host().SetLayer(Layer::MiniMap);
    // The red card fills the inset's whole view. If drawing still covered only the old 16 × 16 of
    // the 40 × 40 pixels, some of the corners checked below would not be red.
    inset.Target->Resize(Int2(40));
    for (const Vec2 corner : {Vec2{-0.9f, -0.9f}, {-0.9f, 0.9f}, {0.9f, -0.9f}, {0.9f, 0.9f}})
        EXPECT_THAT(SeenAt({corner.x, corner.y, 10}), Looks(Colors::Red)) << corner.x << ", " << corner.y;
}

TEST_F(DrawingTest, OneCameraIsCapturedAloneAtItsTexturesSize) {
    // A camera without a target texture has no size of its own to be captured at.
    EXPECT_THROW(Drawing::Capture(camera), std::logic_error);

    // The main camera sees red; the captured one sees a green card on its own layer, against white.
    Card({0, 0, 10}, 50, Paint(Colors::Red));
    Camera& alone = Spawn<Camera>();
    alone.Host().SetPosition({0, 100, 0});
    alone.Clearing = Camera::Clear::SolidColor;
    alone.Background = Colors::White;
    alone.CullingMask = Layer::MiniMap;
    Card({2, 100, 5}, 1, Paint(Colors::Green)).Host().SetLayer(Layer::MiniMap);
    alone.Target = std::make_shared<Texture>("Shot", Int2(48, 24), nullptr);

    const Picture shot = Drawing::Capture(alone);
    ASSERT_EQ(shot.Size, Int2(48, 24));
    // The card is off centre and the texture twice as wide as high, so the projection has to use
    // the texture's shape and not the screen's to find it.
    const Vec3 card = alone.WorldToViewport({2, 100, 5});
    EXPECT_THAT(shot.At(static_cast<int>(card.x * 48), static_cast<int>(card.y * 24)), Looks(Colors::Green));
    EXPECT_THAT(shot.At(1, 1), Looks(Colors::White));
}

TEST_F(DrawingTest, PointLightsBrightenWhatLiesWithinTheirRange) {
    Quality::SetLevel(8);
    Card({-2, 0, 10}, 1, Paint(Colors::Grey, Shader::Lit));
    Card({2, 0, 10}, 1, Paint(Colors::Grey, Shader::Lit));
    // The level before any lamp is lit stands for both cards, which differ only in their side.
    const Color unlit = SeenAt({-2, 0, 10});
    for (const float x : {-2.0f, 2.0f}) {
        Light& lamp = Scenes::Current().Add("Lamp", {x, 0, 9}).Add<Light>(Light::Kind::Point);
        lamp.Tint = Colors::Red;
        // Each lamp hangs 1 in front of its own card and 4 to the side of the other, beyond its
        // range. Being red, it must leave green unchanged.
        lamp.Range = 2;
    }
    for (const float x : {-2.0f, 2.0f}) {
        const Color lit = SeenAt({x, 0, 10});
        EXPECT_GT(lit.r, unlit.r + 0.2f) << x;
        EXPECT_NEAR(lit.g, unlit.g, 0.02f) << x;
    }
}

TEST_F(DrawingTest, CopiesShareOneCallAndFarOnesLoseDetail) {
    const MeshPtr shape = Square(1);
    const MaterialPtr paint = Paint(Colors::Red);
    // One copy is behind the camera, and the one at 200 is past the distance of 100 from which its
    // lower detail is no mesh at all. The three others give 3 × 2 triangles in one call.
    for (const float z : {-10.0f, 10.0f, 20.0f, 30.0f, 200.0f}) {
        Scenes::Current().Add("Copy", {0, 0, z}).Add<MeshRenderer>(shape, paint).LowerDetail = {{100, nullptr}};
    }
    const FrameStatistics frame = Drawing::DrawOffScreen();
    EXPECT_EQ(frame.Triangles, 6);
    EXPECT_EQ(frame.DrawCalls, 1);
}

TEST_F(DrawingTest, WhatCanBeMadeAgainIsLetGoOnceTheGlHasIt) {
    int meshesMade = 0, picturesMade = 0;
    const auto shape = std::make_shared<Mesh>(Bounds{Vec3(-1), Vec3(1)}, [&] {
        ++meshesMade;
        MeshData data = Square(1)->Data();
        // The second part starts at index 3, so each triangle of the square gets its own material:
        // red texture at the upper left, green at the lower right.
        data.PartStarts = {3};
        return data;
    });
    const auto picture = std::make_shared<Texture>("Red", Int2(2), [&] {
        ++picturesMade;
        return Texture::Bytes{255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255};
    });
    const MaterialPtr paint = Paint(Colors::White);
    paint->SetTexture(picture);
    MeshRenderer& card = Card({0, 0, 10}, 1, paint);
    card.Shape = shape;
    card.Materials = {paint, Paint(Colors::Green)};

    // Each round draws three times, once for the count and once for each pixel, yet nothing may be
    // made a second time.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Drawing::DrawOffScreen().DrawCalls, 2);
        EXPECT_THAT(SeenAt({-0.5f, 0.5f, 10}), Looks(Colors::Red));
        EXPECT_THAT(SeenAt({0.5f, -0.5f, 10}), Looks(Colors::Green));
    }
    EXPECT_EQ(meshesMade, 1);
    EXPECT_EQ(picturesMade, 1);
    // The first upload let the data go, so asking for it here runs each maker again. Six indices
    // make two triangles, and 2 × 2 pixels of four bytes make 16.
    EXPECT_EQ(shape->Data().Indices.size(), 6u);
    EXPECT_EQ(picture->Pixels().size(), 16u);
    EXPECT_EQ(meshesMade, 2);
    EXPECT_EQ(picturesMade, 2);

    // Once edited, the pixels are the only ones there are.
    picture->Edit()[1] = 255;
    // Drawing must not let edited pixels go, since the maker would bring back the old ones. The
    // count therefore stays at 2.
    Drawing::DrawOffScreen();
    EXPECT_EQ(picture->Pixels()[1], 255);
    EXPECT_EQ(picturesMade, 2);
}

TEST_F(DrawingTest, ACopyThatCanBeMadeAgainIsLetGoWhileUnseenAndMadeAgainWhenSeen) {
    const auto madeCounting = [](int& made) {
        return std::make_shared<Mesh>(Bounds{Vec3(-1), Vec3(1)}, [&made] {
            ++made;
            return Square(1)->Data();
        });
    };
    int madeSeen = 0, madeUnseen = 0;
    MeshRenderer& seen = Card({-2, 0, 10}, 1, Paint(Colors::Green));
    seen.Shape = madeCounting(madeSeen);
    MeshRenderer& unseen = Card({2, 0, 10}, 1, Paint(Colors::Red));
    unseen.Shape = madeCounting(madeUnseen);
    // Both meshes are made and uploaded here, which is the first of the two times expected for the
    // unseen one.
    Drawing::DrawOffScreen();

    // Behind the camera for longer than a copy is kept, while the other stays in view.
    unseen.Host().SetPosition({2, 0, -10});
    // The bound is included, so the card stays out of view for one frame more than the limit.
    for (int frame = 0; frame <= Gl::Resources::kUnseenFrames; ++frame) Drawing::DrawOffScreen();
    unseen.Host().SetPosition({2, 0, 10});
    EXPECT_THAT(SeenAt({2, 0, 10}), Looks(Colors::Red));
    EXPECT_THAT(SeenAt({-2, 0, 10}), Looks(Colors::Green));
    EXPECT_EQ(madeUnseen, 2);
    EXPECT_EQ(madeSeen, 1);
}

TEST_F(DrawingTest, AtALowFrameRateAnUnseenCopyIsLetGoAfterHalfAMinuteAsAtTheFullRate) {
    int made = 0;
    MeshRenderer& card = Card({0, 0, 10}, 1, Paint(Colors::Red));
    card.Shape = std::make_shared<Mesh>(Bounds{Vec3(-1), Vec3(1)}, [&made] {
        ++made;
        return Square(1)->Data();
    });
    Drawing::DrawOffScreen();
    EXPECT_EQ(Drawing::Held().Meshes, 1);

    // Ten frames a second, behind the camera: far fewer frames than the full rate would draw in that time.
    constexpr float kSlowFrame = 0.1f;
    card.Host().SetPosition({0, 0, -10});
    // The clock must advance along with the drawing, because here the time unseen decides and not
    // the number of frames. The extra second covers the rounding of the added tenths.
    for (float unseen = 0; unseen <= Gl::Resources::kUnseenSeconds + 1; unseen += kSlowFrame) {
        app->Tick(kSlowFrame);
        Drawing::DrawOffScreen();
    }
    EXPECT_EQ(Drawing::Held().Meshes, 0);
    card.Host().SetPosition({0, 0, 10});
    EXPECT_THAT(SeenAt({0, 0, 10}), Looks(Colors::Red));
    EXPECT_EQ(made, 2);
}

TEST_F(DrawingTest, EffectsFaceTheCamera) {
    // The quarter turn sets each effect edge-on to the camera, so one that kept its object's
    // rotation would not be seen.
    const auto at = [](float x) -> Object& { return Scenes::Current().Add("Effect", {x, 0, 10}, Yaw(90)); };
    at(-6).Add<ParticleSystem>(ParticleSystem::Style{.Burst = 1, .Size = 1}, Paint(Colors::Red));
    at(-3).Add<ParticleSystem>(ParticleSystem::Style{.Burst = 1, .Speed = 1, .Size = 1, .Stretch = 1},
                               Paint(Colors::Red));
    at(0).Add<WorldText>("I", 3).FacesCamera = true;
    TrailRenderer& trail = at(3).Add<TrailRenderer>(Paint(Colors::Green), 0.5f);
    // The trail needs a point at its start before it moves. It then spans x from 3 to 6, and 4.5
    // is its middle.
    RunFrames();
    trail.Host().Move({3, 0, 0});
    RunFrames();
    EXPECT_THAT(SeenAt({-6, 0, 10}), Looks(Colors::Red));
    EXPECT_THAT(SeenAt({-3, 0, 10}), Looks(Colors::Red));
    EXPECT_THAT(SeenAt({0, 0, 10}), Looks(Colors::White));
    EXPECT_THAT(SeenAt({4.5f, 0, 10}), Looks(Colors::Green));
    // This is longer than the trail's 0.5 seconds, so it fades away and the background returns.
    RunSeconds(1);
    EXPECT_THAT(SeenAt({4.5f, 0, 10}), Looks(Colors::Blue));
}

TEST_F(DrawingTest, AProjectorMarksTheGroundAndAFullScreenPassRedrawsThePicture) {
    // The ground has a collider but no renderer, so only the projector's mark can be seen. Its top
    // lies at -3.5 + 0.5 = -3.
    Scenes::Current().Add("Ground", {0, -3.5f, 10}).Add<BoxCollider>(Vec3(20, 1, 20)).Host().SetLayer(Layer::Terrain);
    Scenes::Current().Add("Beam", {0, 2, 10}, Euler(90, 0, 0)).Add<Projector>(Paint(Colors::Red));
    EXPECT_THAT(SeenAt({1, -3, 10}), Looks(Colors::Red));
    EXPECT_THAT(SeenAt({2, -3, 10}), Looks(Colors::Blue));

    camera.PostEffect = std::make_shared<Material>(Shader::Crosshatch);
    camera.PostEffect->SetFloat("_Distortion", 2);
    const Picture hatched = Drawing::Capture();
    std::set<float> shades;
    // These pixels were all the same blue, so a second shade can only come from the effect's
    // pattern.
    for (int x = 0; x < 10; ++x) shades.insert(hatched.At(x, 0).b);
    EXPECT_EQ(shades.size(), 2u);
}

TEST_F(DrawingTest, ParticlesOutliveTheirEmitterAndRestWhilePaused) {
    const ParticleSystem::Style style{.Loops = true, .Rate = 60, .Lifetime = 0.5f};
    ParticleSystem& smoke = Object::Create("Smoke").Add<ParticleSystem>(style, Paint(Colors::Grey));
    // Several lifetimes pass, so births and deaths balance at 60 × 0.5 = 30 particles.
    RunSeconds(2);
    smoke.Stop();
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_NEAR(smoke.ParticleCount(), 30, 1);
    EXPECT_TRUE(smoke.IsPlaying());
    // Advance moves the particles on even though time stands still. One full lifetime after Stop,
    // none is left to keep the system playing.
    smoke.Advance(0.5f);
    EXPECT_FALSE(smoke.IsPlaying());
}

TEST_F(DrawingTest, EveryShaderCompilesAndABrokenOneIsNamedOnce) {
    Drawing::DrawOffScreen();
    for (const auto* source :
         {&Gl::kSurfaceShader, &Gl::kDepthShader, &Gl::kSkyShader, &Gl::kFlatShader, &Gl::kCrosshatchShader}) {
        // Zero switches every feature off and ~0 switches every one on, the two extremes of each
        // shader.
        for (const unsigned features : {0u, ~0u}) EXPECT_TRUE(Gl::Program(*source, features).Use());
    }
    EXPECT_FALSE(Gl::Program({"Smudge", "nonsense", "nonsense"}, 0).Use());
    EXPECT_EQ(log.TakeErrors("Smudge"), 1);
}

}  // namespace
}  // namespace Testing
