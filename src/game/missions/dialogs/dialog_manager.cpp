#include "game/missions/dialogs/dialog_manager.h"

#include "engine/scene/time.h"
#include "engine/serial/serializer.h"
#include "engine/ui/text.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/missions/screens/qwest_complete_panel.h"
#include "game/services/ads_shower.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Game::DialogSystem {
namespace {

const Engine::Serial::Stored<Dialog> kStoredDialog("Game.DialogSystem.Dialog");
const Engine::Serial::Stored<DialogReplica> kStoredReplica("Game.DialogSystem.DialogReplica");

/// The actor of a line that nobody says.
constexpr std::string_view kNarration = "--";

/// The length of the UTF-8 character that begins with `lead`, so that a line never shows half a letter.
std::size_t CharacterLength(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

bool CompletePanelHoldsThePause() {
    const Ref<QwestCompletePanel> panel = QwestCompletePanel::InstanceIfAny();
    return panel && panel->HoldsThePause();
}

}  // namespace

void DialogManager::StartDialog(const std::string& jsonFileText) {
    Dialog dialog;
    try {
        dialog = VorlaSerializier::JSONDeserialize<Dialog>(jsonFileText);
    } catch (const std::exception& error) {
        Log::Error("DialogManager: a dialog cannot be read ({})", error.what());
        return;
    }
    StartDialog(std::move(dialog));
}

void DialogManager::StartDialog(Dialog dialog) {
    if (dialog.Replics.empty()) {
        Log::Warning("DialogManager: the dialog \"{}\" has no lines", dialog.DialogName);
        return;
    }
    if (dialogsStash.empty()) {
        dialogsStash.push_back(std::move(dialog));
        typing = StartRoutine(Typing());
        return;
    }
    const bool queued = std::ranges::any_of(
        dialogsStash, [&](const Dialog& waiting) { return waiting.DialogName == dialog.DialogName; });
    if (!queued) dialogsStash.push_back(std::move(dialog));
}

void DialogManager::StartDialog(int dialogIndexInList) { StartDialog(Dialogs.at(dialogIndexInList)); }

void DialogManager::Continue() {
    if (replicaFinished)
        nextLeprica = true;
    else
        finishTyping = true;
}

Routine DialogManager::Typing() {
    panelBeforeDialog = MenuManager ? MenuManager->GetCurrentPanel() : nullptr;
    if (MenuManager && DialogPanel) MenuManager->OpenPanel(DialogPanel);
    DialogText->Value.clear();
    currentDialog = dialogsStash.front();
    for (;;) {
        if (!replicaFinished) co_await TypeLine();
        if (nextLeprica) {
            nextLeprica = false;
            replicaFinished = false;
            DialogText->Value.clear();
            if (indexLeprica + 1 >= std::ssize(currentDialog.Replics)) {
                ExitFromDialog();
                co_return;
            }
            ++indexLeprica;
        }
        co_await EndOfFrame{};
    }
}

Routine DialogManager::TypeLine() {
    const std::string line = currentDialog.Replics.at(indexLeprica).Replica;
    // Narration has no speaker, so its label stays out of the card rather than showing the marker.
    const std::string& actor = currentDialog.Replics.at(indexLeprica).Actor;
    const bool spoken = actor != kNarration;
    ActorText->Value = spoken ? actor : std::string();
    ActorText->Host().SetActive(spoken);
    DialogText->Value.clear();
    // A line with nothing to type is complete as it stands.
    replicaFinished = line.empty();
    for (std::size_t position = 0; position < line.size();) {
        const std::size_t length = std::min(CharacterLength(line[position]), line.size() - position);
        DialogText->Value += line.substr(position, length);
        position += length;
        replicaFinished = DialogText->Value.size() == line.size();
        if (finishTyping) {
            DialogText->Value = line;
            replicaFinished = true;
            finishTyping = false;
            co_return;
        }
        if (!replicaFinished) co_await EndOfFrame{};
    }
    finishTyping = false;
}

void DialogManager::OnFrame() {
    // A screen that closed over the dialog (the shop's, say) hands back the play panel; the dialog is not over.
    if (dialogsStash.empty() || !MenuManager || !DialogPanel) return;
    const Ref<Animator> current = MenuManager->GetCurrentPanel();
    if (current != DialogPanel && current == MenuManager->FirstOpen) MenuManager->OpenPanel(DialogPanel);
}

void DialogManager::ExitFromDialog() {
    if (dialogsStash.empty()) return;
    if (MenuManager && panelBeforeDialog) MenuManager->OpenPanel(panelBeforeDialog);
    indexLeprica = 0;
    replicaFinished = false;
    finishTyping = false;
    nextLeprica = false;
    // A quest's end opens its dialog and the completion panel together: the panel's pause must outlast the dialog.
    if (!CompletePanelHoldsThePause()) Time::SetScale(1);
    typing.Stop();

    const auto shown = std::ranges::find(dialogsStash, currentDialog.DialogName, &Dialog::DialogName);
    if (shown != dialogsStash.end()) dialogsStash.erase(shown);
    currentDialog = {};
    if (dialogsStash.empty()) {
        ADsShower::ShowInterstital(false);
        return;
    }
    typing = StartRoutine(Typing());
}

void DialogManager::ExportDialog() {
    if (ExportedDialog.empty()) return;
    const Dialog dialog = VorlaSerializier::JSONDeserialize<Dialog>(ExportedDialog);
    if (std::ranges::find(Dialogs, dialog.DialogName, &Dialog::DialogName) != Dialogs.end()) {
        Log::Info("Dialog {} already exists in list.", dialog.DialogName);
    } else {
        Dialogs.push_back(dialog);
        Log::Info("{} added in list.", dialog.DialogName);
    }
    ExportedDialog.clear();
}

void DialogManager::SaveCheckedDialogsAsJson() {
    // Writing them out is for the dialog tools; the game only lets them go.
    std::erase_if(Dialogs, [](const Dialog& dialog) { return dialog.SaveDialog; });
}

}  // namespace Game::DialogSystem
