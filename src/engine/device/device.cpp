#include "engine/device/device.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <fstream>
#include <string>
#include <system_error>

#include <fmt/format.h>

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

constexpr std::string_view kShippedPage = "page:";

/// A page of the game's own: a plain file name such as "privacy.html", never a path, found in its pages folder.
/// The answer is the file's address for the browser, or empty when there is no such page.
std::string ShippedPageAddress(std::string_view name) {
    const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; };
    if (!name.ends_with(".html")) return {};
    const std::string_view stem = name.substr(0, name.size() - 5);
    if (stem.empty() || stem.size() > 64 || !std::ranges::all_of(stem, plain)) return {};
    const std::filesystem::path& folder = Hardware::Current().PagesFolder;
    if (folder.empty()) return {};
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(folder / name, error);
    if (error || !std::filesystem::is_regular_file(file, error)) return {};
    // A link among the pages leads nowhere else.
    if (file.parent_path() != std::filesystem::canonical(folder, error) || error) return {};
    // The file's address, with every character outside the plain ones written as %XX.
    std::string address = "file://";
    for (const unsigned char c : file.string()) {
        if (plain(c) || c == '/' || c == '.' || c == '~') {
            address += static_cast<char>(c);
        } else {
            address += fmt::format("%{:02X}", c);
        }
    }
    return address;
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
    if (address.starts_with(kShippedPage)) {
        const std::string page = ShippedPageAddress(address.substr(kShippedPage.size()));
        if (!page.empty()) return Hardware::Current().ShowWebPage(page);
        Log::Warning("Not opening \"{}\": the game has no such page", address);
        return false;
    }
    Log::Warning("Not opening \"{}\": it is neither an http(s) address nor a page of the game's", address);
    return false;
}

}  // namespace Engine
