#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/calendar.h"
#include "engine/math/vector.h"

namespace Engine {

/// How the device reaches the internet, as its system reports it.
enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

/// What stands behind `Device`, `Screen` and `Calendar`. Whoever owns the application makes one first and keeps it
/// longer; the game itself never sees it.
class Hardware {
public:
    Hardware();
    Hardware(const Hardware&) = delete;
    virtual ~Hardware();

    /// The latest one made, or a simulated one when there is none.
    static Hardware& Current();

    virtual Moment Now() const = 0;
    /// How far the player's clock is ahead of UTC at that moment.
    virtual std::chrono::seconds ZoneOffset(Moment moment) const = 0;
    virtual bool ShowWebPage(const std::string& address) = 0;
    virtual void Vibrate() = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    virtual void Sleep(std::chrono::milliseconds time);

    std::filesystem::path DataFolder;  ///< While it is empty, progress is kept in memory only.
    /// The pages that come with the game, such as its privacy policy: beside the program, or in its installed data.
    /// While it is empty, there are none.
    std::filesystem::path PagesFolder;
    Int2 ScreenSize{1280, 720};
    int MemoryMegabytes = 8192;
    bool IsDebug = false;
    bool VerticalSync = true;
    /// A desktop on any network counts as a local-area network.
    Reachability InternetReachability = Reachability::ViaLocalAreaNetwork;

private:
    Hardware* previous;
};

/// For tests and tools: its clock moves with the frames, and it only notes what a real device would do.
class SimulatedHardware : public Hardware {
public:
    Moment Now() const override;
    std::chrono::seconds ZoneOffset(Moment) const override { return Zone; }
    bool ShowWebPage(const std::string& address) override;
    void Vibrate() override { ++Vibrations; }
    void KeepScreenAwake(bool awake) override { IsKeptAwake = awake; }
    void Sleep(std::chrono::milliseconds time) override { RunStart += time; }

    /// What the clock read when this run began. Add to it to let time pass: `RunStart += 24h`.
    Moment RunStart = std::chrono::sys_days{std::chrono::June / 10 / 2030} + std::chrono::hours{12};
    std::chrono::seconds Zone{};

    std::vector<std::string> ShownPages;
    bool HasBrowser = true;  ///< Without one, no page is shown.
    int Vibrations = 0;
    bool IsKeptAwake = false;
};

}  // namespace Engine
