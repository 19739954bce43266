/*
 * Builds interface pieces shared by several screens, wiring their buttons as it lays them out. A
 * screen needs its panel manager first, because the titled card and the opening buttons take it by
 * reference. Their clicks hand a target panel's Animator to that manager, while the dialog's
 * answers go to its own component.
 */
#include "content/screens/common.h"

#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "engine/animation/animator.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/universal_yes_no_panel.h"

namespace Content {

void AddYesNoDialog(Object& root) {
    const Widget canvas = Widget::Canvas(root, Theme::Dialog);
    UniversalYesNoPanel& dialog = canvas.Add<UniversalYesNoPanel>();
    const Widget panel = canvas.Panel("Dialog");
    const Widget card = panel.Card(820);
    const Widget header = card.Heading("").Aligned(Anchor::Center);
    dialog.Content = panel;
    // One heading serves as both the header's object and its text.
    dialog.HeaderContent = header;
    dialog.HeaderText = header;
    dialog.MessageText = card.Label("Message", "").Aligned(Anchor::Center).Tinted(Theme::Muted);
    card.Space(Theme::Tight);

    const Widget answers = card.Row("Answers");
    const Widget no = answers.Button("No", "No").Flex().OnClick(&dialog, &UniversalYesNoPanel::NoClick);
    // The back key thus answers No, never Yes.
    no.Add<BackButton>();
    dialog.NoBtn = no;
    dialog.YesButton =
        answers.Button("Yes", "Yes", Emphasis::Main).Flex().OnClick(&dialog, &UniversalYesNoPanel::YesClick);
}

MenuPanelManager& AddPanelManager(Widget screen) {
    AddInterfaceSource(screen.Host(), SoundNamed("PanelOpen"));
    return screen.Add<MenuPanelManager>();
}

Widget Opening(Widget button, MenuPanelManager& panels, Widget panel) {
    // The Animator is looked up at the click, so the panel may get it after this call; the manager
    // is held by reference and must outlive the button.
    return button.OnClick(&panels, [&panels, panel] { panels.OpenPanel(panel.Get<Animator>()); });
}

Widget AddTitledCard(Widget panel, float width, std::string title, MenuPanelManager& panels, Widget previous) {
    const Widget card = panel.Card(width);
    const Widget header = card.Row("Header");
    header.Heading(std::move(title)).Flex();
    // Closing means opening `previous` through the same manager.
    Opening(header.RoundButton("Back", Icons::Close), panels, previous).Add<BackButton>();
    return card;
}

Widget AddChoice(Widget row, const std::string& name, const std::string& caption, Ui::Sprite icon) {
    const Widget choice = row.Child(name).Sized(0, Theme::ControlHeight).Flex().Backed(Colors::Clear).Clickable();
    // Both looks fill the same button and neither is hidden here; showing the right one is left to
    // the user of the choice.
    for (const bool isOn : {true, false}) {
        const Widget look = choice.Row(isOn ? "On" : "Off").Fill().Aligned(Anchor::Center);
        const Color ink = isOn ? Theme::Accent : Theme::Muted;
        look.Backed(isOn ? Theme::Accent.WithAlpha(0.14f) : Theme::Raised.WithAlpha(0.08f));
        if (isOn) look.Shape("Edge", Ui::RoundedBox{.Radius = Theme::Radius, .Outline = 3}, ink).Loose();
        // Without an icon the caption stands alone.
        if (icon) look.Symbol(icon, 36, ink);
        look.Label("Label", caption, Theme::Strong).Tinted(ink).Hugging();
    }
    return choice;
}

}  // namespace Content
