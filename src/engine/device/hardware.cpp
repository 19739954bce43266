/*
 * Keeps the chain of Hardware objects behind Current(), finds the shipped pages on disk, and gives
 * the simulated device its clock and browser. Each object puts itself on top when built and puts
 * its predecessor back when destroyed.
 */
#include "engine/device/hardware.h"

#include <system_error>
#include <thread>
#include <utility>

#include "engine/scene/time.h"

namespace Engine {
namespace {

Hardware* current = nullptr;

/// "pages" beside the running program (a build), or its installed data's "share/harborlight/pages" (an install).
std::filesystem::path ShippedPagesFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    const std::filesystem::path folder = program.parent_path();
    // The first candidate that exists wins: for /opt/x/bin/game these are /opt/x/bin/pages, then
    // /opt/x/share/harborlight/pages.
    for (const std::filesystem::path& candidate : {folder / "pages", folder.parent_path() / "share/harborlight/pages"})
        if (std::filesystem::is_directory(candidate, error)) return candidate;
    return {};
}

}  // namespace

Hardware::Hardware() : PagesFolder(ShippedPagesFolder()), previous(std::exchange(current, this)) {}

void Hardware::Sleep(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

// Right only if objects go in the reverse order of their making.
Hardware::~Hardware() { current = previous; }

Hardware& Hardware::Current() {
    if (!current) {
        // Its constructor sets current, so the return below is never null.
        static SimulatedHardware fallback;
    }
    return *current;
}

Moment SimulatedHardware::Now() const {
    // Adding to RunStart moves the clock on without touching the frame time.
    return RunStart + std::chrono::round<FileTicks>(std::chrono::duration<double>(Time::RealNow()));
}

bool SimulatedHardware::ShowWebPage(const std::string& address) {
    if (!HasBrowser) return false;
    ShownPages.push_back(address);
    return true;
}

}  // namespace Engine
