#include "engine/device/device.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <string>

#include "engine/base/log.h"
#include "engine/device/hardware.h"
#include "engine/device/screen.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

bool IsWebAddress(std::string_view address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    return isWeb && std::ranges::none_of(address, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

Int2 Screen::Size() { return Hardware::Current().ScreenSize; }
void Screen::SetVerticalSync(bool wait) { Hardware::Current().VerticalSync = wait; }

std::string_view Device::ApplicationId() { return "games.harborlight"; }
std::string_view Device::Version() { return HARBORLIGHT_VERSION; }
bool Device::IsDebug() { return Hardware::Current().IsDebug; }

bool Device::BreakIntoDebugger() {
    // A debugger that runs the game traces it; the trap is then its to catch, and would otherwise end the run.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("TracerPid:")) continue;
        if (std::stoi(line.substr(line.find(':') + 1)) == 0) return false;
        std::raise(SIGTRAP);
        return true;
    }
    return false;
}
int Device::MemoryMegabytes() { return Hardware::Current().MemoryMegabytes; }
const std::filesystem::path& Device::DataFolder() { return Hardware::Current().DataFolder; }
void Device::Sleep(std::chrono::milliseconds time) { Hardware::Current().Sleep(time); }
void Device::Vibrate() { Hardware::Current().Vibrate(); }
void Device::KeepScreenAwake(bool awake) { Hardware::Current().KeepScreenAwake(awake); }
bool Device::IsInternetReachable() { return Hardware::Current().InternetReachability != Reachability::NotReachable; }
void Device::Quit() { Application::Current().RequestQuit(); }

bool Device::OpenLink(std::string_view address) {
    if (IsWebAddress(address)) return Hardware::Current().ShowWebPage(std::string(address));
    Log::Warning("Not opening \"{}\": it is not an http(s) address", address);
    return false;
}

}  // namespace Engine
