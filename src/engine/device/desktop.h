#pragma once

#include "engine/device/hardware.h"

struct _SDL_Haptic;

namespace Engine {

/// The real machine.
class Desktop : public Hardware {
public:
    Desktop();
    ~Desktop() override;

    /// The game's folder under $XDG_DATA_HOME, or under ~/.local/share.
    static std::filesystem::path DefaultDataFolder();

    Moment Now() const override;
    std::chrono::seconds ZoneOffset(Moment moment) const override;
    bool ShowWebPage(const std::string& address) override;
    void Vibrate() override;
    void KeepScreenAwake(bool awake) override;

private:
    _SDL_Haptic* rumble = nullptr;
    bool searchedForRumble = false;
};

}  // namespace Engine
