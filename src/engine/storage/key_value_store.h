#pragma once

#include <optional>

#include "engine/storage/folder_lock.h"
#include "engine/storage/save_file.h"

namespace Engine {

/// All saved values in memory, and the keys whose change has not reached the file yet.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "progress.sqlite";

    /// Throws only when another store has the folder. With an empty path, or (after a warning) a folder that cannot be
    /// written, changes stay in memory.
    explicit KeyValueStore(const std::filesystem::path& folder);

    /// Null when the key is missing.
    const StoredValue* Find(std::string_view key) const;
    void Set(std::string_view key, StoredValue value);
    void Delete(std::string_view key);
    void DeleteAll();

    /// Writes all changes as one transaction. On failure it reports why and keeps them for the next try.
    bool Commit();

private:
    void Load();
    void LoadWithoutSaving(std::string_view reason);
    void ReplaceDamagedFile(std::string_view damage);
    void WriteChanges();

    std::filesystem::path path;
    std::optional<FolderLock> lock;
    std::optional<SaveFile> file;
    StoredValues values;
    std::set<std::string> changed;
    bool saves = false;
    bool lastCommitFailed = false;
};

}  // namespace Engine
