/*
 * Runs the in-game screen: it fills the bars and texts, pauses and resumes play, and shows the
 * result of a level. Complete is the centre of it: it stops the game, opens the panel for a win or
 * a loss and, after a win, has RecordWin store the stars and open the next level. The small
 * components at the end ask for adverts when their panel opens or closes.
 */
#include "game/ui/screen/ui_game.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/profile/levels_profile.h"
#include "game/core/session/gameplay_utils.h"
#include "game/core/session/global_contants.h"
#include "game/core/session/m_application.h"
#include "game/services/ads_shower.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/universal_yes_no_panel.h"
#include "game/ui/screen/winner_stars_controller.h"

namespace Game {

void UIGame::OnCreate() {
    // A new scene starts running even if the last one was left paused.
    Resume();
    ReplaceInstance();
}

void UIGame::OnStart() { tallyhubcall::LogGAEvent(fmt::format("Gameplay_Start{}", MApplication->CurrentLevel)); }

void UIGame::OnFrame() {
    if (Keys::WentDown(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    if (Keys::WentDown(PauseKey)) Device::BreakIntoDebugger();
}

void UIGame::SetProgress(float value) {
    if (ProgeressBar) ProgeressBar->SetValue(value);
}

void UIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}

void UIGame::SetTime(std::chrono::milliseconds time) {
    if (!Timer) return;
    const std::chrono::hh_mm_ss clock(time);
    // Subseconds are milliseconds here, cut down to tenths: 65430 ms becomes "01:05.4".
    Timer->Value = fmt::format("{:02}:{:02}.{}", clock.minutes().count(), clock.seconds().count(),
                               clock.subseconds().count() / 100);
}

void UIGame::SetScore(int score) {
    if (Score) Score->Value = std::to_string(score);
}

void UIGame::Complete(bool won, int starsCount) {
    // The flag is set in the same step as it is tested, so a loss reported after a win, or the
    // same result again, does nothing.
    if (std::exchange(isCompleted, true)) return;
    GameplayUtils::PauseGame();
    const Ref<Animator> panel = won ? WinPanel : LoosePanel;
    PanelManager->OpenPanel(panel);
    if (const Ref<AudioSource> jingle = panel->Get<AudioSource>()) jingle->Play();
    if (won) {
        if (const Ref<WinnerStarsController> stars = panel->Get<WinnerStarsController>()) stars->SetStarts(starsCount);
        RecordWin(starsCount);
    }
    tallyhubcall::LogGAEvent(
        fmt::format("{}{}", won ? "Mission_Complete" : "Mission_Fail", MApplication->CurrentLevel));
}

void UIGame::RecordWin(int starsCount) {
    const int level = MApplication->CurrentLevel;
    // Only a better result is stored: a win with 2 stars leaves a stored 3 alone.
    if (LevelInfo info = LevelsProfile::GetLevelInfo(level); info.StarsCount < starsCount) {
        info.StarsCount = starsCount;
        LevelsProfile::SetLevelInfo(level, info);
    }
    // Written only while the next level is locked, since a fresh entry would wipe the stars
    // already won there.
    if (!LevelsProfile::GetLevelInfo(level + 1).IsAvailable)
        LevelsProfile::SetLevelInfo(level + 1, {.IsAvailable = true});
}

void UIGame::Pause() {
    // Listeners run before the game is paused.
    OnPausePanelOpen();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() { GameplayUtils::ResumeGame(); }

void UIGame::ShowAD() { ADsShower::ShowInterstital(false); }

void UIGame::ShowRewardedAD() {
    const Ref<CheckInternetConnection> internet = CheckInternetConnection::InstanceIfAny();
    // Without a connection no advert is asked for and no bullets are granted; the player gets a
    // notice if the checker exists.
    if (!internet || !internet->IsInternetConnected) {
        if (internet) internet->ToastMsg();
        return;
    }
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
    GlobalContants->getBullets = true;
}

void OnEnablePanel::OnEnable() {
    CallAfter(kRateUsDelay, &OnEnablePanel::ShowRateUs);
    ADsShower::ShowInterstital(false);
    // A stored count of how often such a panel has opened, kept apart from the application's
    // current level. A replayed level raises it too, and the addition is clamped so that it cannot
    // overflow.
    const int level = AddClamped(Storage::GetInt("LevelNumber"), 1);
    const std::string event = fmt::format("Level No {} Completed", level);
    tallyhubcall::LogGAEvent(event);
    Online::DesignAnalytics::DesignEvent(event);
    Storage::SetInt("LevelNumber", level);
}

void OnEnablePanel::ShowRateUs() {
    // Any stored value other than 0 keeps the prompt away for good, as long as it stays stored.
    if (rateUsDialog && Storage::GetInt("RateUs") == 0) rateUsDialog->SetActive(true);
}

void OnDisablePanel::OnDisable() { ADsShower::ShowInterstital(false); }

void UIGame::ExitInMenu() {
    UniversalYesNoPanel::Instance()->ConfirmExit([this] {
        // Runs only after the player confirms, and before the menu scene is asked for, so
        // listeners still find this scene in place.
        OnExitInMenu();
        LoadAfterLastSound(Constants::Scenes::Menu);
    });
}

}  // namespace Game
