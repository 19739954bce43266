/*
 * Builds the weapon panel with one tile for each slot that the weapon controller has at the time
 * of the call. AddSlot makes a tile and gives its parts to a UIWeaponHelper, which also takes the
 * tile's clicks. The ChooseWeaponPanel on the panel handles opening, from a button that `game`
 * already holds, and closing, from the card's header.
 */
#include "content/screens/shop/weapon_panel.h"

#include "content/tables/controls/key_bindings.h"
#include "game/camera/input/control_names.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/menus/closing_key.h"
#include "game/ui/weapons/choose_weapon_panel.h"
#include "game/ui/weapons/ui_weapon_helper.h"

namespace Content {
namespace {

constexpr Ui::Icon kEmptySlot{0xE145};  // add
constexpr Vec2 kSlotSize{200, 220};
constexpr Vec2 kIconSize{168, 104};
constexpr float kIconTop = 24;

// Types without a case of their own read "SPARE", so a new slot type still gets a caption.
std::string Caption(WeaponSlotTypes type) {
    switch (type) {
        case WeaponSlotTypes::None: return "HANDS";
        case WeaponSlotTypes::Melee: return "MELEE";
        case WeaponSlotTypes::Additional: return "SIDEARM";
        case WeaponSlotTypes::Main: return "MAIN";
        case WeaponSlotTypes::Heavy: return "HEAVY";
        default: return "SPARE";
    }
}

void AddSlot(Widget row, int index, WeaponSlotTypes type) {
    const Widget slot = row.Child(fmt::format("Slot{}", index)).Sized(kSlotSize.x, kSlotSize.y);
    slot.Backed(Theme::Raised).Clickable();
    const Widget icon = slot.Shape("Icon", {}).Sized(kIconSize.x, kIconSize.y).At(Anchor::Top, {0, kIconTop});
    const Widget mark = slot.Label("Empty", "EMPTY", Theme::Caption).Tinted(Theme::Muted.WithAlpha(0.7f));
    // Sits just below the icon: 24 + 104 puts it 128 down from the tile's top, plus half of
    // Theme::Tight.
    mark.Sized(kSlotSize.x, 30).At(Anchor::Top, {0, kIconTop + kIconSize.y + Theme::Tight / 2}).Aligned(Anchor::Center);
    const Widget caption = slot.Label("Kind", Caption(type), Theme::Caption).Tinted(Theme::Accent);
    caption.Sized(kSlotSize.x, 30).At(Anchor::Bottom, {0, Theme::Gap}).Aligned(Anchor::Center);

    UIWeaponHelper& helper = slot.Add<UIWeaponHelper>();
    // The index is the slot's place in WeaponSet.Slots, so the tiles have to be made in that order
    // and the slots must not be reordered afterwards.
    helper.RelatedSlotIndex = index;
    helper.Button = slot;
    helper.WeaponIcon = icon;
    helper.EmptySlotIcon = kEmptySlot;
    helper.WaterMark = mark;
    slot.OnClick(&helper, &UIWeaponHelper::OnClick);
}

}  // namespace

void AddWeaponPanel(Widget canvas, Widget game, const WeaponController& weapons, WeaponManager& effects) {
    const Widget panel = canvas.Panel("WeaponPanel");
    ChooseWeaponPanel& choice = panel.Add<ChooseWeaponPanel>();
    effects.chooseWeaponPanel = panel;

    const int count = static_cast<int>(weapons.WeaponSet.Slots.size());
    // Each tile brings a gap, and the last one's is taken off again. Four slots give 800 plus
    // three gaps, with a margin on either side.
    const float width = static_cast<float>(count) * (kSlotSize.x + Theme::Gap) - Theme::Gap + 2 * Theme::Margin;
    const Widget card = panel.Card(width);
    const Widget header = card.Row("Header");
    header.Heading("Weapons").Flex();
    const Widget close = header.RoundButton("Close", Icons::Close).OnClick(&choice, &ChooseWeaponPanel::ClosePanel);
    close.Add<BackButton>();
    // The key is looked up from the weapons control, so a change to that binding in the table
    // carries over to closing.
    close.Add<ClosingKey>().Key = KeyFor(ControlNames::WeaponsName);
    card.Label("Hint", "Pick what he carries.", Theme::Body).Tinted(Theme::Muted);
    const Widget slots = card.Row("Slots", Theme::Gap);
    for (int i = 0; i < count; ++i) AddSlot(slots, i, weapons.WeaponSet.Slots[i].WeaponSlotType);

    // The button is found by its name, so it has to be in `game` before this call.
    game.Find("WeaponsButton").OnClick(&choice, &ChooseWeaponPanel::OpenPanel);
}

}  // namespace Content
