/*
 * Fills the completion panel from a reward and holds the game paused while it shows. Showing
 * clears the old lines, adds one for each part of the reward and pauses; hiding undoes this at the
 * end of the frame. Two flags carry the state: one says that the panel is up, the other that the
 * pause is its own, so that closing does not resume a game that something else had paused.
 */
#include "game/missions/screens/qwest_complete_panel.h"

#include "engine/serial/enum_names.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/character/player/player_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/gameplay_utils.h"
#include "game/economy/items/game_item.h"
#include "game/missions/universal_reward.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/ui/menus/back_button.h"

namespace Game {
namespace {

constexpr Color kGain = Colors::White;
constexpr Color kRespectWon{0.45f, 0.86f, 0.45f, 1};
constexpr Color kRespectLost{0.95f, 0.35f, 0.32f, 1};

bool PlayerIsTransformer() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players && players->Player && players->Player->IsTransformer;
}

}  // namespace

void QwestCompletePanel::ShowCompletedQwestInfo(const std::string& headerMessage, const UniversalReward& reward) {
    // An empty reward leaves the panel closed and the game running.
    if (!reward.IsHaveReward()) return;
    MissionCompletePanel->SetActive(true);
    BackButton::ChangeBackButtonsStatus(false);
    HeaderText->Value = headerMessage;

    PoolManager& pools = *PoolManager::Instance();
    // The loop walks a copy of the children, because returning a line to the pool may change the
    // container's own list.
    for (const Ref<Object>& line : std::vector(ContentContainer->Children())) pools.ReturnToPool(line);

    if (reward.MoneyReward > 0) {
        const std::string amount = UniversalReward::AmountWithVipShare(reward.MoneyReward, false);
        if (PlayerIsTransformer()) {
            // In that form money turns into experience, and only the VIP share shows it.
            if (PlayerInfoManager::VipLevel() >= 1) AddTextInfo("+" + amount + " EXP!", kGain);
        } else if (reward.RewardInGems) {
            // Gems are shown as the plain amount, without the VIP share: a reward of 5 reads "+5
            // gems!".
            AddTextInfo("+" + std::to_string(reward.MoneyReward) + kGemsLabel, kGain);
        } else {
            AddTextInfo("+" + amount + " $!", kGain);
        }
    }
    if (reward.ExperienceReward > 0)
        AddTextInfo("+" + UniversalReward::AmountWithVipShare(reward.ExperienceReward, true) + " EXP!", kGain);
    if (const Ref<GameItem> item = reward.RewardItem()) AddImageInfo(item->ShopVariables.ItemIcon);
    if (reward.RelationRewards) {
        for (const FactionRelationReward& change : *reward.RelationRewards) {
            const std::string faction = EnumName(change.Faction);
            // Only the direction of the change is shown, not its size, and a change of zero adds
            // no line.
            if (change.ChangeRelationValue > 0) AddTextInfo("+" + faction + " respect", kRespectWon);
            if (change.ChangeRelationValue < 0) AddTextInfo("-" + faction + " respect", kRespectLost);
        }
    }

    // If the game is already paused, the flag stays false and OnFrame takes over the pause once
    // the other one ends.
    if (!GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
    rewardShow = true;
}

void QwestCompletePanel::OnFrame() {
    // Whatever resumed the game meanwhile, the panel keeps it still.
    if (rewardShow && !timeWasFreezed && !GameplayUtils::OnPause()) {
        GameplayUtils::PauseGame();
        timeWasFreezed = true;
    }
}

void QwestCompletePanel::HideQwestInfo() {
    StartRoutine(Hide());
    if (const Ref<AdvelaAdsManager> ads = AdvelaAdsManager::Instance()) ads->ShowBanner();
}

Routine QwestCompletePanel::Hide() {
    // The panel still counts as shown, and as holding its pause, for the rest of the frame in
    // which it was closed.
    co_await EndOfFrame{};
    if (timeWasFreezed) {
        GameplayUtils::ResumeGame();
        // From here until rewardShow is cleared, the flags look like a shown panel that has lost
        // its pause. A wait in between would let OnFrame pause the game again.
        timeWasFreezed = false;
    }
    BackButton::ChangeBackButtonsStatus(true);
    MissionCompletePanel->SetActive(false);
    rewardShow = false;
}

void QwestCompletePanel::GoToGamePlay() {
    for (const std::string_view scene : {"Tutorial", "ShopRoom"}) {
        if (Scenes::Named(scene)) Scenes::UnloadAsync(scene);
    }
    Scenes::LoadAsync("Menu", LoadMode::Additive);
}

// Takes a line from the pool and puts it in the container at unit scale, whatever scale its last
// use left. The template decides which field the caller may fill: the text or the image.
Ref<QwestCompleteLineContent> QwestCompletePanel::CreateNewLine(Template sample) {
    Object& line = PoolManager::Instance()->GetFromPool(sample);
    line.SetParent(ContentContainer, Keep::LocalPose);
    line.SetLocalScale(Vec3(1));
    return line.Get<QwestCompleteLineContent>();
}

void QwestCompletePanel::AddTextInfo(const std::string& text, Color color) {
    const Ref<QwestCompleteLineContent> line = CreateNewLine(LineWithTextSample);
    line->TextSample->Value = text;
    line->TextSample->Color = color;
}

void QwestCompletePanel::AddImageInfo(Ui::Sprite sprite) {
    CreateNewLine(LineWithImageSample)->ImageSample->Sprite = sprite;
}

}  // namespace Game
