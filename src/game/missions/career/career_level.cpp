/*
 * Ends the level on the hub's quest events: a failure calls Loose at once, while a success starts
 * a routine that calls Win when nothing is left to read.
 */
#include "game/missions/career/career_level.h"

#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/screens/qwest_complete_panel.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

bool StillReading() {
    const Ref<DialogSystem::DialogManager> dialogs = DialogSystem::DialogManager::InstanceIfAny();
    const Ref<QwestCompletePanel> panel = QwestCompletePanel::InstanceIfAny();
    // A manager or panel that does not exist counts as not showing, so it cannot hold up the win.
    return (dialogs && dialogs->IsShowing()) || (panel && panel->IsShown());
}

}  // namespace

void CareerLevel::OnStart() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub) return;
    hub->OnQwestResolved.Add(this, &CareerLevel::OnQwestResolved);
    hub->OnQwestFailed.Add(this, &CareerLevel::OnQwestFailed);
}

// The wait spans frames, so it runs as a routine instead of blocking the event.
void CareerLevel::OnQwestResolved(Ref<Qwest>) { StartRoutine(WinOnceReadOut()); }

void CareerLevel::OnQwestFailed(Ref<Qwest>) {
    if (const Ref<UIGame> screen = UIGame::InstanceIfAny()) screen->Loose();
}

Routine CareerLevel::WinOnceReadOut() {
    while (StillReading()) co_await NextFrame{};
    if (const Ref<UIGame> screen = UIGame::InstanceIfAny()) screen->Win();
}

}  // namespace Game
