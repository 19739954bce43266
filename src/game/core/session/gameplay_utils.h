#pragma once

namespace Game::GameplayUtils {

/// Whether time stands still.
bool OnPause();
/// Stops time and the game's sounds.
void PauseGame();
/// Goes on at the time scale that the pause interrupted.
void ResumeGame(bool showBanner = true);
/// Into the data folder, `superSize` times as wide and high as the screen.
void PerformScreenshot(int superSize);

}  // namespace Game::GameplayUtils
