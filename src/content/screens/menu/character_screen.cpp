/*
 * Builds the character selection: a model on a turntable with its own camera, the card of choices,
 * and the popup for something newly won. AddShowcase has to run first, because
 * AddCharacterSelection searches its result for the model's renderers. The functions here only
 * create widgets and store them in CharacterSelection, whose methods the buttons then call. The
 * selection screen and the home panel take turns, each hidden while the other shows.
 */
#include "content/screens/menu/character_screen.h"

#include "content/art/people/hero_model.h"
#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/pose_clip.h"
#include "content/tables/characters/outfits.h"
#include "engine/animation/animator.h"
#include "engine/animation/graph_builder.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/behaviours/motions.h"
#include "game/economy/characters/character_selection.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Content {
namespace {

/// Out of the menu camera's reach.
constexpr Vec3 kShowcasePlace{3000, 0, 3000};
constexpr float kTurnSpeed = 18;  ///< Degrees a second.
constexpr float kCardWidth = 640;

// Built on the first call and shared afterwards. Its single state holds the hero's stance, so the
// turning comes from the turntable and not from a clip.
Graph ShowcaseGraph() {
    static const Graph graph = [] {
        GraphBuilder builder("Showcase");
        const Clip idle = HeldClip("ShowcaseIdle", HeroStance());
        builder.Layer("Body").State("Idle", idle);
        return builder.Build();
    }();
    return graph;
}

// Appends the mark and the button to the selection's lists, so a character's place in both equals
// `number` only if the calls run from 0 upwards without gaps. The mark is loose, outside the
// layout, and starts hidden.
Widget AddCharacterButton(Widget row, int number, const CharacterLook& look, CharacterSelection& selection) {
    const Widget button = row.Child(fmt::format("Character {}", look.Name))
                              .Sized(0, 112)
                              .Flex()
                              .Backed(Theme::Raised.WithAlpha(0.12f))
                              .Clickable();
    const Widget column = button.Column("Face", Theme::Tight).Fill().Aligned(Anchor::Center);
    column.Symbol(Icons::Person, 48, Theme::Text);
    column.Label("Name", look.Name, Theme::Strong).Aligned(Anchor::Center);
    const Widget mark = button.Shape("Mark", Ui::RoundedBox{.Radius = Theme::Radius, .Outline = 4}, Theme::Accent);
    selection.charMarks.push_back(mark.Loose().Hidden());
    selection.charButtons.push_back(button.Get<Ui::Button>());
    button.OnClick(&selection, [&selection, number] { selection.CharacterBtnSelect(number); });
    return button;
}

}  // namespace

Object& AddShowcase(Scene& scene) {
    Object& showcase = scene.Add("Showcase", kShowcasePlace);
    Object& turntable = showcase.AddChild("Turntable", kZero, Yaw(200));
    // At 18 degrees a second a full turn takes 20 seconds.
    turntable.Add<CameraRotator>().speed = kTurnSpeed;
    Object& model = turntable.AddChild("Model");
    AddHeroModel(model);
    // Root motion is off so that the clip cannot carry the model away from the turntable's axis.
    model.Add<Animator>(ShowcaseGraph()).ApplyRootMotion = false;

    // Framed from the knees up a little, so that the whole figure stands clear of the bottom of the screen.
    Object& eye = showcase.AddChild("Showcase Camera", {0, 1.0f, 3.9f}, Euler(2, 180, 0));
    // The eye stands 3.9 away along z and is turned by 180 degrees, so it looks back at the
    // turntable.
    Camera& camera = eye.Add<Camera>();
    camera.FieldOfView = 36;
    camera.NearClip = 0.1f;
    camera.FarClip = 12;
    camera.Depth = 5;
    // Clears depth only, so what a camera of lower depth has drawn stays visible around the
    // figure. The viewport starts at 0.42 and is 0.58 wide, which ends exactly at the right edge
    // and leaves the left to the card.
    camera.Clearing = Camera::Clear::DepthOnly;
    camera.Viewport = {0.42f, 0, 0.58f, 1};
    showcase.SetActive(false);
    return showcase;
}

void AddCharacterSelection(Widget canvas, Object& showcase, MenuPanelManager& panels, Widget home) {
    // Not one of the panels that the manager switches: it stands in for the home panel while it is open.
    const Widget screen = canvas.Child("Characters").Hidden();
    panels.characterPanel = screen;
    CharacterSelection& selection = screen.Add<CharacterSelection>();
    selection.player = showcase;
    // The showcase is already switched off here, so a search that skipped inactive objects would
    // miss the model. The result is dereferenced at once: the model must carry a StuffHelper.
    const StuffHelper& stuff = *showcase.GetInChildren<StuffHelper>(Inactive::Include);
    selection.playerSkin = stuff.SlotRenderers.BodyRenderer;
    // The outfit covers the limbs too.
    for (const SkinSlot slot : OutfitSlots()) {
        if (slot != SkinSlot::Body) stuff.SlotRenderers.GetRenderer(slot)->Host().SetActive(false);
    }
    selection.skins = CharacterSkins();
    // Takes the first skin without a check, so the table of skins must not be empty.
    selection.playerSkin->Shape = selection.skins.front().Mesh;
    selection.modeSelectPanel = home;
    const std::span<const CharacterLook> looks = CharacterLooks();
    // Prices go in by the order of the looks, the same order in which the loop below numbers the
    // buttons, so one index serves for both.
    for (const CharacterLook& look : looks) selection.skinPrice.push_back(look.Price);

    const Widget card = screen.Column("Card").Padded(Theme::Wide).Backed(Theme::Surface, Theme::CardRadius);
    card.Sized(kCardWidth, 0).At(Anchor::Left, {110, 0});
    const Widget header = card.Row("Header");
    header.Heading("Characters").Flex();
    // Reverses by hand what the menu's Characters button did, since that button hides the home
    // panel itself.
    header.RoundButton("CloseCharacters", Icons::Close)
        .OnClick(&selection,
                 [&selection, home] {
                     home.Host().SetActive(true);
                     selection.Host().SetActive(false);
                 })
        .Add<BackButton>();
    card.Label("Hint", "Choose whom you play. The city dresses you in his outfit.", Theme::Body).Tinted(Theme::Muted);
    const Widget row = card.Row("Choices", Theme::Tight);
    for (std::size_t number = 0; number < looks.size(); ++number)
        AddCharacterButton(row, static_cast<int>(number), looks[number], selection);

    const Widget actions = card.Column("Actions", Theme::Tight);
    selection.selectBtn = actions.Button("SelectCharacter", "Play as him", Emphasis::Main, Icons::Check)
                              .OnClick(&selection, &CharacterSelection::SelectBtn);
    const Widget buy = actions.Button("BuyCharacter", "Unlock", Emphasis::Main, Icons::Money)
                           .OnClick(&selection, &CharacterSelection::BuyBtn);
    // The price lies inside the buy button, so it shows and hides together with it.
    selection.priceText =
        buy.Row("Price", Theme::Tight).Hugging().Label("Amount", "0", Theme::Strong).Tinted(Theme::Ink);
    selection.buyBtn = buy;
    selection.watchVideoBtn = actions.Button("WatchForCharacter", "Unlock for an advert", Emphasis::Plain, Icons::Play)
                                  .OnClick(&selection, &CharacterSelection::GetFree);
}

// The component sits on the canvas, which stays active, while only the panel below it is hidden.
// Closing hides that panel again, so one popup serves for every announcement. The description
// starts empty and is handed to the component.
void AddCongratulatePanel(Object& root) {
    const Widget canvas = Widget::Canvas(root, Theme::Dialog);
    CongratulatePanel& popup = canvas.Add<CongratulatePanel>();
    const Widget panel = canvas.Child("CongratulationPopup").Hidden().Backed(Theme::Scrim).Blocking();
    popup.congPanel = panel;
    const Widget card = panel.Card(760);
    card.Row("Badge").Aligned(Anchor::Center).Symbol(Icons::Trophy, 120, Theme::Accent);
    card.Heading("Congratulations!").Aligned(Anchor::Center);
    popup.descriptionText = card.Label("CongratulationText", "", Theme::Strong).Aligned(Anchor::Center);
    card.Button("CloseCongratulation", "Great", Emphasis::Main)
        .OnClick(&popup, [&popup] { popup.congPanel->SetActive(false); })
        .Add<BackButton>();
}

}  // namespace Content
