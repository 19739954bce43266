/*
 * Builds four quest screens on the canvas, the list of quests, the dialog, the completion card and
 * the ringing phone, and wires their buttons to the quest code. The controllers for dialog,
 * completion and phone sit on the canvas and only point at their panels, while the list's manager
 * sits on its own panel. Two templates give the completion card its rows of text or icons.
 * AddAdvertTimer finds these panels by name, so a renamed panel must be changed there as well.
 */
#include "content/scenes/environment/gameplay/quest_screens.h"

#include "content/art/sound/sounds.h"
#include "content/scenes/audio/scene_audio.h"
#include "content/screens/common.h"
#include "content/tables/controls/key_bindings.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/desktop_controls.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/global_contants.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/screens/qwest_complete_panel.h"
#include "game/missions/screens/qwest_panel_manager.h"
#include "game/missions/story/call_controller.h"
#include "game/services/clear_of_banners.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/closing_key.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

using namespace Game;
using Game::DialogSystem::DialogManager;

/// One more than the most quests that can be under way at once: a storyline quest and a call.
constexpr int kRecords = 4;
// Width of the list's card; a record takes this less a margin on either side.
constexpr float kListWidth = 1100;
constexpr float kRecordHeight = 104;
constexpr Ui::Icon kCancelIcon{0xE14C};  // clear
constexpr Ui::Icon kArrowIcon{0xE55C};   // navigation
constexpr Ui::Icon kSkipIcon{0xE044};    // skip_next
constexpr Ui::Icon kTapIcon{0xE5DB};     // arrow_downward
constexpr float kDialogWidth = 1280;
// Rows of the completion card. Both are 640 wide, which leaves 60 on either side of a card 760
// across; a row with an icon is taller to give it room.
constexpr Vec2 kLineSize{640, 64};
constexpr Vec2 kIconLineSize{640, 150};

constexpr Color kRecordTint = Theme::Accent.WithAlpha(0.3f);

// Index 0 makes the note for an empty list, visible from the start and with nothing to click. Any
// other index makes a line for a quest, which starts hidden. With kRecords at 4 that is one note
// and three quest lines.
Widget AddRecord(Widget column, int index, QwestPanelManager& list) {
    const Widget record = column.Row(fmt::format("Record{}", index), Theme::Gap)
                              .Sized(kListWidth - 2 * Theme::Margin, kRecordHeight)
                              .Padded({Theme::Wide, 0, Theme::Gap, 0});
    record.Add<Ui::Image>().Color = index == 0 ? Theme::Raised : kRecordTint;
    // Taken from the list, so AddQuestList has to set defaultSprite before it adds the records.
    record.Get<Ui::Image>().Sprite = list.defaultSprite;
    QwestUIRecord& line = record.Add<QwestUIRecord>();
    // The note goes in too, so a record's position in Records equals its index and the quest lines
    // start at 1.
    list.Records.push_back(line);
    if (index == 0) {
        record.Label("Status", "No quest under way. Look for a marked place on the map.", Theme::Body)
            .Tinted(Theme::Muted)
            .Flex();
        return record;
    }
    // A tap on the line itself and a tap on its cancel button go to the same QwestUIRecord, so
    // neither handler needs to be told the index.
    record.Clickable().OnClick(&line, &QwestUIRecord::RecordClick);
    record.Label("Status", "", Theme::Strong).Flex();
    record.RoundButton("Cancel", kCancelIcon, Emphasis::Plain, 64).OnClick(&line, &QwestUIRecord::CancelQwest);
    return record.Hidden();
}

void AddArrowToggle(Widget card) {
    const Widget row = AddCaptionedRow(card, "QuestArrow", "Quest mark");
    // The flexible space takes up the row's spare width and pushes the toggle to the far end.
    row.Space(Theme::Gap).Flex();
    const Widget toggle = row.Toggle("Toggle", kArrowIcon, kArrowIcon);
    QwestArrowToggle& arrow = toggle.Add<QwestArrowToggle>();
    Ui::Toggle& control = toggle.Get<Ui::Toggle>();
    // Shows the saved setting before the handler is attached. The other way round, filling in the
    // state could run QwestArrowToggle::Toggle as if the player had tapped.
    control.SetOn(QwestProfile::QwestArrow());
    control.Changed.Add(&arrow, &QwestArrowToggle::Toggle);
}

Widget AddQuestList(Widget canvas, MenuPanelManager& panels, Widget game) {
    const Widget panel = canvas.Panel("QuestList");
    QwestPanelManager& list = panel.Add<QwestPanelManager>();
    // The two looks for a record: the default one has an outline of 3, and the mark sets none.
    list.defaultSprite = Ui::RoundedBox{.Radius = Theme::Radius, .Outline = 3};
    list.markSprite = Ui::RoundedBox{.Radius = Theme::Radius};
    const Widget card = AddTitledCard(panel, kListWidth, "Quests", panels, game);
    // The key bound to the quests control also closes the list, by way of the Back button that
    // AddTitledCard has made. KeyFor looks the key up, so none is fixed here.
    card.Find("Back").Add<ClosingKey>().Key = KeyFor(ControlNames::QuestsName);
    card.Label("Hint", "Tap a quest to follow it.", Theme::Small).Tinted(Theme::Muted);
    const Widget records = card.Column("Records", Theme::Tight);
    for (int i = 0; i < kRecords; ++i) AddRecord(records, i, list);
    card.Divider();
    AddArrowToggle(card);
    return panel;
}

void AddDialogPanel(Widget canvas, MenuPanelManager& panels) {
    // Clear, so that the city stays in sight behind the speaker.
    const Widget panel = canvas.Panel("Dialog", Colors::Clear);
    // On the canvas and not on the panel, so that hiding the panel does not switch off the manager
    // that has to show it again.
    DialogManager& dialogs = canvas.Add<DialogManager>();
    dialogs.DialogPanel = panel;
    dialogs.MenuManager = panels;
    // An invisible sheet over the whole panel that turns a tap into the next line. Its image is
    // clear but has to be there, to give the pointer something to hit.
    const Widget tap = panel.Child("Tap").Fill();
    tap.Add<Ui::Image>().Color = Colors::Clear;
    tap.Clickable().OnClick(&dialogs, &DialogManager::Continue);
    // The same step from the keyboard: these keys press the sheet as a tap does, and so run
    // Continue.
    tap.Add<PressingKeys>().PressedBy = NextLineKeys();

    const Widget card = panel.Column("Speech", Theme::Tight)
                            .Sized(kDialogWidth, 0)
                            .At(Anchor::Bottom, {0, 60})
                            .Padded({Theme::Margin, Theme::Wide, Theme::Margin, Theme::Wide})
                            .Backed(Theme::Surface, Theme::CardRadius);
    // Fits the height only: the card grows with what it holds, while its width stays at
    // kDialogWidth.
    card.Add<Ui::SizeFitter>(false, true);
    // The card lies over the sheet and would swallow the taps on it. Letting pointers through
    // means that a tap on the words also brings the next line.
    card.Host().Get<Ui::Image>()->CatchesPointers = false;
    dialogs.ActorText = card.Label("Actor", "", Theme::Strong).Tinted(Theme::Accent).Get<Ui::Text>();
    dialogs.DialogText = card.Label("Line", "", Theme::Body).Sized(0, 120).Get<Ui::Text>();
    // Named like the play's buttons, by the keys that do their work.
    const Widget more = card.Row("More", Theme::Tight).Aligned(Anchor::Right);
    more.KeyCap("Space");
    more.Symbol(kTapIcon, 36, Theme::Muted);

    // Leaves the whole dialog, where a tap on the sheet only moves on by one line. The back action
    // works this button too, hence the Esc cap under it.
    const Widget skip = panel.Button("Skip", "Skip", Emphasis::Plain, kSkipIcon)
                            .At(Anchor::TopRight, {Theme::Wide, Theme::Wide})
                            .OnClick(&dialogs, &DialogManager::ExitFromDialog);
    skip.Add<BackButton>();
    skip.KeyCap("Esc").At(Anchor::Bottom, {0, -Theme::Tight});
    // Below the advert banner of that corner, which would hide it.
    panel.Add<ClearOfBanners>();
}

// A row for a result told in words. Only TextSample is set here, just as the icon row below sets
// only ImageSample.
Template CompleteTextLine() {
    return Template::Define("QwestCompleteTextLine", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Center, kLineSize));
        Ui::Text& text = root.Add<Ui::Text>();
        text.Style = Theme::Title;
        // Has to follow the line above, since assigning the whole Title style would overwrite the
        // alignment.
        text.Style.Alignment = Anchor::Center;
        root.Add<QwestCompleteLineContent>().TextSample = text;
    });
}

Template CompleteImageLine() {
    return Template::Define("QwestCompleteImageLine", [](Object& root) {
        root.Add<Ui::Rectangle>().Place(Ui::At(Anchor::Center, kIconLineSize));
        Ui::Image& image = root.Add<Ui::Image>();
        // Icons of any shape keep their proportions within the box of 640 by 150 instead of being
        // stretched across it.
        image.PreserveAspect = true;
        root.Add<QwestCompleteLineContent>().ImageSample = image;
    });
}

void AddCompletePanel(Widget canvas) {
    const Widget panel = canvas.Box("MissionComplete", Theme::Scrim, 0).Blocking().Hidden();
    // Kept on the canvas because the panel starts hidden, and a component on the panel would be
    // switched off with it.
    QwestCompletePanel& complete = canvas.Add<QwestCompletePanel>();
    complete.MissionCompletePanel = panel;
    complete.LineWithTextSample = CompleteTextLine();
    complete.LineWithImageSample = CompleteImageLine();
    const Widget card = panel.Card(760).At(Anchor::Center);
    card.Row("Picture").Aligned(Anchor::Center).Symbol(Icons::Trophy, 110, Theme::Accent);
    // Starts empty, as do the lines below; QwestCompletePanel gets hold of both so that it can
    // fill them for the quest just finished.
    complete.HeaderText = card.Heading("").Aligned(Anchor::Center).Get<Ui::Text>();
    const Widget lines = card.Column("Lines", Theme::Tight).Aligned(Anchor::Center);
    complete.ContentContainer = lines;
    card.Space(Theme::Tight);
    // Closing goes through HideQwestInfo and does not hide the panel directly, so the controller
    // knows that the card was closed.
    card.Button("Close", "Continue", Emphasis::Main, Icons::Next)
        .OnClick(&complete, &QwestCompletePanel::HideQwestInfo)
        .Add<BackButton>();
}

constexpr Ui::Icon kPhoneIcon{0xE0B0};   // call
constexpr Ui::Icon kHangUpIcon{0xE0B1};  // call_end

/// A card under the countdown's place while the phone rings, clear of the purse and its buttons.
void AddCallerPanel(Widget canvas, Widget game) {
    // Rings is worked out once, from the session flags as they stand while the scene is built:
    // with the open world on but loadTutorial also set, it comes out false. The controller sits on
    // the canvas, so it can wait for its delay while the panel is hidden.
    CallController& phone = canvas.Add<CallController>();
    phone.delay = 45;
    // The phone rings only in the open world, where the caller quests are.
    phone.Rings = GlobalContants->loadOpenWorldMode && !GlobalContants->loadTutorial && !GlobalContants->loadCareerMode;
    const Widget panel = game.Row("CallerPanel", Theme::Gap)
                             .Sized(0, 120)
                             .At(Anchor::Top, {260, 130})
                             .Padded({Theme::Wide, Theme::Gap})
                             .Hugging()
                             .Backed(Theme::Glass, 60)
                             .Hidden();
    // The ring belongs to the panel, so showing the panel is enough to start the sound. The source
    // is added once the panel is hidden, which keeps it silent during the build.
    AddInterfaceSource(panel.Host(), SoundNamed("PhoneRing")).PlayOnEnable = true;
    phone.CallerPanel = panel;
    // A ringing phone asks to be answered: the cursor is free to click it, and a click on it is no shot.
    game.Find("Controls").Get<DesktopControls>().Questions.push_back(panel);
    panel.Symbol(kPhoneIcon, 56, Theme::Money);
    const Widget words = panel.Column("Words", 2).Hugging();
    words.Label("Caller", "Jakson is calling", Theme::Strong).Hugging();
    words.Label("Offer", "A job for a courier?", Theme::Small).Tinted(Theme::Muted).Hugging();
    panel.RoundButton("Accept", kPhoneIcon, Emphasis::Main, 80).OnClick(&phone, &CallController::AcceptCall);
    panel.RoundButton("Reject", kHangUpIcon, Emphasis::Plain, 80).OnClick(&phone, &CallController::RejectCall);
}

}  // namespace

// The canvas must carry a UIGame with its PanelManager set, and a child named Game whose Controls
// hold DesktopControls, which the caller panel needs. The list is returned so that the caller can
// open it, as nothing here does; the other panels are left to their controllers.
Widget AddQuestScreens(Widget canvas) {
    UIGame& screen = canvas.Get<UIGame>();
    const Widget game = canvas.Find("Game");
    const Widget list = AddQuestList(canvas, *screen.PanelManager, game);
    AddDialogPanel(canvas, *screen.PanelManager);
    AddCompletePanel(canvas);
    AddCallerPanel(canvas, game);
    return list;
}

}  // namespace Content::Environment
