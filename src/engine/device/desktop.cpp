#include "engine/device/desktop.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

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

bool Desktop::ShowWebPage(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) == 0) return true;
    Log::Warning("Could not open {}: {}", address, SDL_GetError());
    return false;
}

void Desktop::Vibrate() {
    if (!searchedForRumble) rumble = OpenRumble();
    searchedForRumble = true;
    if (rumble) SDL_HapticRumblePlay(rumble, kVibrationStrength, kVibrationMilliseconds);
}

void Desktop::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

}  // namespace Engine
