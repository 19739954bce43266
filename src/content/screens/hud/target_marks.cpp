/*
 * Builds the layer of marks over the game panel. AddTargetMarks gives one UIMarkManager two
 * sources: a template with a table of kinds, for marks put on things by type, and a single quest
 * mark built in advance with a distance label and a pulse between two colours. Both get their
 * picture from AddPin, so they share size and halo.
 */
#include "content/screens/hud/target_marks.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui/marks/ui_mark_manager.h"
#include "game/ui/marks/ui_mark_view.h"

namespace Content {
namespace {

constexpr float kMarkSize = 64;
constexpr Ui::Icon kQuest{0xE55F};   // place
constexpr Ui::Icon kKill{0xE55C};    // my_location
constexpr Ui::Icon kPickup{0xE8B1};  // redeem
constexpr Ui::Icon kEnter{0xEA77};   // login

// clang-format off
const MarkDetails kMarkKinds[] = {
    {.markType = "Kill",   .icon = kKill,   .color = Theme::Danger,  .offset = {0, 2.4f}, .hideDistance = 0},
    {.markType = "Pickup", .icon = kPickup, .color = Palette::Lime,  .offset = {0, 1.2f}, .hideDistance = 2},
    {.markType = "Enter",  .icon = kEnter,  .color = Theme::Accent,  .offset = {0, 2.0f}, .hideDistance = 3},
};
// clang-format on

/// A pin with a dark halo, so that it reads over sky and walls alike.
Widget AddPin(Widget parent, float size) {
    // Added before the pin so that it lies beneath it. For a pin of 64 the halo is 57.6 across,
    // softened over about 21.3.
    parent.Symbol(Ui::RoundedBox{.Radius = size, .Softness = size / 3}, size * 0.9f, Theme::Ink.WithAlpha(0.35f))
        .At(Anchor::Center);
    // Returns the pin without its halo, so a change made through m_Image leaves the halo dark.
    // Each mark starts with the quest's icon; the other kinds carry theirs in kMarkKinds.
    return parent.Symbol(kQuest, size).At(Anchor::Center);
}

Template MarkViewTemplate() {
    return Template::Define("MarkView", [](Object& root) {
        const Widget view = Widget(root);
        // Anchored like the quest mark, so positions of both count from the bottom left corner.
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::BottomLeft, Vec2(kMarkSize)));
        UIMarkViewBase& mark = root.Add<UIMarkViewBase>();
        mark.m_CanvasGroup = root.Add<Ui::Group>();
        mark.m_Image = AddPin(view, kMarkSize);
    });
}

UIMarkView& AddQuestMark(Widget marks) {
    const Widget view = marks.Child("QuestMark").Sized(kMarkSize, kMarkSize).At(Anchor::BottomLeft);
    UIMarkView& mark = view.Add<UIMarkView>();
    mark.m_CanvasGroup = view.Add<Ui::Group>();
    mark.m_Image = AddPin(view, kMarkSize);
    // On a dark pill of its own: pinned to the bottom border, the mark stands over the power buttons.
    const Widget pill = view.Child("DistancePill").Sized(140, 40).At(Anchor::Bottom, {0, -44});
    // Half the pill's height of 40, which makes its ends round.
    pill.Backed(Theme::Surface, 20);
    mark.m_DistanceLabel = pill.Label("Distance", "", Theme::Strong).Aligned(Anchor::Center).Fill();
    mark.m_ColorA = Theme::Accent;
    mark.m_ColorB = Palette::Yellow;
    mark.m_Curve = Curve::Eased({{0, 0}, {0.6f, 1}, {1.2f, 0}});
    // The curve starts and ends at 0, so it repeats every 1.2 without a jump: at 1.8 it reads as
    // at 0.6, which is 1.
    mark.m_Curve.Outside = Curve::Wrap::Loop;
    view.Host().SetActive(false);
    return mark;
}

}  // namespace

UIMarkManager& AddTargetMarks(Widget game, Ref<Object> dialog) {
    const Widget marks = game.Child("Marks");
    UIMarkManager& manager = marks.Add<UIMarkManager>();
    manager.m_MarkParent = marks;
    manager.m_MarkView = MarkViewTemplate();
    manager.m_MarksData.m_Details.assign(std::begin(kMarkKinds), std::end(kMarkKinds));
    manager.m_DialogWindow = dialog;
    manager.m_KeepClearOf = {game};
    UIMarkView& quest = AddQuestMark(marks);
    manager.m_StaticMark.mark = quest;
    return manager;
}

}  // namespace Content
