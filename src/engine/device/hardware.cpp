#include "engine/device/hardware.h"

#include <thread>

#include <utility>

#include "engine/scene/time.h"

namespace Engine {
namespace {

Hardware* current = nullptr;

}  // namespace

Hardware::Hardware() : previous(std::exchange(current, this)) {}

void Hardware::Sleep(std::chrono::milliseconds time) { std::this_thread::sleep_for(time); }

Hardware::~Hardware() { current = previous; }

Hardware& Hardware::Current() {
    if (!current) {
        static SimulatedHardware fallback;
    }
    return *current;
}

Moment SimulatedHardware::Now() const {
    return RunStart + std::chrono::round<FileTicks>(std::chrono::duration<double>(Time::RealNow()));
}

bool SimulatedHardware::ShowWebPage(const std::string& address) {
    ShownPages.push_back(address);
    return true;
}

}  // namespace Engine
