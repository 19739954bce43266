/*
 * Checks that the shine effect gives its graphic a material of its own and lets it go when
 * switched off. ShineAnimation moves the sweep along its curve, and the result is read back from
 * that material's shader values. With no graphic on its object the effect disables itself and logs
 * why.
 */
#include "engine/ui/image.h"
#include "game/ui/effects/ui_sprite_color_base.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Shine : public SceneTest {};

TEST_F(Shine, TheSweepDrivesAMaterialOfTheGraphicsOwnThatKeepsItsLookAndGoesWithTheEffect) {
    auto tinted = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
    tinted->SetColor(Colors::Red).Offset = {0.25f, 0};
    Ref<Ui::Image> image;
    Object& button = Build([&](Object& root) {
        image = root.Add<Ui::Image>();
        image->Material = tinted;
        root.Add<UIColorShine>().shineWidth = 0.2f;
        ShineAnimation& sweep = root.Add<ShineAnimation>();
        sweep.animCurve = Curve::Linear({{0, 0}, {1, 1}});
        sweep.speed = 2;
    });
    RunFrames(15);

    const MaterialPtr own = image->Material;
    // Were both the same object, the offset compared below would match itself and prove nothing.
    ASSERT_NE(own, tinted);
    EXPECT_EQ(own->Shading, Shader::Shine);
    EXPECT_EQ(own->GetColor(), Colors::Red);
    EXPECT_EQ(own->Offset, tinted->Offset);
    EXPECT_FLOAT_EQ(own->GetFloat("_ShineWidth"), 0.2f);
    EXPECT_NEAR(own->GetFloat("_ShineLocation"), 0.5f, 0.05f);  // a quarter second at twice the speed
    // The test never sets this value, so it is the effect's own default.
    EXPECT_FLOAT_EQ(own->GetFloat("_EmissionGain"), 0.3f);

    button.Get<UIColorShine>()->SetEnabled(false);
    EXPECT_EQ(image->Material, nullptr);
}

TEST_F(Shine, WithoutAGraphicTheEffectSwitchesItselfOff) {
    const UIColorShine& shine = Spawn<UIColorShine>();
    EXPECT_FALSE(shine.IsEnabled());
    EXPECT_EQ(log.Count("'UISpriteColorBase.UIColorShine' without UISpriteRenderer, disabled."), 1);
}

}  // namespace
}  // namespace Testing
