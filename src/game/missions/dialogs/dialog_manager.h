#pragma once

#include <deque>

#include "game/core/singleton.h"
#include "game/missions/dialogs/dialog.h"

namespace Engine {
class Animator;
namespace Ui {
class Text;
}
}  // namespace Engine

namespace Game {
class MenuPanelManager;
}

namespace Game::DialogSystem {

/// Plays the quests' dialogs on the in-game screen: it types each line a character a frame, a tap shows the rest of
/// the line or moves to the next, and after the last line the panel that was open before comes back. Dialogs asked
/// for meanwhile wait their turn.
class DialogManager : public Component, public Singleton<DialogManager> {
public:
    static constexpr auto kMissing = "DialogController is not initialized";

    std::vector<Dialog> Dialogs;  ///< Kept with the screen, to be started by index.
    Ref<Ui::Text> DialogText, ActorText;
    Ref<Animator> DialogPanel;
    Ref<Game::MenuPanelManager> MenuManager;

    // The dialog tools: a dialog's text to take into `Dialogs`, and where the marked ones would be written.
    std::string ExportedDialog, ExportDialogInList, SaveCheckedDialogs;

    /// Text that holds no dialog, or one without lines, is logged and skipped.
    void StartDialog(const std::string& jsonFileText);
    void StartDialog(Dialog dialog);
    /// Throws `std::out_of_range` for an index past `Dialogs`.
    void StartDialog(int dialogIndexInList);
    /// The tap on the panel.
    void Continue();
    /// Ends the dialog at once; the skip button.
    void ExitFromDialog();

    void ExportDialog();
    void SaveCheckedDialogsAsJson();

    bool IsShowing() const { return !dialogsStash.empty(); }
    const std::deque<Dialog>& Queue() const { return dialogsStash; }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnFrame() override;
    Routine Typing();
    /// Types the current line; returns at once when `finishTyping` is set.
    Routine TypeLine();

    bool finishTyping = false;
    bool nextLeprica = false;
    bool replicaFinished = false;
    int indexLeprica = 0;

    Ref<Animator> panelBeforeDialog;
    std::deque<Dialog> dialogsStash;  ///< The first is the one shown.
    Dialog currentDialog;
    RoutineHandle typing;
};

}  // namespace Game::DialogSystem
