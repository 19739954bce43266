/*
 * Fills and shows one shared dialog, keeps the two callbacks until a button is clicked, then runs
 * the chosen one through Answer. It pauses the game only if nothing else has, and remembers that
 * so as to resume only its own pause.
 */
#include "game/ui/screen/universal_yes_no_panel.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/core/session/gameplay_utils.h"

namespace Game {

void UniversalYesNoPanel::DisplayOffer(std::string header, std::string message, Action onYesAction, Action onNoAction,
                                       bool disableYesBitton) {
    Content->SetActive(true);
    HeaderContent->SetActive(!header.empty());
    if (!header.empty()) HeaderText->Value = std::move(header);
    MessageText->Value = std::move(message);
    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    YesButton->Interactable = !disableYesBitton;
    ShowButtons(true);

    // An offer replacing another finds the game paused already and leaves timeWasFrozen as it was,
    // so the first offer's pause is still lifted by the answer.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void UniversalYesNoPanel::DisplayOffer2(std::string header, std::string message, Action onYesAction, Action onNoAction,
                                        bool disableYesBitton) {
    DisplayOffer(std::move(header), std::move(message), std::move(onYesAction), std::move(onNoAction),
                 disableYesBitton);
    // Has to follow DisplayOffer, which turns the Yes button on.
    ShowButtons(false);
}

void UniversalYesNoPanel::ShowButtons(bool offersYes) {
    NoBtn->Child(0).Get<Ui::Text>()->Value = offersYes ? "No" : "OK";
    YesButton->Host().SetActive(offersYes);
}

void UniversalYesNoPanel::Answer(Action action) {
    // A failing action must not leave the game paused behind a dialog.
    if (action) Guarded(this, "an answer", action);
    // If the game was paused before the dialog opened, it stays paused.
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->SetActive(false);
    currentYesAction = currentNoAction = {};
}

}  // namespace Game
