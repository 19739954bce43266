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

/// Shows a web page in the player's browser. Anything but an http(s) address is refused with a warning.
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
