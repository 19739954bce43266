#pragma once

#include "engine/device/hardware.h"

namespace Testing {

/// Simulated hardware with a data folder of its own, which goes when it does.
class TestHardware : public Engine::SimulatedHardware {
public:
    TestHardware();
    ~TestHardware() override;

private:
    std::filesystem::path temporaryFolder;
};

}  // namespace Testing
