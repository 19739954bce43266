/*
 * Runs two quest steps: a shop purchase, and a counter that loops the quest back. The purchase
 * task looks up its item, can hand out starting money, and points the shop highlights at the item
 * until a matching buy event ends the task. The counter keeps its tally across repeated starts and
 * either finishes or moves the quest to its return task.
 */
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/quests/tasks.h"
#include "game/ui/marks/ui_highlights_manager.h"
#include "game/ui/screen/in_game_log_manager.h"

// A purchase, and the counter that repeats a stretch of a quest.

namespace Game {
namespace {

/// The shop's buttons no longer lead to the item, and the way out of the shop is shown.
void SwitchHighlightsOff() {
    // Without a highlights manager there is nothing to switch, and the task goes on regardless.
    const Ref<UIHighlightsManager> highlights = UIHighlightsManager::InstanceIfAny();
    if (!highlights) return;
    highlights->ActivateShopButtonsHighlights(false);
    highlights->SetTargetItem(nullptr);
    highlights->ActivateExitShopButtonsHighlights(true);
}

}  // namespace

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<ItemsManager> items = ItemsManager::InstanceIfAny();
    targetItem = items ? items->GetItem(ItemID) : nullptr;
    const Ref<ShopManager> shop = ShopManager::Instance();
    // An item that can be owned only once and is already bought ends the task here, before any
    // money is given or highlight shown.
    if (targetItem && shop->BoughtAlredy(*targetItem) && targetItem->ShopVariables.MaxAmount == 1) return Done();
    if (AddMoneyBeforeStartTask >= 1) {
        const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
        const bool transformer = players && players->Player && players->Player->IsTransformer;
        // Gems take precedence over the hero's form, so a transformer given gems sees a gems
        // message, not experience.
        const MessageType kind = InGems        ? MessageType::Gems
                                 : transformer ? MessageType::Experience
                                               : MessageType::Money;
        if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny())
            log->RegisterNewMessage(kind, UniversalReward::AmountWithVipShare(AddMoneyBeforeStartTask, false));
        if (InGems)
            PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + AddMoneyBeforeStartTask);
        else
            PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, AddMoneyBeforeStartTask);
    }
    if (const Ref<UIHighlightsManager> highlights = UIHighlightsManager::InstanceIfAny()) {
        highlights->SetTargetItem(targetItem);
        highlights->ActivateShopButtonsHighlights(true);
    }
}

void BuyGameItemTask::BuyItemEvent(Ref<GameItem> item) {
    if (!item || item->ID != ItemID) return;
    SwitchHighlightsOff();
    Done();
}

void BuyGameItemTask::Finished() {
    SwitchHighlightsOff();
    StartDialog(EndDialogData);
    Target = nullptr;
}

// The tally is cleared here and not in TaskStart, which runs again on each pass and would
// otherwise never get beyond one.
void CounterTask::Init(Ref<Qwest> qwest) {
    BaseTask::Init(qwest);
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    // With TaskChecksCount at 3, the first two arrivals send the quest back and the third finishes
    // the task; 0 or 1 finishes at the first.
    if (++checkedCount >= TaskChecksCount) return Done();
    StartDialog(DialogData);
    if (CurrentQwest) CurrentQwest->MoveToTask(ReturnTask);
}

}  // namespace Game
