/*
 * Spends upgrade points on stat levels and keeps the buttons and bars in step. An element passes a
 * press to the manager, which checks points and the player's level, takes one point, saves the new
 * level and refreshes the player. Stat levels are read from the profile each time, so the elements
 * hold no copy.
 */
#include "game/economy/stats/upgrade_manager.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/game_manager.h"
#include "game/economy/stats/stats_manager.h"

namespace Game {
namespace {

constexpr int kTopLevel = StatsMas::kLevels - 1;
constexpr float kDimmedAlpha = 0.3f;

int LevelOf(StatsList stat) { return Clamp(StatsManager::GetStat(stat), 0, kTopLevel); }

void Refuse(std::string_view reason) {
    if (GameManager::ShowDebugs()) Log::Info("{}", reason);
}

}  // namespace

void UpgradeElement::OnStart() {
    progressBar->SetValue(static_cast<float>(LevelOf(stat)));
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this,
                                                          [this](int) { UpdateButtonImage(); });
}

bool UpgradeElement::IsCanRaise() const {
    return PlayerInfoManager::UpgradePoints() > 0 && UpgradeManager::Instance()->EnoughLevelForStatUping(*this);
}

void UpgradeElement::Upgrade() {
    UpgradeManager::Instance()->Upgrade(*this);
    // Redrawn after the level is saved, since the gate for the next level may differ even when
    // points remain.
    UpdateButtonImage();
}

void UpgradeElement::SwitchButton() { UpgradeManager::Instance()->SwitchBackground(panel); }

void UpgradeElement::UpdateButtonImage() {
    ButtonImage->Color = Colors::White.WithAlpha(IsCanRaise() ? 1 : kDimmedAlpha);
}

bool UpgradeManager::EnoughLevelForStatUping(const UpgradeElement& element) const {
    const int level = PlayerInfoManager::Level();
    // With gates 1, 3, 5, 8, 12, 20, a stat at level 2 needs player level 5. A non-empty list
    // needs an entry for each level, as at() throws past its end.
    return LevelPerStatLevel.empty() || level >= LevelPerStatLevel.back() ||
           level >= LevelPerStatLevel.at(LevelOf(element.stat));
}

void UpgradeManager::Upgrade(UpgradeElement& element) {
    if (!element.IsCanRaise()) return Refuse("Not enught upgrade points or not Enough Level For Stat Uping");
    const int raised = LevelOf(element.stat) + 1;
    // Tested before the point is taken, so a stat at the top costs nothing.
    if (raised > kTopLevel) return Refuse("max lvl for this stat");

    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() - 1);
    StatsManager::SaveStat(element.stat, raised);
    element.progressBar->SetValue(static_cast<float>(raised));
    PlayerManager::Instance()->Player->UpdateStats(true);
}

void UpgradeManager::SwitchBackground(PanelsList tab) {
    for (const UpgradePanel& panel : Panels) {
        panel.OnState->SetActive(panel.type == tab);
        panel.OffState->SetActive(panel.type != tab);
    }
}

}  // namespace Game
