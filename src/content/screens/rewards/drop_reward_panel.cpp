/*
 * Builds the card that offers coins or gems for a reward crate. The DropRewardPanel sits on the
 * panel itself, answers its buttons, and is reached from the game through the UIGame on the
 * canvas, so that component and a child named "Game" must exist beforehand.
 */
#include "content/screens/rewards/drop_reward_panel.h"

#include "game/economy/bonuses/air_drop.h"
#include "game/ui/menus/back_button.h"
#include "game/ui/screen/ui_game.h"

namespace Content {
namespace {

constexpr Ui::Icon kCrate{0xE1A1};  // inventory_2

}  // namespace

void AddDropRewardPanel(Widget canvas) {
    const Widget panel = canvas.Panel("DropReward");
    // Over the play, under the pause.
    panel.Host().SetSiblingIndex(canvas.Host().Find("Game")->SiblingIndex() + 1);
    DropRewardPanel& offer = panel.Add<DropRewardPanel>();
    canvas.Get<UIGame>().dropRewardPanel = panel;

    const Widget card = panel.Card(880);
    card.Row("Picture").Aligned(Anchor::Center).Symbol(kCrate, 120, Theme::Accent);
    card.Heading("A crate from the sky").Aligned(Anchor::Center);
    card.Label("Hint", "Watch a short advert for what is inside, or leave it for the next one.", Theme::Body)
        .Tinted(Theme::Muted)
        .Aligned(Anchor::Center);
    card.Space(Theme::Gap);
    const Widget row = card.Row("Offers", Theme::Gap).Aligned(Anchor::Center);
    // The amounts on these two buttons are plain captions; nothing here passes them to the
    // handlers, so a change of reward must be made in both places.
    const Widget coins = row.Button("FreeCoins", "+100", Emphasis::Main, Icons::Money);
    coins.OnClick(&offer, &DropRewardPanel::FreeCoins);
    row.Button("FreeGems", "+10", Emphasis::Main, Icons::Gem).OnClick(&offer, &DropRewardPanel::FreeGems);
    card.Row("Other")
        .Aligned(Anchor::Center)
        .Button("Leave", "Leave it", Emphasis::Plain, Icons::Close)
        .OnClick(&offer, &DropRewardPanel::ShowAd)
        .Add<BackButton>();
}

}  // namespace Content
