#pragma once

#include <filesystem>

namespace Engine {

/// Keeps other copies of the game out of a folder. The kernel drops it with the process, so none is ever left stale.
class FolderLock {
public:
    /// Throws when someone else holds it. A folder that cannot be opened is not locked.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor;
};

}  // namespace Engine
