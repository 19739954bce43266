#include "engine/device/desktop.h"

#include <SDL.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

#include "engine/base/log.h"

namespace Engine {
namespace {

constexpr float kVibrationStrength = 0.7f;
constexpr Uint32 kVibrationMilliseconds = 400;

std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value ? value : "";
}

SDL_Haptic* OpenRumble() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return nullptr;
    SDL_Haptic* haptic = SDL_HapticOpen(0);
    if (haptic) SDL_HapticRumbleInit(haptic);
    return haptic;
}

}  // namespace

Desktop::Desktop() { MemoryMegabytes = SDL_GetSystemRAM(); }

Desktop::~Desktop() {
    if (rumble) SDL_HapticClose(rumble);
    SDL_Quit();
}

std::filesystem::path Desktop::DefaultDataFolder() {
    const std::filesystem::path chosen = PathFromEnvironment("XDG_DATA_HOME");
    return (chosen.is_absolute() ? chosen : PathFromEnvironment("HOME") / ".local/share") / "harborlight";
}

Moment Desktop::Now() const { return std::chrono::floor<FileTicks>(std::chrono::system_clock::now()); }

std::chrono::seconds Desktop::ZoneOffset(Moment moment) const {
    const std::time_t time = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&time, &fields);
    return std::chrono::seconds{fields.tm_gmtoff};
}

/// The desktop's opener hands the address to the browser. It is started with the address as its one argument, never
/// through a shell, and its answer is awaited a moment: without an opener or a browser it fails at once.
bool Desktop::ShowWebPage(const std::string& address) {
    constexpr auto kAnswerTime = std::chrono::milliseconds(1500);
    std::string opener = "xdg-open";
    char* arguments[] = {opener.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ); error != 0) {
        Log::Warning("Could not open {}: the desktop has no {} ({})", address, opener, std::strerror(error));
        return false;
    }
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            // Still busy with a browser that takes its time: it is on its way, and is left to finish on its own.
            std::thread([child] { waitpid(child, nullptr, 0); }).detach();
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return true;
    Log::Warning("Could not open {}: {} found no browser (status {})", address, opener,
                 WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return false;
}

void Desktop::Vibrate() {
    if (!searchedForRumble) rumble = OpenRumble();
    searchedForRumble = true;
    if (rumble) SDL_HapticRumblePlay(rumble, kVibrationStrength, kVibrationMilliseconds);
}

void Desktop::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace Engine
