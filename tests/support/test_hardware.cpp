#include "support/test_hardware.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/online/http.h"

namespace Testing {

TestHardware::TestHardware() {
    std::string name = std::filesystem::temp_directory_path() / "harborlight-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make the folder " + name);
    temporaryFolder = name;
    // One level down, so that files written beside the data folder are cleared away too.
    DataFolder = temporaryFolder / "data";
    std::filesystem::create_directory(DataFolder);
    // Work off the frame finishes by the next frame, as on an idle machine, so that every run repeats exactly.
    Engine::Online::SettleLocalWork(true);
}

TestHardware::~TestHardware() {
    std::error_code ignored;
    std::filesystem::remove_all(temporaryFolder, ignored);
}

}  // namespace Testing
