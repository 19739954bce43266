#pragma once

#include <chrono>
#include <filesystem>
#include <string_view>

namespace Engine::Device {

std::string_view ApplicationId();
std::string_view Version();
/// Whether cheats and debug lines were asked for.
bool IsDebug();

int MemoryMegabytes();
/// Where progress and everything else that the game writes goes.
const std::filesystem::path& DataFolder();

/// Shows a page in the player's browser: an http(s) address, or "page:NAME.html" for a page that comes with the game
/// (a plain file name of letters, digits, '-' and '_', looked up in `Hardware::PagesFolder` and nowhere else).
/// Anything else is refused with a warning. The browser is the desktop's own, started without a shell.
bool OpenLink(std::string_view address);
/// Blocks the whole game.
void Sleep(std::chrono::milliseconds time);
void Vibrate();
void KeepScreenAwake(bool awake);
/// Whether the device has a network that may lead to the internet; it says nothing of the internet itself.
bool IsInternetReachable();

/// Ends the run after this frame.
void Quit();
/// Stops the game in the debugger that runs it, and says whether there was one; without one nothing happens.
bool BreakIntoDebugger();

}  // namespace Engine::Device
