/*
 * Fills lists of achievements from two sources. The in-game panel takes live achievements from the
 * hub, builds their info with Of and shows them on pooled lines that it gives back when disabled.
 * The menu controller does without a running hub: it reads names and pictures from the hub's
 * template and progress from saved records, and makes new lines at each enabling. Both hand an
 * AchievmentInfo to Fill.
 */
#include "game/missions/achievements/achievement_panel.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/achievements/achievement.h"
#include "game/missions/game_event_manager.h"

namespace Game {

AchievmentInfo AchievmentInfo::Of(const Achievement& achievement) {
    return {.id = achievement.achievementName,
            .description = achievement.achievementDiscription,
            .icon = achievement.achievementPicture,
            .isDone = achievement.achiveParams.isDone,
            .currentProgress = achievement.achiveParams.achiveCounter,
            .targetValue = achievement.achiveParams.achiveTarget,
            .showFullInfo = true};
}

void AchievementPanelItem::Fill(const AchievmentInfo& info) {
    if (AchievName) AchievName->Value = info.id;
    if (AchievDescription) AchievDescription->Value = info.description;
    if (AchievIcon) {
        AchievIcon->Sprite = info.icon;
        AchievIcon->Host().SetActive(static_cast<bool>(info.icon));
    }
    // A zero goal gives no bar and no count, which would read 0 / 0. A goal of 10 with 3 done
    // gives a bar from 0 to 10 standing at 3, and the text 3 / 10.
    const bool counted = info.showFullInfo && info.targetValue != 0;
    if (StatusSlider) {
        // Lines come from a pool, so the hidden state is set as well as the shown one; otherwise a
        // line could keep the bar of an earlier achievement.
        StatusSlider->Host().SetActive(counted);
        if (counted) {
            StatusSlider->SetRange(0, static_cast<float>(info.targetValue));
            StatusSlider->SetValue(static_cast<float>(info.currentProgress));
            StatusSlider->Interactable = false;
        }
    }
    if (StatusText) {
        StatusText->Host().SetActive(counted);
        StatusText->Value = fmt::format("{} / {}", info.currentProgress, info.targetValue);
    }
    // Without full info both marks are hidden, so a line with no saved record claims neither
    // state.
    if (DoneContrainer) DoneContrainer->SetActive(info.showFullInfo && info.isDone);
    if (NotDoneContainer) NotDoneContainer->SetActive(info.showFullInfo && !info.isDone);
}

void AchievmentPanel::OnEnable() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub || !achievHolder || !AchievPanelItem) return;
    PoolManager& pools = *PoolManager::Instance();
    for (const Ref<Achievement>& achievement : hub->allAchievements) {
        if (!achievement) continue;
        const Ref<AchievementPanelItem> item = pools.GetFromPool<AchievementPanelItem>(AchievPanelItem);
        item->Host().SetParent(achievHolder, Keep::LocalPose);
        item->Host().SetLocalScale(kOne);
        item->Fill(AchievmentInfo::Of(*achievement));
        items.push_back(item);
    }
}

void AchievmentPanel::OnDisable() {
    // If no pool manager exists any more, the lines are just forgotten.
    const Ref<PoolManager> pools = PoolManager::InstanceIfAny();
    for (const Ref<AchievementPanelItem>& item : items) {
        if (item && pools) pools->ReturnToPool(item);
    }
    items.clear();
}

void AchievmentsViewController::OnEnable() {
    if (!achievHolder || !AchievPanelItem || !gameEventManagerPrefab) return;
    // Lines from an earlier enabling go first, or each visit would add the whole list again.
    for (const Ref<Object>& child : achievHolder->Children()) child->Destroy();
    for (const Ref<Achievement>& achievement :
         gameEventManagerPrefab.Prototype().GetAllInChildren<Achievement>(Inactive::Include)) {
        AchievmentInfo info{.id = achievement->achievementName,
                            .description = achievement->achievementDiscription,
                            .icon = achievement->achievementPicture};
        if (BaseProfile::HasKey(info.id)) {
            try {
                const auto stored = BaseProfile::GetValue<SaveLoadAchievmentStruct>(info.id);
                // The goal too comes from the record, since Init, which sets it, is not run on the
                // template's achievements here.
                info.isDone = stored.isDone;
                info.currentProgress = stored.achiveCounter;
                info.targetValue = stored.achiveTarget;
                info.showFullInfo = true;
            } catch (const std::exception&) {
                // An unreadable record shows as one never saved.
            }
        }
        AchievPanelItem.Instantiate(*achievHolder).Get<AchievementPanelItem>()->Fill(info);
    }
}

}  // namespace Game
