/*
 * Builds a small canvas with a hidden panel, drives the danger warning on it and samples the
 * image's drawn alpha frame by frame. Activate shows the panel and sets the words, and a second
 * call while the warning runs leaves them alone. Deactivate hides the panel again.
 */
#include "game/ui/screen/danger_indicator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Danger : public SceneTest {};

TEST_F(Danger, TheWarningKeepsItsFirstWordsAndPulsesBetweenItsAlphasUntilItEnds) {
    Ref<Ui::Image> image;
    Ref<Ui::Text> text;
    Object& screen = Build([&](Object& root) {
        root.Add<Ui::Rectangle>();
        root.Add<Ui::Canvas>();
        Object& panel = root.AddChild("Panel");
        image = panel.Add<Ui::Image>();
        text = panel.AddChild("Text").Add<Ui::Text>();
        panel.SetActive(false);
        DangerIndicator& danger = root.Add<DangerIndicator>();
        danger.Panel = panel;
        danger.Text = text;
        danger.Duration = 0.5f;
        danger.MinAlpha = 0.4f;
    });
    DangerIndicator& danger = *screen.Get<DangerIndicator>();
    danger.Activate("You are drowning");
    danger.Activate("Something else");
    EXPECT_EQ(text->Value, "You are drowning");
    ASSERT_TRUE(image->Host().IsActive());

    // Down and up again, twice over in two seconds.
    float lowest = 1, highest = 0;
    int turns = 0;
    bool falling = true;
    for (int frame = 0; frame < 120; ++frame) {
        const float before = image->RenderAlpha();
        RunFrames(1);
        const float now = image->RenderAlpha();
        lowest = std::min(lowest, now);
        highest = std::max(highest, now);
        // Frames with equal alpha are passed over, so a pause at either end is not taken for a
        // turn.
        if (now != before && (now < before) != falling) {
            falling = !falling;
            ++turns;
        }
    }
    EXPECT_NEAR(lowest, 0.4f, 0.05f);
    EXPECT_NEAR(highest, 1, 0.05f);
    // Half a second each way puts the turns near 0.5, 1 and 1.5 seconds, so at least three fall
    // within the two seconds.
    EXPECT_GE(turns, 3);

    danger.Deactivate();
    EXPECT_FALSE(danger.IsActive);
    EXPECT_FALSE(image->Host().IsActive());
}

}  // namespace
}  // namespace Testing
