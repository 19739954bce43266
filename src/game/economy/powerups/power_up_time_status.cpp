/*
 * Shows the running power-ups as a row of small timers. The panel compares StuffManager's active
 * list with the ones it tracks, returns the items of those that ended to the pool and fills in the
 * missing ones, then fits its layout to the number shown. Each item is started by Init and from
 * then on counts down by itself every frame, checking its time against the power-up.
 */
#include "game/economy/powerups/power_up_time_status.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/power_up_items.h"
#include "game/ui/displays/ui_descriptor.h"

namespace Game {

void PowerUpTimeStatusItem::Init(GameItemPowerUp& powerUp) {
    currentPowerUp = powerUp;
    if (ShowedImage) ShowedImage->Sprite = powerUp.ShopVariables.ItemIcon;
    remainingTime = static_cast<float>(powerUp.RemainingDuration());
    // No real time gives -1, so the first frame is sure to write the text, even on an item reused
    // from the pool.
    lastRemMin = lastRemSec = -1;
}

void PowerUpTimeStatusItem::OnFrame() {
    if (!currentPowerUp) return;
    const GameItemPowerUp& powerUp = *currentPowerUp;
    remainingTime -= Time::Delta();
    const auto actual = static_cast<float>(powerUp.RemainingDuration());
    // The item runs on its own frame time for a smooth countdown and jumps to the power-up's
    // figure only when the two drift more than MaxTimeDiff apart.
    if (std::abs(remainingTime - actual) > MaxTimeDiff) remainingTime = actual;

    const int minutes = GetRemainingMinutes();
    // From a minute up only whole minutes show, so 125 seconds read "2m"; below that the seconds
    // do, so 9.5 reads "09". The text is rewritten only when its number changes, and resetting
    // lastRemSec makes the switch to seconds write at once.
    if (minutes >= 1) {
        if (minutes != lastRemMin && TimerText) TimerText->Value = fmt::format("{}m", minutes);
        lastRemSec = -1;
    } else {
        const int seconds = GetRemainingSeconds();
        if (seconds != lastRemSec && TimerText) TimerText->Value = fmt::format("{:02}", seconds);
        lastRemSec = seconds;
    }
    lastRemMin = minutes;
    // One unit's time, as the shop shows it.
    if (Filler) Filler->FillAmount = 1 - std::clamp(remainingTime / static_cast<float>(powerUp.Duration), 0.f, 1.f);
}

int PowerUpTimeStatusItem::GetRemainingMinutes() const { return static_cast<int>(std::floor(remainingTime / 60)); }

int PowerUpTimeStatusItem::GetRemainingSeconds() const {
    // The countdown can slip just below zero between corrections: -0.5 floors to -1, and the clamp
    // turns that into 0.
    return std::clamp(static_cast<int>(std::floor(std::fmod(remainingTime, 60.f))), 0, 60);
}

void PowerUpTimeStatusItem::ShowDescription() {
    if (!ShowDescriptionOnClick || !currentPowerUp) return;
    const std::string text = fmt::format("{} ({:02}:{:02})", currentPowerUp->ShopVariables.Description,
                                         GetRemainingMinutes(), GetRemainingSeconds());
    if (const Ref<UIDescriptor> tooltip = UIDescriptor::InstanceIfAny())
        tooltip->ShowInfo(*Get<Ui::Rectangle>(), text, DescriptionShowedTime);
}

void PowerUpTimeStatusPanel::OnCreate() {
    image = Get<Ui::Image>();
    if (RatioFitter) lastAspectRatio = RatioFitter->Ratio;
}

void PowerUpTimeStatusPanel::CheckActualPowerUps() {
    const std::vector<Ref<GameItemPowerUp>>& running = StuffManager::ActivePowerUps();
    const Ref<PoolManager> pools = PoolManager::Instance();
    // Goes over a copy, because the loop erases from trackedPowerUps.
    for (const Ref<GameItemPowerUp>& powerUp : std::vector(trackedPowerUps)) {
        if (std::ranges::count(running, powerUp) > 0) continue;
        if (const auto found = powerUpToStatus.find(powerUp); found != powerUpToStatus.end()) {
            if (found->second) pools->ReturnToPool(found->second);
            powerUpToStatus.erase(found);
        }
        std::erase(trackedPowerUps, powerUp);
    }
    // What is still tracked is all running by now, so a difference in size means that something
    // running has no item. Those that Fill holds back are never tracked, so they are tried again
    // on each call.
    if (running.size() != trackedPowerUps.size()) Fill();

    const int count = ShownCount();
    const bool any = count > 0;
    if (image) image->SetEnabled(any);
    if (GridLayoutGroup) GridLayoutGroup->SetEnabled(any);
    if (RatioFitter) RatioFitter->SetEnabled(any);
    // Each item adds one to the width: three items and an addition of 0.5 give a ratio of 3.5. It
    // is written only when it changes.
    const float ratio = AdditionalAspectRatio + static_cast<float>(count);
    if (any && RatioFitter && ratio != lastAspectRatio) {
        RatioFitter->Ratio = ratio;
        lastAspectRatio = ratio;
    }
}

void PowerUpTimeStatusPanel::Fill() {
    const Ref<PoolManager> pools = PoolManager::Instance();
    for (const Ref<GameItemPowerUp>& powerUp : StuffManager::ActivePowerUps()) {
        // A limit below 1 means no limit, here and for the duration below.
        if (MaxShowedItemsCount >= 1 && ShownCount() >= MaxShowedItemsCount) break;
        if (!powerUp || std::ranges::count(trackedPowerUps, powerUp) > 0) continue;
        // A power-up with too long to run is skipped without being tracked, so it can still appear
        // once its time has come down to the limit.
        if (MinRemainingDurationToShow >= 1 && powerUp->RemainingDuration() > MinRemainingDurationToShow) continue;
        const Ref<PowerUpTimeStatusItem> status = pools->GetFromPool<PowerUpTimeStatusItem>(StatusItemPrefab);
        status->Host().SetParent(&ContentContainer->Host(), Keep::LocalPose);
        // Sets the scale outright, so an item from the pool doesn't depend on the one it had
        // before.
        status->Host().SetLocalScale(Vec3{1});
        status->Init(*powerUp);
        trackedPowerUps.push_back(powerUp);
        powerUpToStatus[powerUp] = status;
    }
}

}  // namespace Game
