/*
 * Sets up one level button from its LevelInfo and passes presses on to the callback given to Init.
 */
#include "game/economy/levels/level_button_controller.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace Game {

void LevelButtonController::Init(LevelSelected callback, LevelInfo levelInfo, int levelNumber) {
    selected = std::move(callback);
    info = levelInfo;
    level = levelNumber;
    if (info.IsAvailable) {
        // Clamping keeps the index inside Stars: with three stars, a count of 5 shows three and -1
        // shows none. Stars are only switched on here, so they have to start hidden.
        const int shown = std::clamp(info.StarsCount, 0, static_cast<int>(Stars.size()));
        for (int star = 0; star < shown; ++star) Stars[star]->SetActive(true);
    } else if (Button) {
        Button->Interactable = false;
    }
    if (LevelText) LevelText->Value = std::to_string(level);
}

void LevelButtonController::SelectLevel() {
    if (selected) selected(level);
}

}  // namespace Game
