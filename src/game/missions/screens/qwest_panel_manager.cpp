/*
 * Keeps the quest list in step with the hub's active quests and passes the player's choices back
 * to it. Opening the panel reloads the records: all are cleared, the active quests are dealt out
 * from the second record on, and the marked one gets its own sprite. Clicking a record marks its
 * quest, and cancelling one fails the quest and rebuilds the list.
 */
#include "game/missions/screens/qwest_panel_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_timer_manager.h"
#include "game/missions/qwest_profile.h"

namespace Game {

void QwestUIRecord::RecordClick() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!Qwest || !hub || !hub->TaskSelectionAvailable()) return;
    hub->MarkedQwest = Qwest;
    hub->RefreshQwestArrow();
}

void QwestUIRecord::CancelQwest() {
    if (!Qwest) return;
    // The member Qwest hides the class of that name, so the type has to be written as Game::Qwest.
    const Ref<Game::Qwest> qwest = Qwest;
    if (const Ref<QwestTimerManager> timer = QwestTimerManager::InstanceIfAny()) timer->QwestCanceled(qwest);
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->QwestFailed(qwest);
    // The list is the one open panel: it is rebuilt at once, not at its next opening.
    if (const Ref<QwestPanelManager> list = Host().GetInParents<QwestPanelManager>()) list->ReloadRecords();
}

void QwestPanelManager::OnPanelOpen() {
    if (GameEventManager::InstanceIfAny()) ReloadRecords();
}

void QwestPanelManager::ReloadRecords() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub) return;
    // Every record is cleared first, so a line whose quest has gone stays hidden and holds no
    // stale reference.
    for (const Ref<QwestUIRecord>& record : Records) {
        if (!record) continue;
        record->Host().SetActive(false);
        record->Qwest = nullptr;
    }
    const auto& active = hub->ActiveQwests;
    // The first record is not for quests: six records hold five, and a sixth active quest sets off
    // the warning and is not listed.
    if (std::ssize(active) >= std::ssize(Records)) {
        Log::Warning("QwestPanelManager: {} quests are active but the list has room for {}", active.size(),
                     Records.empty() ? 0 : Records.size() - 1);
    }
    // Comparing i + 1 with the size, rather than i with the size less one, avoids unsigned
    // wraparound when there are no records.
    for (std::size_t i = 0; i < active.size() && i + 1 < Records.size(); ++i) {
        const Ref<QwestUIRecord>& record = Records[i + 1];
        if (!record || !active[i]) continue;
        record->Host().SetActive(true);
        record->Qwest = active[i];
        if (const Ref<Ui::Text> text = record->Host().GetInChildren<Ui::Text>())
            text->Value = active[i]->GetQwestStatus();
    }
    if (!Records.empty() && Records.front()) Records.front()->Host().SetActive(active.empty());
    ReviewRecords();
}

void QwestPanelManager::ReviewRecords() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    for (const Ref<QwestUIRecord>& record : Records) {
        if (!record || !record->Qwest) continue;
        const bool marked = hub && hub->MarkedQwest == record->Qwest;
        if (const Ref<Ui::Image> image = record->Get<Ui::Image>()) image->Sprite = marked ? markSprite : defaultSprite;
    }
}

void QwestArrowToggle::Toggle(bool isChecked) {
    // The setting is stored before the refresh, so that anything reading it during the refresh
    // gets the new value.
    QwestProfile::SetQwestArrow(isChecked);
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->RefreshQwestArrow();
}

}  // namespace Game
