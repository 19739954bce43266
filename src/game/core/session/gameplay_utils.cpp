/*
 * Pauses and resumes through the global time scale, with the interrupted scale remembered between
 * the two calls, and saves screenshots.
 */
#include "game/core/session/gameplay_utils.h"

#include "engine/device/calendar.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/render/drawing.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/ui/menus/ui_menu.h"

namespace Game::GameplayUtils {
namespace {

struct PauseMemory {
    float _currentTimeScale = 1;
};
PerRun<PauseMemory> lastPause;

}  // namespace

bool OnPause() { return Time::Scale() == 0; }

void PauseGame() {
    // A second pause finds the scale at 0 and must not record it, or resuming would leave time
    // stopped. Paused at 0.5 and paused again, the game still resumes at 0.5.
    if (Time::Scale() > 0) lastPause->_currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance()->SetGameSoundMuted(true);
    PlayerInfoManager::StorePlainMoney();
}

void ResumeGame(bool showBanner) {
    SoundManager::Instance()->SetGameSoundMuted(false);
    Time::SetScale(lastPause->_currentTimeScale);
    // No banner is requested while a `UIMenu` exists.
    if (!showBanner || UIMenu::InstanceIfAny()) return;
    if (const Ref<AdvelaAdsManager> ads = AdvelaAdsManager::Instance()) ads->ShowBanner();
}

void PerformScreenshot(int superSize) {
    // The name carries the screen's size, not the picture's: at 1920x1080 with `superSize` 2 it
    // still says 1920x1080.
    const std::string name = fmt::format("screen-{}x{}-{}.png", Screen::Width(), Screen::Height(),
                                         Calendar::FormatLocal(Calendar::Now(), "%y%m%d-%I%M%S"));
    const std::filesystem::path path = Device::DataFolder() / name;
    Drawing::Capture(superSize).SavePng(path);
    Log::Info("Screenshot saved to location: {}", path.string());
}

}  // namespace Game::GameplayUtils
