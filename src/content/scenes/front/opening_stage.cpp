#include "content/scenes/front/opening_stage.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/people/hero_model.h"
#include "content/art/people/motion/entrance_clips.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "game/missions/cutscenes/start_cut_scene.h"

namespace Content {
namespace {

constexpr float kStandRadius = 0.95f;
constexpr float kStandHeight = 0.36f;
/// Where the camera looks from, in the stand's axes: ahead of him and a little to his right, so that he stands just
/// right of the middle of the screen, where the menu's columns leave room at every shape of screen.
constexpr Vec3 kEyePlace{0.22f, 1.25f, 6.6f};
constexpr Vec3 kEyeAngles{4.5f, 180, 0};
constexpr float kFieldOfView = 30;
constexpr float kFarClip = 20;  ///< Metres: nothing of the city above comes into it.

/// Draws the stand through his entrance and behind the home panel, but not behind a card that covers him nor over
/// the characters on show.
class StageShowing : public Component {
public:
    StageShowing(Object& canvas, Object& showcase, Camera& camera)
        : canvas(canvas), home(canvas.Find("Home")), showcase(showcase), camera(camera) {}

private:
    void OnFrame() override {
        const bool entering = !canvas->IsActiveSelf();
        camera->SetEnabled(!showcase->IsActive() && (entering || home->IsActiveSelf()));
    }

    Ref<Object> canvas, home, showcase;
    Ref<Camera> camera;
};

MeshPtr StandMesh() {
    static const MeshPtr mesh = [] {
        Shape stand = Lathe({{0, -kStandHeight},
                             {kStandRadius + 0.12f, -kStandHeight},
                             {kStandRadius + 0.12f, -kStandHeight + 0.14f},
                             {kStandRadius, -kStandHeight + 0.2f},
                             {kStandRadius, -0.05f},
                             {kStandRadius - 0.05f, 0},
                             {0, 0}},
                            Palette::Slate, 32, 40);
        // Darker under his feet, as if he stood in his own shadow.
        stand.PaintVertices([](const ShapeVertex& vertex) {
            const float out = Length(Vec2(vertex.Position.x, vertex.Position.z)) / kStandRadius;
            const Color base = vertex.Position.y > -0.06f ? Palette::Gunmetal : Palette::Slate;
            return Lerp(Palette::Charcoal, base, Clamp01(out * 1.6f - 0.2f));
        });
        return ToMesh(stand);
    }();
    return mesh;
}

MeshPtr RingMesh() {
    static const MeshPtr mesh = [] {
        Shape rings = Torus(kStandRadius - 0.16f, 0.022f, Palette::Amber, 48, 6).Move({0, 0.005f, 0});
        rings.Add(Torus(kStandRadius + 0.06f, 0.02f, Palette::Teal, 48, 6).Move({0, -kStandHeight + 0.17f, 0}));
        return ToMesh(rings);
    }();
    return mesh;
}

void AddEye(Object& stage, Object& uiCanvas, Object& showcase) {
    Object& eye = stage.AddChild("Opening Camera", kEyePlace, Euler(kEyeAngles.x, kEyeAngles.y, kEyeAngles.z));
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = kFieldOfView;
    camera.NearClip = 0.1f;
    camera.FarClip = kFarClip;
    // Over the flight, under the showcase.
    camera.Depth = 4;
    camera.Clearing = Camera::Clear::DepthOnly;
    stage.Add<StageShowing>(uiCanvas, showcase, camera);
}

}  // namespace

void AddOpeningStage(Scene& scene, Object& uiCanvas, Object& showcase) {
    Object& stage = scene.Add("Opening Stage", StartCutScene::kStagePlace, Yaw(StartCutScene::kStageTurn));
    AddModel(stage.AddChild("Stand"), StandMesh());
    AddModel(stage.AddChild("Stand Lights"), RingMesh(), LuminousMaterial());
    AddEye(stage, uiCanvas, showcase);

    Object& hero = stage.AddChild("Hero");
    AddHeroModel(hero);
    Animator& stance = hero.Add<Animator>(MenuStanceGraph());
    Animator& entrance = stage.Add<Animator>(EntranceGraph());
    for (Animator* animator : {&stance, &entrance}) {
        animator->ApplyRootMotion = false;
        // A prompt that pauses the game must not hold the menu back.
        animator->UsesUnscaledTime = true;
    }

    StartCutScene& opening = stage.Add<StartCutScene>();
    opening.mainAnim = stance;
    opening.characterAnim = entrance;
    opening.character = hero;
    opening.uiCanvas = uiCanvas;
    uiCanvas.SetActive(false);
}

}  // namespace Content
