/*
 * Keeps an achievement's progress in the profile and carries out its completion. Derived kinds set
 * their goal in Init and react to events; the counting ones call CountOne, which calls
 * AchievComplite at the goal. Completion marks the record done, takes the achievement off the
 * hub's active list, saves it, shows the popup, plays a sound, pays the reward and fills the
 * completion panel if there is one.
 */
#include "game/missions/achievements/achievement.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/screens/qwest_complete_panel.h"
#include "game/ui/screen/ui_game.h"

namespace Game {

void Achievement::Init() { achiveParams = {}; }

void Achievement::SaveAchiev() { BaseProfile::StoreValue(achiveParams, achievementName); }

void Achievement::LoadAchiev() { achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams); }

bool Achievement::ReadStoredParams() {
    if (!BaseProfile::HasKey(achievementName)) return false;
    try {
        // The member is replaced only when the read succeeds, so after a false return it still
        // holds what it had. Other exceptions pass through to the caller.
        achiveParams = BaseProfile::GetValue<SaveLoadAchievmentStruct>(achievementName);
        return true;
    } catch (const BaseProfile::NullValueStoredExeption&) {
        // The store has said what it found; the callers say what they do instead.
        return false;
    }
}

// A saved count may be anything; it stops at the end of int.
void Achievement::CountOne() {
    // With a target of 100, a count of 99 becomes 100 and completes. The target must be set first:
    // at zero the first count would already complete.
    achiveParams.achiveCounter = AddClamped(achiveParams.achiveCounter, 1);
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

namespace {

void ShowPopup(const Achievement& achievement) {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    if (!screen || !screen->achievmentUI) return;
    Object& popup = *screen->achievmentUI;
    if (const Ref<Object> picture = popup.FindDeep("Picture")) {
        // Without a sprite the picture is hidden rather than left showing an earlier one.
        picture->SetActive(static_cast<bool>(achievement.achievementPicture));
        if (const Ref<Ui::Image> image = picture->Get<Ui::Image>()) image->Sprite = achievement.achievementPicture;
    }
    if (const Ref<Object> name = popup.FindDeep("AchevmentNameText")) {
        if (const Ref<Ui::Text> text = name->Get<Ui::Text>()) text->Value = achievement.achievementName;
    }
    // Shown anew, so that a second unlock replays its entrance.
    popup.SetActive(false);
    popup.SetActive(true);
}

}  // namespace

void Achievement::AchievComplite() {
    // Set before SaveAchiev, so that the stored record says done.
    achiveParams.isDone = true;
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) {
        std::erase_if(hub->activeAchievements, [this](const Ref<Achievement>& entry) { return entry.Get() == this; });
    }
    SaveAchiev();
    ShowPopup(*this);
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance()) {
        const Ref<PlayerInteractionsManager> player = PlayerInteractionsManager::InstanceIfAny();
        sounds->PlaySoundAtPoint(player ? player->GetPlayerPosition() : kZero, TypeOfSound::GetAchievment);
    }
    Rewards.GiveReward();
    if (const Ref<QwestCompletePanel> panel = QwestCompletePanel::InstanceIfAny())
        panel->ShowCompletedQwestInfo("Achievement unlocked", Rewards);
}

}  // namespace Game
